#pragma once
// Moves files between the program's folder and a target folder: copies them
// in install mode, deletes them in uninstall mode, one log line per outcome,
// and lets pending window messages through after every file.

#include <string>

struct FileGroup;
class TInstallRun;

// TransferFile for every file of group, in order.
void TransferFiles(TInstallRun& run, const FileGroup& group, const std::string& dir);
// Copies name from the program's folder into dir, replacing what is there
// in one step (see FileReplace.h), or deletes it from dir.
void TransferFile(TInstallRun& run, const std::string& name, const std::string& dir);
