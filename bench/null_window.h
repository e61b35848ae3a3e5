/*
 * Answers what the quiz logic asks of its window with fixed values and drops every command, so
 * nothing set here can be read back. The file name given at construction is the one answer that
 * varies, which is how a caller picks the quiz to load.
 */
#pragma once

#include "play/window_operations.h"

// A window that does nothing and is never seen, so that a benchmark times the quiz logic alone.
class NullWindow : public WindowOperations {
public:
    explicit NullWindow(std::string selectedFile) : selectedFile_(std::move(selectedFile)) {}

    void SetCaption(const std::string&) override {}
    bool IsMinimized() const override { return false; }
    // The outer size exceeds the client size by 120 across and 405 down, so a frame size worked
    // out from the two stays positive.
    int OuterWidth() const override { return 4575; }
    int OuterHeight() const override { return 1875; }
    void SetOuterWidth(int) override {}
    void SetOuterHeight(int) override {}
    int ClientWidth() const override { return 4455; }
    int ClientHeight() const override { return 1470; }

    void Show(Control) override {}
    void Hide(Control) override {}
    void Move(Control, int, int, std::optional<int>, std::optional<int>) override {}
    int Left(Control) const override { return 0; }
    int Top(Control) const override { return 0; }
    int Width(Control) const override { return 0; }
    int Height(Control) const override { return 0; }
    void SetFocus(Control) override {}

    void SetLabelText(const std::string&) override {}
    void SetAnswerText(const std::string&) override {}
    // Stays empty even after SetAnswerText, as if the player typed nothing.
    std::string AnswerText() const override { return {}; }
    void ClearChoices() override {}
    void AddChoice(const std::string&) override {}
    std::string SelectedChoice() const override { return {}; }
    void SetFileFolder(const std::string&) override {}
    std::string SelectedFileName() const override { return selectedFile_; }
    void SetOkEnabled(bool) override {}
    void SetBusyPointer(bool) override {}
    // Returns at once, so a play never waits for an answer.
    void MessageBox(const std::string&, const std::string&, MessageIcon) override {}
    void Beep() override {}
    void ProcessPendingEvents() override {}
    std::string ProgramFolder() const override { return {}; }
    std::string ApplicationTitle() const override { return "ブリモラ"; }

private:
    std::string selectedFile_;
};
