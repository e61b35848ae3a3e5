// play-quiz.exe FILE QUESTION=ANSWER...: plays one whole quiz in the ブリモラ window open on the
// desktop, as a user does, for tools/check-msi under Wine. It picks FILE in the file list with
// the arrow keys and presses OK; to each question whose label holds a QUESTION it types that
// ANSWER and presses OK; it answers every message box with OK. It prints, in UTF-8, each
// question's label ("question: ...") and each box's text ("box: ..."), and ends once the file
// list is back with no box open. Exit status 1 when the window, the file or a question's answer
// is missing, or the quiz does not end within a minute.
#include <windows.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "outside_window.h"
#include "platform/windows/wide_text.h"
#include "win32/control_ids.h"

namespace {

constexpr DWORD kLimitMs = 60000;

struct BoxSearch {
    DWORD processId;
    HWND box = nullptr;
};

BOOL CALLBACK FindBox(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<BoxSearch*>(param);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    wchar_t className[64] = L"";
    GetClassNameW(window, className, static_cast<int>(std::size(className)));
    if (processId != search->processId || !IsWindowVisible(window) ||
        std::wstring(className) != L"#32770" || !GetDlgItem(window, IDOK)) {
        return TRUE;
    }
    search->box = window;
    return FALSE;
}

// The program's message box open now, if any.
HWND OpenBox(HWND window) {
    BoxSearch search{0};
    GetWindowThreadProcessId(window, &search.processId);
    EnumWindows(FindBox, reinterpret_cast<LPARAM>(&search));
    return search.box;
}

void PressKey(HWND target, UINT key) {
    const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    PostMessageW(target, WM_KEYDOWN, key, 1 | (scan << 16));
    PostMessageW(target, WM_KEYUP, key, 1 | (scan << 16) | (3u << 30));
}

template <typename Condition>
bool WaitUntil(Condition condition) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > kLimitMs) return false;
        Sleep(50);
    }
    return true;
}

bool PickFile(HWND window, const std::wstring& name) {
    HWND list = GetDlgItem(window, kFileListId);
    const LRESULT row = SendMessageW(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>(name.c_str()));
    if (row < 0) return false;
    PressKey(list, VK_HOME);
    for (LRESULT i = 0; i < row; ++i) PressKey(list, VK_DOWN);
    return WaitUntil([&] {
        return SendMessageW(list, LB_GETCURSEL, 0, 0) == row &&
               IsWindowEnabled(GetDlgItem(window, kOkButtonId));
    });
}

// The answer to the question shown by the label, from the QUESTION=ANSWER pairs.
const std::wstring* AnswerTo(const std::wstring& label,
                             const std::vector<std::pair<std::wstring, std::wstring>>& answers) {
    for (const auto& [question, answer] : answers)
        if (label.find(question) != std::wstring::npos) return &answer;
    return nullptr;
}

bool Fail(const char* message) {
    std::fprintf(stderr, "play-quiz: %s\n", message);
    return false;
}

bool Play(HWND window, const std::vector<std::pair<std::wstring, std::wstring>>& answers) {
    HWND ok = GetDlgItem(window, kOkButtonId);
    HWND label = GetDlgItem(window, kQuestionLabelId);
    HWND answerBox = GetDlgItem(window, kAnswerBoxId);
    HWND fileList = GetDlgItem(window, kFileListId);
    std::wstring answered;
    const DWORD start = GetTickCount();
    DWORD quietSince = 0;
    while (GetTickCount() - start < kLimitMs) {
        if (HWND box = OpenBox(window)) {
            std::printf("box: %s\n", Narrow(WindowText(GetDlgItem(box, 0xFFFF))).c_str());
            std::fflush(stdout);
            PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
            if (!WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); }))
                return Fail("a box did not close on OK");
            quietSince = 0;
            continue;
        }
        const std::wstring question = WindowText(label);
        if (IsWindowVisible(answerBox) && IsWindowEnabled(answerBox) && question != answered) {
            const std::wstring* answer = AnswerTo(question, answers);
            std::printf("question: %s\n", Narrow(question).c_str());
            if (!answer) return Fail("no answer given for the question");
            SetWindowTextW(answerBox, L"");
            for (wchar_t unit : *answer) PostMessageW(answerBox, WM_CHAR, unit, 1);
            PostMessageW(ok, BM_CLICK, 0, 0);
            answered = question;
            quietSince = 0;
            continue;
        }
        if (!answered.empty() && IsWindowVisible(fileList)) {
            // Ended once the list has stayed back, with no box, for half a second.
            if (!quietSince) quietSince = GetTickCount();
            if (GetTickCount() - quietSince > 500) return true;
        }
        Sleep(50);
    }
    return Fail("the quiz did not end");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) return 2;
    std::vector<std::pair<std::wstring, std::wstring>> answers;
    for (int i = 2; i < argc; ++i) {
        const std::wstring pair = argv[i];
        const auto equals = pair.find(L'=');
        if (equals == std::wstring::npos) return 2;
        answers.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
    }
    HWND window = WaitForQuizWindow();
    if (!window) return Fail("no ブリモラ window") ? 0 : 1;
    if (!PickFile(window, argv[1]))
        return Fail("the file is not listed, or OK stays disabled") ? 0 : 1;
    PostMessageW(GetDlgItem(window, kOkButtonId), BM_CLICK, 0, 0);
    return Play(window, answers) ? 0 : 1;
}
