// How long a Windows program takes from its start to its first window on screen, beside another
// program started the same way: under one Wine session the two are started in turn, in pairs whose
// order alternates, so that a slower or faster stretch of the machine weighs on both alike.
//
//   burimora-start-timer PAIRS FIRST.exe SECOND.exe
//
// Each program starts in its own folder and is closed (WM_CLOSE) once its window is visible.
// Prints each program's median time in milliseconds and the ratio of the first to the second.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

struct Found {
    DWORD process;
    HWND window;
};

BOOL CALLBACK FindVisible(HWND window, LPARAM lParam) {
    auto* found = reinterpret_cast<Found*>(lParam);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != found->process || !IsWindowVisible(window)) return TRUE;
    found->window = window;
    return FALSE;
}

double Now() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

std::wstring FolderOf(const std::wstring& program) {
    const std::size_t slash = program.find_last_of(L"\\/");
    return slash == std::wstring::npos ? L"." : program.substr(0, slash);
}

// The milliseconds from starting the program to its first visible top-level window; negative if
// it showed none within ten seconds.
double TimeToWindow(const std::wstring& program) {
    std::wstring commandLine = L"\"" + program + L"\"";
    const std::wstring folder = FolderOf(program);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    const double start = Now();
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &started))
        return -1;
    Found found{started.dwProcessId, nullptr};
    double shown = -1;
    while (Now() - start < 10'000) {
        EnumWindows(FindVisible, reinterpret_cast<LPARAM>(&found));
        if (found.window) {
            shown = Now() - start;
            break;
        }
        if (WaitForSingleObject(started.hProcess, 1) == WAIT_OBJECT_0) break;
    }
    if (found.window) PostMessageW(found.window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(started.hProcess, 5000) != WAIT_OBJECT_0)
        TerminateProcess(started.hProcess, 1);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return shown;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: burimora-start-timer PAIRS FIRST.exe SECOND.exe\n");
        return 2;
    }
    const int pairs = std::max(1, _wtoi(argv[1]));
    const std::wstring programs[2] = {argv[2], argv[3]};
    std::vector<double> times[2];
    // One start of each first, unmeasured: the first start of a program loads its DLLs from disk.
    for (const std::wstring& program : programs) TimeToWindow(program);
    for (int pair = 0; pair < pairs; ++pair) {
        for (int k = 0; k < 2; ++k) {
            const int which = pair % 2 ? 1 - k : k;
            const double ms = TimeToWindow(programs[which]);
            if (ms < 0) {
                std::fwprintf(stderr, L"%ls showed no window\n", programs[which].c_str());
                return 1;
            }
            times[which].push_back(ms);
        }
    }
    const double first = Median(times[0]), second = Median(times[1]);
    std::printf("%-40s %8.1f ms\n", "first window, the program", first);
    std::printf("%-40s %8.1f ms\n", "first window, the bare window", second);
    std::printf("%-40s %8.2f\n", "ratio", first / second);
    return 0;
}
