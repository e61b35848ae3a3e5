#pragma once

// The names by which the quiz window and its controls can be found from outside: by accessibility
// tools, by automation, and by the program that plays quizzes in it under test.

// The window class of the quiz window.
inline constexpr wchar_t kMainWindowClass[] = L"BurimoraQuizWindow";

// Control IDs of the window's controls. OK carries the system's IDOK, which Enter presses in a
// window that handles its keys as a dialog does.
enum ControlId : int {
    kOkButtonId = 1,  // IDOK
    kQuestionLabelId = 101,
    kAnswerBoxId = 102,
    kAnswerListId = 103,
    kFileListId = 104,
};

// The command of the system menu's バージョン情報 item (WM_SYSCOMMAND). Below the system's own
// commands, with the low four bits clear, which the system uses.
inline constexpr unsigned kAboutCommand = 0x0010;
