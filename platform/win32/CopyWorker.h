#pragma once
// One thread, kept for the life of the file system object, that makes file
// copies for the window's thread one at a time. A copy can take long (a
// large file, or the system holding back a writer while it flushes what was
// written before), and the window has to go on answering and painting
// meanwhile. A thread kept for all copies costs a fraction of a millisecond
// per copy; one started for each copy costs about a millisecond under Wine,
// as much as copying a 2 MiB file.

#include <atomic>
#include <string>

#include "platform/core/SmallFunction.h"
#include "platform/win32/WinApi.h"

namespace win32 {

// One copy with CopyFileW: the paths in, the outcome and its error code out.
struct CopyJob {
    std::wstring source;
    std::wstring target;
    BOOL failIfExists = FALSE;
    BOOL copied = FALSE;
    DWORD error = 0;

    void Run();
};

class CopyWorker {
  public:
    CopyWorker() = default;
    ~CopyWorker();
    CopyWorker(const CopyWorker&) = delete;
    CopyWorker& operator=(const CopyWorker&) = delete;

    // Makes the copy on the thread, started at the first call, and calls
    // onMessages whenever messages arrive for the calling thread meanwhile.
    // Returns once the copy is done, also when onMessages raises an error,
    // which then passes on. Without a thread, or when called again from
    // onMessages while a copy runs, the copy is made here instead.
    void Copy(CopyJob& job, SmallFunction<void()> onMessages);

  private:
    bool Ready();
    static DWORD WINAPI Serve(void* worker);

    HANDLE thread_ = nullptr;
    HANDLE jobReady_ = nullptr;  // a job, or the end, is there for the thread
    HANDLE jobDone_ = nullptr;   // the thread has finished the job
    // Written by the calling thread before jobReady_ is set, and read by the
    // worker after it has seen it set; the event orders the two.
    CopyJob* job_ = nullptr;
    std::atomic<bool> ending_{false};
    bool busy_ = false;
};

}  // namespace win32
