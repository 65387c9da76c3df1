#include "platform/win32/CopyWorker.h"

#include "platform/core/ScopeExit.h"

namespace win32 {

void CopyJob::Run() {
    copied = CopyFileW(source.c_str(), target.c_str(), failIfExists);
    error = copied ? 0 : GetLastError();
}

CopyWorker::~CopyWorker() {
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

bool CopyWorker::Ready() {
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

DWORD WINAPI CopyWorker::Serve(void* worker) {
    auto& self = *static_cast<CopyWorker*>(worker);
    for (;;) {
        WaitForSingleObject(self.jobReady_, INFINITE);
        if (self.ending_)
            return 0;
        self.job_->Run();
        SetEvent(self.jobDone_);
    }
}

void CopyWorker::Copy(CopyJob& job, SmallFunction<void()> onMessages) {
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
