#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "driver_settings.h"
#include "program_under_test.h"
#include "quiz_folder.h"

// A message box as a test expects or saw it.
struct SeenBox {
    std::string title;
    std::string text;
    bool operator==(const SeenBox&) const = default;
};

void PrintTo(const SeenBox& box, std::ostream* out);

// The program started on a folder of the test's own quiz files, and its window driven from
// outside: the base of the driver's tests kept in files of their own.
class DrivenWindowTest : public testing::Test {
protected:
    // Starts the program on the test's folder, or with the arguments given.
    void Start(std::optional<std::vector<std::wstring>> args = std::nullopt);

    HWND Window() { return program_->Window(); }
    HWND OkButton();
    HWND Label();
    HWND AnswerBox();
    HWND AnswerList();
    HWND FileList();

    // Waits until the label shows one of the quiz's questions other than `previous`; nullptr if
    // none shows.
    const QuizQuestion* NextQuestion(const Quiz& quiz, const std::string& previous);

    // Picks the file in the list as the arrow keys do and waits until OK is enabled.
    void PickFile(const std::string& name);
    // Picks the file as PickFile does, and starts it with a click on OK.
    void StartQuiz(const std::string& name);
    // The program's message boxes open now.
    std::vector<HWND> OpenBoxes();
    // Answers every box open now, and returns them, the topmost first.
    std::vector<SeenBox> AnswerOpenBoxes();
    // Waits for the next box, answers it and returns it; an empty box, and a failure, if none
    // opened.
    SeenBox AnswerNextBox();
    // Waits until the program has handled every message posted to it so far: window messages
    // are taken from its queue in the order they were posted.
    void WaitForPostedMessages();

    QuizFolder folder_;
    std::unique_ptr<ProgramUnderTest> program_;
};
