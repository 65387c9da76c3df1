#include "runtime/FileReplace.h"

#include "platform/core/StrUtils.h"
#include "platform/os/Backend.h"
#include "runtime/Helpers.h"

namespace {

const bool registered = UnitVersion("runtime/FileReplace.cpp 1.0");

// Removes the temporary file, read-only or not, when there is one.
void Discard(os::Files& files, const std::string& temp) {
    if (!files.FileExists(temp))
        return;
    files.SetAttributes(temp, os::faNormal);
    files.DeleteFileAt(temp);
}

// The error of the step that just failed, after the temporary file is gone.
std::uint32_t Failed(os::Files& files, const std::string& temp) {
    const std::uint32_t error = files.LastError();
    Discard(files, temp);
    return error;
}

}  // namespace

std::string ReplacementFileFor(std::string_view path) {
    return ExtractFilePath(path) + "~" + ExtractFileName(path) + ".tmp";
}

std::uint32_t CopyFileReplacing(std::string_view source, std::string_view target) {
    os::Files& files = os::files();
    const std::string temp = ReplacementFileFor(target);
    Discard(files, temp);
    if (!files.CopyFileTo(source, temp, false))
        return Failed(files, temp);
    // A copy keeps the source's read-only, hidden or system bits. Not
    // checked: a copy whose bits stay is still the file to put in place.
    files.SetAttributes(temp, os::faNormal);
    if (!files.MoveFileOver(temp, target))
        return Failed(files, temp);
    return 0;
}

std::uint32_t WriteFileReplacing(std::string_view path, std::string_view contents) {
    os::Files& files = os::files();
    const std::string temp = ReplacementFileFor(path);
    Discard(files, temp);
    if (!files.WriteWholeFile(temp, contents))
        return Failed(files, temp);
    // The file keeps its hidden or system bits (a read-only one then
    // refuses the move, as it refused a write before).
    if (std::optional<std::uint32_t> attributes = files.GetAttributes(path);
        attributes && (*attributes & os::faDirectory) == 0) {
        files.SetAttributes(temp, *attributes | os::faArchive);
    }
    if (!files.MoveFileOver(temp, path))
        return Failed(files, temp);
    return 0;
}
