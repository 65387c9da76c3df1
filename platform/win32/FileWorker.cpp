#include "platform/win32/FileWorker.h"

#include "platform/core/ScopeExit.h"
#include "platform/win32/FileHandle.h"

namespace win32 {

void FileJob::Run() {
    succeeded = kind == Kind::Copy ? Copy() : Delete();
    error = succeeded ? 0 : GetLastError();
}

BOOL FileJob::Copy() const {
    if (!failIfExists)
        ClearWayFor();
    return CopyFileW(source.c_str(), target.c_str(), failIfExists);
}

void FileJob::ClearWayFor() const {
    // The existing target is deleted first, when nothing could make the
    // outcome differ from a copy over it: the source can be read, and the
    // target is an ordinary file that no one else has open. Over a large
    // file, CopyFileW would have Wine's server cut it to nothing, holding up
    // every thread of the program meanwhile. The source is held open until
    // then, so that a target that is the source itself cannot be opened.
    if (!Replaceable(target))
        return;  // most often: there is none
    FileHandle from(CreateFileW(source.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (from.valid())
        DeleteQuietly(target, 0);
}

bool FileJob::Replaceable(const std::wstring& path) {
    // A read-only, hidden or system file, a folder or a link is left to
    // CopyFileW, which refuses some of them.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                          FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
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
