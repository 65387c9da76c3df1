#pragma once
// Replacing a file in one step: the new contents are made in a temporary
// file beside the target, which then takes the target's place in one move.
// So a copy or a write that fails half-way (a full disk, a file another
// program holds, a source that cannot be read) leaves the target exactly as
// it was, and a target that did not exist is not created. The temporary file
// is removed on every failure; one left behind by a run that was cut short
// is cleared away by the next replacement of the same target.
//
// Each returns 0 when the target is replaced, otherwise the error code of
// the step that failed (os::Files::LastError).

#include <cstdint>
#include <string>
#include <string_view>

// The temporary file for path: "~" and its name and ".tmp", in its folder
// ("C:\App\Demo.zip" gives "C:\App\~Demo.zip.tmp"). No file of the
// distribution begins with "~".
std::string ReplacementFileFor(std::string_view path);

// target becomes a copy of source, with normal attributes.
[[nodiscard]] std::uint32_t CopyFileReplacing(std::string_view source, std::string_view target);

// path holds contents, with the attributes it had (archive, when it is new).
[[nodiscard]] std::uint32_t WriteFileReplacing(std::string_view path, std::string_view contents);
