#pragma once
// The window properties that name a peer window after its component and
// describe the font it draws with: global atoms, which another process reads
// with GetPropW and GlobalGetAtomNameW (a font handle means nothing there).
// Shared with the test robot.

namespace win32 {

inline constexpr wchar_t kComponentNameProperty[] = L"Vocalith.ComponentName";
// "HEIGHT BI FACE": the font's height as LOGFONT's lfHeight, then 1 or 0 for
// bold and italic, then the typeface, e.g. "-11 00 MS Sans Serif".
inline constexpr wchar_t kFontProperty[] = L"Vocalith.Font";

}  // namespace win32
