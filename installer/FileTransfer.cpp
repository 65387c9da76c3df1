#include "installer/FileTransfer.h"

#include "installer/FileGroups.h"
#include "installer/InstallRun.h"
#include "installer/MessageKeys.h"
#include "platform/controls/Application.h"
#include "platform/os/Backend.h"
#include "runtime/FileReplace.h"
#include "runtime/Helpers.h"

namespace {
const bool registered = UnitVersion("installer/FileTransfer.cpp 1.0");
}  // namespace

void TransferFiles(TInstallRun& run, const FileGroup& group, const std::string& dir) {
    for (const std::string& name : group.files)
        TransferFile(run, name, dir);
}

void TransferFile(TInstallRun& run, const std::string& name, const std::string& dir) {
    os::Files& files = os::files();
    const std::string target = ExpandFileNameByDir(name, dir);
    if (run.Installing) {
        const std::string source = ExpandApplicationDir(name);
        // Through a temporary file: a copy that fails leaves the target as it was.
        if (CopyFileReplacing(source, target) == 0) {
            run.Append(msgkey::FileCopied, {name, RemoveBackslash(dir)});
        } else if (run.ReportAllErrors || FileExist(source)) {
            run.Append(msgkey::EFileCopy, {name, RemoveBackslash(dir)});
        }
    } else if (FileExist(target)) {
        // A read-only file can be deleted once its attributes are cleared.
        files.SetAttributes(target, os::faNormal);
        if (files.DeleteFileAt(target))
            run.Append(msgkey::FileDeleted, {target});
        else if (run.ReportAllErrors)
            run.Append(msgkey::EFileDelete, {target});
    }
    Application->ProcessMessages();
}
