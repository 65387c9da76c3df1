// A DLL that the DLL-planting scenario copies next to Install.exe under the
// names of system libraries. It does nothing: the scenario only asks whether
// the program's process loaded it.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}
