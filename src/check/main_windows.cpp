#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "check/quiz_check.h"
#include "check/windows_output.h"
#include "quiz/wtf8.h"

// The arguments come as Windows has them, UTF-16, so that every file name reaches the reader
// unchanged (see quiz/native_path.h); the C library's narrow ones would be in the ANSI code page.
int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::wstring_view arg = argv[i];
        args.push_back(Wtf8FromUtf16(std::u16string(arg.begin(), arg.end())));
    }
    WindowsOutput outBuffer(GetStdHandle(STD_OUTPUT_HANDLE));
    WindowsOutput errBuffer(GetStdHandle(STD_ERROR_HANDLE));
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    const int status = RunQuizCheck(args, out, err);
    err.flush();
    // Started from Explorer, the console would close with the report unread.
    WaitForAKeyIfTheConsoleIsOwn(out, outBuffer);
    return status;
}
