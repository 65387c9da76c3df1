#include "platform/win32/DllSearch.h"

#include "platform/core/Exceptions.h"
#include "platform/win32/WinApi.h"

namespace win32 {

namespace {

// Whether the system took the restriction, and so knows the search flags.
bool searchRestricted = false;

// A function of kernel32 that older systems lack, or null.
template <typename Fn>
Fn KernelFunction(const char* name) {
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    return kernel == nullptr
               ? nullptr
               : reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(kernel, name)));
}

}  // namespace

void RestrictDllSearch() {
    constexpr DWORD kSearchSystem32 = 0x00000800;  // LOAD_LIBRARY_SEARCH_SYSTEM32
    auto setDefault = KernelFunction<BOOL(WINAPI*)(DWORD)>("SetDefaultDllDirectories");
    if (setDefault != nullptr && setDefault(kSearchSystem32)) {
        searchRestricted = true;
    } else if (auto setDirectory = KernelFunction<BOOL(WINAPI*)(LPCWSTR)>("SetDllDirectoryW")) {
        setDirectory(L"");
    }
    // Libraries that the system's own code loads later by name, where a
    // loader may still look in the program's folder first (Wine's does for
    // msimg32 when the log view draws): loaded now from the system folder,
    // a later load by name finds them loaded.
    for (const wchar_t* name : {L"msimg32.dll"})
        LoadSystemLibrary(name);
}

std::wstring SystemLibraryPath(const wchar_t* name) {
    wchar_t folder[MAX_PATH];
    UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    std::wstring path(folder, length > 0 && length < MAX_PATH ? length : 0);
    if (!path.empty() && path.back() != L'\\')
        path += L'\\';
    return path + name;
}

void* SystemProcAddress(const wchar_t* library, const char* name) {
    auto module = static_cast<HMODULE>(LoadSystemLibrary(library));
    void* address =
        module == nullptr ? nullptr : reinterpret_cast<void*>(GetProcAddress(module, name));
    if (address == nullptr)
        throw EInvalidOperation(std::string(name) + " cannot be loaded from the system folder");
    return address;
}

void* LoadSystemLibrary(const wchar_t* name) {
    std::wstring path = SystemLibraryPath(name);
    // A path without its folder would be searched for: never load that.
    if (path == name)
        return nullptr;
    // Where the system can, the library's own imports are looked for in its
    // folder and the system folder only, too.
    if (searchRestricted) {
        constexpr DWORD kSearchDllLoadDir = 0x00000100;  // LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR
        constexpr DWORD kSearchSystem32 = 0x00000800;    // LOAD_LIBRARY_SEARCH_SYSTEM32
        if (HMODULE module =
                LoadLibraryExW(path.c_str(), nullptr, kSearchDllLoadDir | kSearchSystem32))
            return module;
    }
    return LoadLibraryW(path.c_str());
}

}  // namespace win32
