// The copy floor: the fastest a program can make a list of copies here, a bare
// CopyFileW loop in one process with nothing else around it. The benchmark
// compares the setup program's run against it.
//
//   CopyFloor LIST    LIST: UTF-8 lines "source|target"; copies each with
//                     overwrite, prints "copied N of M in T ms"

// clang-format off
#include <windows.h>
// clang-format on

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

std::wstring Wide(const std::string& text) {
    int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
    return wide;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: CopyFloor LIST\n", stderr);
        return 2;
    }
    std::ifstream list(argv[1], std::ios::binary);
    if (!list) {
        std::fprintf(stderr, "CopyFloor: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<std::pair<std::wstring, std::wstring>> pairs;
    for (std::string line; std::getline(list, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::size_t bar = line.find('|');
        if (bar != std::string::npos)
            pairs.emplace_back(Wide(line.substr(0, bar)), Wide(line.substr(bar + 1)));
    }
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    int copied = 0;
    for (const auto& [from, to] : pairs)
        copied += CopyFileW(from.c_str(), to.c_str(), FALSE) ? 1 : 0;
    QueryPerformanceCounter(&end);
    double ms = static_cast<double>(end.QuadPart - start.QuadPart) * 1000.0 /
                static_cast<double>(frequency.QuadPart);
    std::printf("copied %d of %zu in %.1f ms\n", copied, pairs.size(), ms);
    return copied == static_cast<int>(pairs.size()) ? 0 : 1;
}
