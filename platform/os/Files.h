#pragma once
// The seam to the file system, on Windows paths (drive letters, "\"
// separators, names compared without regard to case).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace os {

// File attribute bits, as Windows has them.
enum FileAttribute : std::uint32_t {
    faReadOnly = 0x01,
    faHidden = 0x02,
    faSysFile = 0x04,
    faDirectory = 0x10,
    faArchive = 0x20,
    faNormal = 0x80,
};

class Files {
  public:
    virtual ~Files() = default;

    virtual bool FileExists(std::string_view path) = 0;  // a file, not a folder
    virtual bool DirectoryExists(std::string_view path) = 0;
    // Creates one folder; fails when it exists or its parent does not.
    virtual bool CreateDir(std::string_view path) = 0;
    // Removes an empty folder.
    virtual bool RemoveDir(std::string_view path) = 0;
    // Copies a file, replacing the target unless failIfExists.
    virtual bool CopyFileTo(std::string_view source, std::string_view target,
                            bool failIfExists) = 0;
    // Puts the file source in place of target in one step, on the same
    // drive: a target that exists is replaced, and one that does not is
    // created; returns once the change is on the disk. Fails, leaving both
    // as they were, when target is read-only, a folder or held open by
    // another program.
    virtual bool MoveFileOver(std::string_view source, std::string_view target) = 0;
    virtual bool DeleteFileAt(std::string_view path) = 0;
    // nullopt when the path does not exist.
    virtual std::optional<std::uint32_t> GetAttributes(std::string_view path) = 0;
    virtual bool SetAttributes(std::string_view path, std::uint32_t attributes) = 0;
    // Opens the file for reading with no sharing and closes it at once: false
    // when it is missing or another process holds it open.
    virtual bool OpenExclusive(std::string_view path) = 0;
    // The whole contents, or nullopt when it cannot be read.
    virtual std::optional<std::string> ReadWholeFile(std::string_view path) = 0;
    // Creates or replaces the file with contents.
    virtual bool WriteWholeFile(std::string_view path, std::string_view contents) = 0;
    // Whether both paths exist and lead to the same file or folder, however
    // each is spelt: a short name, a link or another way to the same place.
    virtual bool SameFile(std::string_view a, std::string_view b) = 0;

    // Full path of the running program file.
    virtual std::string ProgramPath() = 0;
    // The Windows directory, without a trailing backslash.
    virtual std::string WindowsDirectory() = 0;
    // text with each "%NAME%" of a defined environment variable replaced by
    // its value (names in any letter case); an undefined name and a lone "%"
    // stay as they are. Used for expandable registry texts.
    virtual std::string ExpandEnvironment(std::string_view text) = 0;
    // The error code of the last failed call (Windows error numbers: 2 file not
    // found, 3 path not found, 5 access denied, 17 not the same drive, 32
    // sharing violation, 112 disk full, 145 directory not empty, 183 already
    // exists).
    virtual std::uint32_t LastError() = 0;
};

}  // namespace os
