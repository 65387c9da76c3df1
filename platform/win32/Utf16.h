#pragma once
// Text conversion at the seam: UTF-8 inside the program, UTF-16 for the W
// functions of Windows.

#include <cstddef>
#include <string>
#include <string_view>

namespace win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);
// The text up to the first NUL of a buffer the system filled.
std::string NarrowBuffer(const wchar_t* buffer);

// Positions in a text: the program counts characters (code points), the
// system UTF-16 units, of which a character beyond the Basic Multilingual
// Plane takes two.
// Where character index of text starts, in units; the text's length for an
// index at or past its end.
std::size_t Utf16Offset(std::wstring_view text, std::size_t index);
// How many characters begin in the first units units of text (a character
// cut in two by units counts).
std::size_t CharactersIn(std::wstring_view text, std::size_t units);

}  // namespace win32
