#include "platform/win32/Files.h"

#include <algorithm>

#include "platform/win32/FileHandle.h"
#include "platform/win32/FileWorker.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/WinApi.h"
#include "platform/win32/Windowing.h"

namespace win32 {

namespace {

// Windows makes no folder whose full path has MAX_PATH - 12 (248) characters
// or more, so that an 8.3 name still fits below it; Wine makes one. The same
// limit here keeps a folder out of reach of the programs that are to use it
// from being made at all, on either. A "\\?\" path is exempt, as on Windows.
bool FitsFolderPathLimit(const std::wstring& path) {
    constexpr DWORD kMaxFolderPath = MAX_PATH - 12;
    if (path.rfind(L"\\\\?\\", 0) == 0)
        return true;
    DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);  // with the NUL
    return size == 0 || size - 1 < kMaxFolderPath;  // a failed look is CreateDirectoryW's to report
}

}  // namespace

Files::Files(Windowing& windowing)
    : windowing_(windowing), worker_(std::make_unique<FileWorker>()) {}

Files::~Files() = default;

bool Files::Note(bool ok) {
    if (!ok)
        lastError_ = GetLastError();
    return ok;
}

bool Files::FileExists(std::string_view path) {
    DWORD a = GetFileAttributesW(Widen(path).c_str());
    return Note(a != INVALID_FILE_ATTRIBUTES) && (a & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Files::DirectoryExists(std::string_view path) {
    DWORD a = GetFileAttributesW(Widen(path).c_str());
    return Note(a != INVALID_FILE_ATTRIBUTES) && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool Files::CreateDir(std::string_view path) {
    std::wstring wide = Widen(path);
    if (!FitsFolderPathLimit(wide)) {
        lastError_ = ERROR_FILENAME_EXCED_RANGE;
        return false;
    }
    return Note(CreateDirectoryW(wide.c_str(), nullptr) != 0);
}

bool Files::RemoveDir(std::string_view path) {
    return Note(RemoveDirectoryW(Widen(path).c_str()) != 0);
}

// A copy, a move or a deletion can take long: hundreds of milliseconds to
// copy a few hundred MiB, longer when the system holds back a writer while it
// flushes what was written before, and tens of milliseconds to release the
// cached pages of a large file that is deleted or replaced. So every one runs on
// the worker thread while this, the window's thread, waits and lets the
// messages through as they arrive, by the message loop's own dispatch. This
// is safe during an install run: the window is disabled, so no input reaches
// it and no second job can start; a close request is refused while it is
// disabled; and the worker shares nothing but the job, which this call owns
// and the worker is through with before the call returns. An error that a
// message handler raises meanwhile does not come out of here: the file's
// outcome is reported, and the error is raised by the next processing of
// messages, as one raised after the file. The outcome and the error code are
// those of the same CopyFileW, MoveFileExW or DeleteFileW made here.
bool Files::OnWorker(FileJob& job) {
    worker_->Run(job, [this] { windowing_.DispatchPendingKeepingErrors(); });
    if (!job.succeeded)
        lastError_ = job.error;
    return job.succeeded != 0;
}

bool Files::CopyFileTo(std::string_view source, std::string_view target, bool failIfExists) {
    FileJob job;
    job.source = Widen(source);
    job.target = Widen(target);
    job.failIfExists = failIfExists ? TRUE : FALSE;
    return OnWorker(job);
}

bool Files::MoveFileOver(std::string_view source, std::string_view target) {
    FileJob job;
    job.kind = FileJob::Kind::Move;
    job.source = Widen(source);
    job.target = Widen(target);
    // Onto a free name a move is one quick call, made here: handing it to
    // the worker would cost more, a wake-up of each thread, which on a busy
    // machine takes milliseconds. Only a replaced file can take long to go.
    if (GetFileAttributesW(job.target.c_str()) == INVALID_FILE_ATTRIBUTES) {
        job.Run();
        if (!job.succeeded)
            lastError_ = job.error;
        return job.succeeded != 0;
    }
    return OnWorker(job);
}

bool Files::DeleteFileAt(std::string_view path) {
    FileJob job;
    job.kind = FileJob::Kind::Delete;
    job.target = Widen(path);
    return OnWorker(job);
}

std::optional<std::uint32_t> Files::GetAttributes(std::string_view path) {
    DWORD a = GetFileAttributesW(Widen(path).c_str());
    if (!Note(a != INVALID_FILE_ATTRIBUTES))
        return std::nullopt;
    return a;
}

bool Files::SetAttributes(std::string_view path, std::uint32_t attributes) {
    return Note(SetFileAttributesW(Widen(path).c_str(), attributes) != 0);
}

bool Files::OpenExclusive(std::string_view path) {
    FileHandle file(CreateFileW(Widen(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    return Note(file.valid());
}

std::optional<std::string> Files::ReadWholeFile(std::string_view path) {
    FileHandle file(CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!Note(file.valid()))
        return std::nullopt;
    std::string contents;
    char chunk[64 * 1024];
    for (;;) {
        DWORD got = 0;
        if (!Note(ReadFile(file.get(), chunk, sizeof(chunk), &got, nullptr) != 0)) {
            return std::nullopt;
        }
        if (got == 0)
            return contents;
        contents.append(chunk, got);
    }
}

bool Files::WriteWholeFile(std::string_view path, std::string_view contents) {
    FileHandle file(CreateFileW(Widen(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!Note(file.valid()))
        return false;
    while (!contents.empty()) {
        DWORD wrote = 0;
        DWORD want = static_cast<DWORD>(std::min<std::size_t>(contents.size(), 1u << 20));
        if (!Note(WriteFile(file.get(), contents.data(), want, &wrote, nullptr) != 0)) {
            return false;
        }
        contents.remove_prefix(wrote);
    }
    return true;
}

bool Files::SameFile(std::string_view a, std::string_view b) {
    // A file or folder is known by its volume and its index on it. Opened
    // for its attributes only, with every kind of sharing, a folder too.
    struct Identity {
        DWORD volume, high, low;
        bool operator==(const Identity&) const = default;
    };
    auto identify = [this](std::string_view path) -> std::optional<Identity> {
        FileHandle file(CreateFileW(Widen(path).c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        BY_HANDLE_FILE_INFORMATION info;
        if (!Note(file.valid()) || !Note(GetFileInformationByHandle(file.get(), &info) != 0))
            return std::nullopt;
        return Identity{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
    };
    const std::optional<Identity> first = identify(a);
    if (!first)
        return false;
    const std::optional<Identity> second = identify(b);
    return second && *first == *second;
}

std::string Files::ProgramPath() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) {
            Note(false);
            return {};
        }
        if (n < buffer.size())
            return Narrow(std::wstring_view(buffer.data(), n));
        buffer.resize(buffer.size() * 2);  // cut off: try a larger buffer
    }
}

std::string Files::ExpandEnvironment(std::string_view text) {
    const std::wstring source = Widen(text);
    std::wstring buffer(source.size() + 1, L'\0');
    for (;;) {
        DWORD n = ExpandEnvironmentStringsW(source.c_str(), buffer.data(),
                                            static_cast<DWORD>(buffer.size()));
        if (n == 0) {
            Note(false);
            return std::string(text);
        }
        if (n <= buffer.size()) {
            buffer.resize(n - 1);  // n counts the terminating NUL
            return Narrow(buffer);
        }
        buffer.assign(n, L'\0');  // too small: n is the size it needs
    }
}

std::string Files::WindowsDirectory() {
    wchar_t buffer[MAX_PATH + 1];
    UINT n = GetWindowsDirectoryW(buffer, MAX_PATH + 1);
    if (n == 0 || n > MAX_PATH) {
        Note(false);
        return {};
    }
    std::wstring dir(buffer, n);
    while (!dir.empty() && dir.back() == L'\\')
        dir.pop_back();
    return Narrow(dir);
}

}  // namespace win32
