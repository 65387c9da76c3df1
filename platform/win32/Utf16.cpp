#include "platform/win32/Utf16.h"

#include "platform/win32/WinApi.h"

namespace win32 {

std::wstring Widen(std::string_view utf8) {
    if (utf8.empty())
        return {};
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

std::string Narrow(std::wstring_view utf16) {
    if (utf16.empty())
        return {};
    int n = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), nullptr,
                                0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), out.data(), n,
                        nullptr, nullptr);
    return out;
}

std::string NarrowBuffer(const wchar_t* buffer) {
    return Narrow(std::wstring_view(buffer));
}

namespace {

bool IsTrail(wchar_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::size_t Utf16Offset(std::wstring_view text, std::size_t index) {
    std::size_t unit = 0;
    for (std::size_t n = 0; n < index && unit < text.size(); ++n) {
        ++unit;
        if (unit < text.size() && IsTrail(text[unit]))
            ++unit;  // the second half of a pair
    }
    return unit;
}

std::size_t CharactersIn(std::wstring_view text, std::size_t units) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < units && i < text.size(); ++i) {
        if (!IsTrail(text[i]) || i == 0 || !(text[i - 1] >= 0xD800 && text[i - 1] <= 0xDBFF))
            ++characters;
    }
    return characters;
}

}  // namespace win32
