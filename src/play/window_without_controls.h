#pragma once

#include <string>
#include <vector>

#include "play/window_operations.h"

// A window with none of the quiz window's controls: what the logic does to them does nothing,
// and what it reads of them is empty. What shows no form takes it as its base (the Start menu's
// results summary on Windows; the tests' window that is never seen) and gives the rest.
class WindowWithoutControls : public WindowOperations {
public:
    void SetCaption(const std::string&) override {}
    void Show(Control) override {}
    void Hide(Control) override {}
    void SetFocus(Control) override {}
    void SetLabelText(const std::string&) override {}
    void SetAnswerText(const std::string&) override {}
    std::string AnswerText() const override { return {}; }
    void ClearChoices() override {}
    void AddChoice(const std::string&) override {}
    std::string SelectedChoice() const override { return {}; }
    void SetFileNames(const std::vector<std::string>&) override {}
    std::string SelectedFileName() const override { return {}; }
    void SetOkEnabled(bool) override {}
};
