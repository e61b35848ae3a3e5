#pragma once

#include "win32/windows_api.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "support/repeatable_random.h"
#include "support/temp_folder.h"
#include "win32/com_apartment.h"
#include "win32/main_window.h"

// The real quiz window, made in the test's own process as the program makes it, on a folder of
// the test's quiz files: what another process cannot reach under Wine (the controls' accessible
// objects, the system menu, the thread's pointer) is read here.
class WindowInProcessTest : public testing::Test {
protected:
    WindowInProcessTest();
    ~WindowInProcessTest() override;

    // Writes a quiz file of these lines into the folder, in code page 932.
    void WriteQuiz(const std::string& name, std::initializer_list<std::string_view> lines);
    // Makes the window on the folder and shows it.
    void Open();
    // Picks the file and clicks OK, which loads it and shows its first question.
    void StartQuiz(const std::string& name);
    // Types the answer into the answer box and clicks OK.
    void AnswerTyped(const std::string& answer);

    HWND Window() const { return window_->Handle(); }
    HWND Control(int id) const { return GetDlgItem(window_->Handle(), id); }

    ComApartment apartment_;
    TempFolder folder_;
    RepeatableRandom random_;
    std::unique_ptr<MainWindow> window_;
};
