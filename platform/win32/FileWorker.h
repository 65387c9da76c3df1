#pragma once
// One thread, kept for the life of the file system object, that makes file
// copies, moves and deletions for the window's thread one at a time. Each can take
// long (a large file; the system holding back a writer while it flushes what
// was written before; releasing the cached pages of a large file), and the
// window has to go on answering and painting meanwhile. A thread kept for all
// jobs costs a fraction of a millisecond per job; one started for each costs
// about a millisecond under Wine, as much as copying a 2 MiB file.

#include <atomic>
#include <string>

#include "platform/core/SmallFunction.h"
#include "platform/win32/WinApi.h"

namespace win32 {

// One copy (CopyFileW), move over a target (MoveFileExW) or deletion (as
// DeleteFileW): the paths in, the outcome and its error code out.
struct FileJob {
    enum class Kind { Copy, Move, Delete };

    Kind kind = Kind::Copy;
    std::wstring source;  // a copy's or a move's
    std::wstring target;  // the copy's or the move's target, or the file to delete
    BOOL failIfExists = FALSE;
    BOOL succeeded = FALSE;
    DWORD error = 0;

    void Run();

  private:
    BOOL Move() const;
    BOOL Delete() const;
    // "~NAME.old" in the file's folder: the second name a replaced file
    // keeps during a move.
    static std::wstring KeeperFor(const std::wstring& path);
    // Gives an existing file the second name keeper; false when it has none.
    static bool Keep(const std::wstring& path, const std::wstring& keeper);
    // Deletes the file if it can be opened for that with the given sharing.
    static bool DeleteQuietly(const std::wstring& path, DWORD sharing);
};

class FileWorker {
  public:
    FileWorker() = default;
    ~FileWorker();
    FileWorker(const FileWorker&) = delete;
    FileWorker& operator=(const FileWorker&) = delete;

    // Makes the job on the thread, started at the first call, and calls
    // onMessages whenever messages arrive for the calling thread meanwhile.
    // Returns once the job is done, also when onMessages raises an error,
    // which then passes on. Without a thread, or when called again from
    // onMessages while a job runs, the job is made here instead.
    void Run(FileJob& job, SmallFunction<void()> onMessages);

  private:
    bool Ready();
    static DWORD WINAPI Serve(void* worker);

    HANDLE thread_ = nullptr;
    HANDLE jobReady_ = nullptr;  // a job, or the end, is there for the thread
    HANDLE jobDone_ = nullptr;   // the thread has finished the job
    // Written by the calling thread before jobReady_ is set, and read by the
    // worker after it has seen it set; the event orders the two.
    FileJob* job_ = nullptr;
    std::atomic<bool> ending_{false};
    bool busy_ = false;
};

}  // namespace win32
