#pragma once
// Where the program's process finds the DLLs it loads. A setup program is
// started from a downloads folder, where anyone may have left a DLL named
// like a system library; the folder of the program and the current folder
// must therefore never be searched.

#include <string>

namespace win32 {

// Restricts the search of every later load by name to the system folder
// (SetDefaultDllDirectories, looked up at run time, where the system has
// it); elsewhere at least takes the current folder out of the search. Call
// first thing in the program.
void RestrictDllSearch();

// The full path of a library in the system folder, for loading it by path.
std::wstring SystemLibraryPath(const wchar_t* name);

// Loads a library from the system folder; null when it cannot be loaded.
void* LoadSystemLibrary(const wchar_t* name);

// A function of a library in the system folder, which stays loaded for the
// life of the process. Libraries beyond the few that every process has are
// not imported, since the system resolves imports from the program's folder
// first; they are loaded by path instead:
//
//   static const auto browse =
//       SystemFunction<decltype(&SHBrowseForFolderW)>(L"shell32.dll", "SHBrowseForFolderW");
//
// EInvalidOperation when the library or the function is missing.
void* SystemProcAddress(const wchar_t* library, const char* name);
template <typename Fn>
Fn SystemFunction(const wchar_t* library, const char* name) {
    return reinterpret_cast<Fn>(SystemProcAddress(library, name));
}

}  // namespace win32
