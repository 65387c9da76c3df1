#pragma once
// The design-time package in a Delphi version's per-user package lists.

#include <string>

class TInstallRun;
class TRegistry;

// The data of a registered package's value.
inline constexpr char kPackageDescription[] = "Ostrell Vocalith";

// Opens key below HKEY_CURRENT_USER without creating it (a missing key does
// nothing) and, in install mode, writes the value packagePath when that file
// exists, logging the outcome; in uninstall mode it deletes the value, an
// absent or undeletable value being no error. The key stays open in registry
// until its next use.
void RegisterPackage(TInstallRun& run, TRegistry& registry, const std::string& key,
                     const std::string& packagePath);
