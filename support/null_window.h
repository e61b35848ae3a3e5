#pragma once

#include <string>
#include <utility>

#include "play/window_operations.h"

// A window that does nothing and is never seen, with one file picked, so that a benchmark or the
// fuzzer runs the quiz logic alone.
class NullWindow : public WindowOperations {
public:
    explicit NullWindow(std::string selectedFile) : selectedFile_(std::move(selectedFile)) {}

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
    std::string SelectedFileName() const override { return selectedFile_; }
    void SetOkEnabled(bool) override {}
    void SetBusyPointer(bool) override {}
    void Beep() override {}
    bool ShowMessage(const std::string&, const std::string&, MessageIcon) override { return true; }
    bool ProcessPendingEvents() override { return true; }

private:
    std::string selectedFile_;
};
