// The Windows checker started as from Explorer, in a console made for it alone: it keeps that
// console open until a key is pressed, so that its report can be read. From a prompt, or with its
// output in a file, it ends as it always has. Its console is read and written from outside, as a
// user's eyes and keyboard would (Wine gives a console of its own only with a display, hence here
// and not among the tests run by ctest).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "program_under_test.h"
#include "quiz_folder.h"

namespace {

const std::wstring kPrompt = L"何かキーを押すと閉じます。";

std::wstring Quoted(std::filesystem::path path) {
    return L"\"" + path.make_preferred().wstring() + L"\"";
}

// The checker, or a command line running it, in a new console with nothing inherited; in a job
// of its own, so that nothing it started is left behind when a test fails.
class CheckerInItsConsole {
public:
    explicit CheckerInItsConsole(std::wstring command, HANDLE output = nullptr) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (output) {
            startup.dwFlags = STARTF_USESTDHANDLES;
            startup.hStdOutput = output;
            startup.hStdError = output;
        }
        job_ = CreateJobObjectW(nullptr, nullptr);
        started_ = job_ && CreateProcessW(nullptr, command.data(), nullptr, nullptr,
                                          output != nullptr, CREATE_NEW_CONSOLE | CREATE_SUSPENDED,
                                          nullptr, nullptr, &startup, &process_);
        if (!started_) return;
        AssignProcessToJobObject(job_, process_.hProcess);
        ResumeThread(process_.hThread);
    }
    ~CheckerInItsConsole() {
        if (started_) {
            TerminateJobObject(job_, 99);  // what is still running: never left behind
            CloseHandle(process_.hThread);
            CloseHandle(process_.hProcess);
        }
        if (job_) CloseHandle(job_);
    }
    CheckerInItsConsole(const CheckerInItsConsole&) = delete;
    CheckerInItsConsole& operator=(const CheckerInItsConsole&) = delete;

    bool Started() const { return started_; }
    bool HasEnded() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0; }
    DWORD ExitCode() const {
        DWORD code = 0;
        GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }

    // What the console shows, its lines one after the other.
    std::wstring Screen() const {
        std::wstring text;
        Attached([&](HANDLE output, HANDLE) {
            CONSOLE_SCREEN_BUFFER_INFO info{};
            if (!GetConsoleScreenBufferInfo(output, &info)) return;
            text.assign(static_cast<std::size_t>(info.dwSize.X) * info.dwSize.Y, L' ');
            DWORD read = 0;
            ReadConsoleOutputCharacterW(output, text.data(), static_cast<DWORD>(text.size()),
                                        COORD{0, 0}, &read);
            text.resize(read);
            text.erase(text.find_last_not_of(L' ') + 1);  // the empty rest of the buffer
        });
        return text;
    }

    // A key pressed and let go in the console, as the keyboard gives it.
    bool PressAKey() const {
        bool written = false;
        Attached([&](HANDLE, HANDLE input) {
            INPUT_RECORD keys[2]{};
            for (INPUT_RECORD& key : keys) {
                key.EventType = KEY_EVENT;
                key.Event.KeyEvent.wRepeatCount = 1;
                key.Event.KeyEvent.wVirtualKeyCode = 'A';
                key.Event.KeyEvent.uChar.UnicodeChar = L'a';
            }
            keys[0].Event.KeyEvent.bKeyDown = TRUE;
            DWORD count = 0;
            written = WriteConsoleInputW(input, keys, 2, &count) && count == 2;
        });
        return written;
    }

private:
    // Runs `use` with the output and input of the checker's console, the driver attached to it
    // meanwhile (a process has one console at most).
    template <typename Use>
    void Attached(Use use) const {
        FreeConsole();
        if (!AttachConsole(process_.dwProcessId)) return;
        const auto open = [](const wchar_t* name) {
            return CreateFileW(name, GENERIC_READ | GENERIC_WRITE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                               nullptr);
        };
        const HANDLE output = open(L"CONOUT$");
        const HANDLE input = open(L"CONIN$");
        if (output != INVALID_HANDLE_VALUE && input != INVALID_HANDLE_VALUE) use(output, input);
        if (output != INVALID_HANDLE_VALUE) CloseHandle(output);
        if (input != INVALID_HANDLE_VALUE) CloseHandle(input);
        FreeConsole();
    }

    HANDLE job_ = nullptr;
    PROCESS_INFORMATION process_{};
    bool started_ = false;
};

class CheckerConsoleTest : public testing::Test {
protected:
    std::wstring CheckerCommand() const {
        return Quoted(BURIMORA_CHECK_PROGRAM) + L" " + Quoted(quiz_);
    }

    QuizFolder folder_;
    const std::filesystem::path quiz_ =
        folder_.Write("autumn.tst", Quiz{"秋", {{"秋に赤くなる葉は？", 10, {"もみじ"}}}});
};

TEST_F(CheckerConsoleTest, InAConsoleOfItsOwnTheReportWaitsForAKey) {
    const CheckerInItsConsole checker(CheckerCommand());
    ASSERT_TRUE(checker.Started()) << GetLastError();
    ASSERT_TRUE(WaitUntil([&] { return checker.Screen().find(kPrompt) != std::wstring::npos; }))
        << "no prompt; the console shows: " << Narrow(checker.Screen());
    const std::wstring screen = checker.Screen();
    EXPECT_LT(screen.find(L"読み込めます"), screen.find(kPrompt)) << "the report comes first";
    EXPECT_FALSE(checker.HasEnded()) << "it ended before a key was pressed";
    ASSERT_TRUE(checker.PressAKey());
    ASSERT_TRUE(WaitUntil([&] { return checker.HasEnded(); }));
    EXPECT_EQ(checker.ExitCode(), 0u);
}

// From a prompt the console is the prompt's too: the checker ends at once, without a prompt.
TEST_F(CheckerConsoleTest, FromAPromptItEndsAsAlways) {
    const CheckerInItsConsole prompt(L"cmd.exe /s /c \"" + CheckerCommand() + L"\"");
    ASSERT_TRUE(prompt.Started()) << GetLastError();
    ASSERT_TRUE(WaitUntil([&] { return prompt.HasEnded(); })) << Narrow(prompt.Screen());
    EXPECT_EQ(prompt.ExitCode(), 0u);
}

// With its output in a file there is nothing on the console to read: no wait, no prompt in the
// report.
TEST_F(CheckerConsoleTest, WithItsOutputInAFileItEndsAsAlways) {
    const std::filesystem::path report = folder_.Path() / "report.txt";
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const HANDLE file = CreateFileW(report.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    {
        const CheckerInItsConsole checker(CheckerCommand(), file);
        CloseHandle(file);
        ASSERT_TRUE(checker.Started()) << GetLastError();
        ASSERT_TRUE(WaitUntil([&] { return checker.HasEnded(); })) << "it waits for a key";
        EXPECT_EQ(checker.ExitCode(), 0u);
    }
    std::string written;
    if (FILE* in = _wfopen(report.c_str(), L"rb")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, in)) > 0;)
            written.append(buffer, n);
        fclose(in);
    }
    EXPECT_NE(written.find("読み込めます"), std::string::npos) << written;
    EXPECT_EQ(written.find(Narrow(kPrompt)), std::string::npos) << written;
}

}  // namespace
