#include "platform/win32/FileWorker.h"

#include "platform/core/ScopeExit.h"
#include "platform/win32/FileHandle.h"

namespace win32 {

void FileJob::Run() {
    switch (kind) {
        case Kind::Copy:
            succeeded = CopyFileW(source.c_str(), target.c_str(), failIfExists);
            break;
        case Kind::Move:
            succeeded = Move();
            break;
        case Kind::Delete:
            succeeded = Delete();
            break;
    }
    error = succeeded ? 0 : GetLastError();
}

BOOL FileJob::Move() const {
    // MoveFileExW rather than ReplaceFileW: one rename, which either happens
    // or leaves both files as they were, for a target that exists and one
    // that does not alike, and with the attributes the moved file has.
    // ReplaceFileW needs an existing target, gives the new file the old
    // one's attributes, and can fail half-way with the target moved away
    // (ERROR_UNABLE_TO_MOVE_REPLACEMENT).
    //
    // Wine's server unlinks a replaced target itself, and when that frees a
    // large file's cached pages it holds up every thread of the program. So
    // the old file gets a second name first, which keeps it alive through
    // the rename, and that name is then deleted here, where the pages go.
    const std::wstring keeper = KeeperFor(target);
    const bool kept = Keep(target, keeper);
    const BOOL moved = MoveFileExW(source.c_str(), target.c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    const DWORD error = GetLastError();
    if (kept)
        DeleteQuietly(keeper, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    SetLastError(error);
    return moved;
}

std::wstring FileJob::KeeperFor(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/:");
    const std::size_t name = slash == std::wstring::npos ? 0 : slash + 1;
    return path.substr(0, name) + L"~" + path.substr(name) + L".old";
}

bool FileJob::Keep(const std::wstring& path, const std::wstring& keeper) {
    // Only for a file whose second name can be deleted again: not a
    // read-only one, nor one that another program holds without letting it
    // be deleted (the move then fails as well).
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes &
         (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0)
        return false;
    if (!FileHandle(CreateFileW(path.c_str(), DELETE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr))
             .valid())
        return false;
    if (CreateHardLinkW(keeper.c_str(), path.c_str(), nullptr))
        return true;
    // A name left by a run that was cut short goes, and is made anew.
    if (GetLastError() != ERROR_ALREADY_EXISTS ||
        !DeleteQuietly(keeper, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE))
        return false;
    return CreateHardLinkW(keeper.c_str(), path.c_str(), nullptr) != 0;
}

BOOL FileJob::Delete() const {
    // With every kind of sharing, as DeleteFileW opens the file; when that
    // open fails, DeleteFileW decides, and tells why.
    return DeleteQuietly(target, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE) ||
           DeleteFileW(target.c_str());
}

bool FileJob::DeleteQuietly(const std::wstring& path, DWORD sharing) {
    // Opened for deletion when closed, a link itself and not what it leads
    // to. The empty read has Wine give this thread the file's own
    // descriptor, closed after the server's: the last close releases the
    // cached pages of a large file, which takes tens of milliseconds, here
    // rather than in Wine's server.
    FileHandle file(CreateFileW(path.c_str(), DELETE | FILE_READ_DATA, sharing, nullptr,
                                OPEN_EXISTING,
                                FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.valid())
        return false;
    char none;
    DWORD read = 0;
    ReadFile(file.get(), &none, 0, &read, nullptr);
    return true;
}

FileWorker::~FileWorker() {
    if (thread_ != nullptr) {
        ending_ = true;
        SetEvent(jobReady_);
        WaitForSingleObject(thread_, INFINITE);
        CloseHandle(thread_);
    }
    if (jobReady_ != nullptr)
        CloseHandle(jobReady_);
    if (jobDone_ != nullptr)
        CloseHandle(jobDone_);
}

bool FileWorker::Ready() {
    if (thread_ != nullptr)
        return true;
    if (jobReady_ == nullptr)
        jobReady_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (jobDone_ == nullptr)
        jobDone_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (jobReady_ == nullptr || jobDone_ == nullptr)
        return false;
    thread_ = CreateThread(nullptr, 0, Serve, this, 0, nullptr);
    return thread_ != nullptr;
}

DWORD WINAPI FileWorker::Serve(void* worker) {
    auto& self = *static_cast<FileWorker*>(worker);
    for (;;) {
        WaitForSingleObject(self.jobReady_, INFINITE);
        if (self.ending_)
            return 0;
        self.job_->Run();
        SetEvent(self.jobDone_);
    }
}

void FileWorker::Run(FileJob& job, SmallFunction<void()> onMessages) {
    if (busy_ || !Ready()) {
        job.Run();
        return;
    }
    busy_ = true;
    job_ = &job;
    SetEvent(jobReady_);
    bool done = false;
    // The job belongs to the caller: the thread is through with it before
    // this returns, however it returns.
    ScopeExit joined([&] {
        if (!done)
            WaitForSingleObject(jobDone_, INFINITE);
        job_ = nullptr;
        busy_ = false;
    });
    for (;;) {
        DWORD woke = MsgWaitForMultipleObjects(1, &jobDone_, FALSE, INFINITE, QS_ALLINPUT);
        if (woke != WAIT_OBJECT_0 + 1) {
            done = woke == WAIT_OBJECT_0;  // after a failed wait the join waits
            return;
        }
        onMessages();
    }
}

}  // namespace win32
