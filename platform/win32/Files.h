#pragma once
// The file system through the W functions. Every call that fails keeps the
// system's error code for LastError. A copy, a deletion or a move that
// replaces a file is made on a worker thread and lets the window's messages
// through while it runs (see FileWorker), through the same windowing.

#include <memory>

#include "platform/os/Files.h"

namespace win32 {

class FileWorker;
struct FileJob;
class Windowing;

class Files : public os::Files {
  public:
    // The windowing is only held, not used, until a file job runs.
    explicit Files(Windowing& windowing);
    ~Files() override;

    bool FileExists(std::string_view path) override;
    bool DirectoryExists(std::string_view path) override;
    bool CreateDir(std::string_view path) override;
    bool RemoveDir(std::string_view path) override;
    bool CopyFileTo(std::string_view source, std::string_view target, bool failIfExists) override;
    bool MoveFileOver(std::string_view source, std::string_view target) override;
    bool DeleteFileAt(std::string_view path) override;
    std::optional<std::uint32_t> GetAttributes(std::string_view path) override;
    bool SetAttributes(std::string_view path, std::uint32_t attributes) override;
    bool OpenExclusive(std::string_view path) override;
    std::optional<std::string> ReadWholeFile(std::string_view path) override;
    bool WriteWholeFile(std::string_view path, std::string_view contents) override;
    bool SameFile(std::string_view a, std::string_view b) override;
    std::string ProgramPath() override;
    std::string WindowsDirectory() override;
    std::string ExpandEnvironment(std::string_view text) override;
    std::uint32_t LastError() override { return lastError_; }

  private:
    // Keeps the error code when ok is false; returns ok.
    bool Note(bool ok);
    // Makes the job on the worker, the window's messages let through
    // meanwhile; keeps its error code when it fails.
    bool OnWorker(FileJob& job);

    Windowing& windowing_;
    std::unique_ptr<FileWorker> worker_;
    std::uint32_t lastError_ = 0;
};

}  // namespace win32
