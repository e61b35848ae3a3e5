#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "play/window_operations.h"

const char* ControlName(Control control);

// A window that keeps the state of its controls, logs every operation in order as one readable
// line (for example "Hide File1" or "SetLabelText Capital?(10点)") and answers message boxes at
// once, recording them.
class FakeWindow : public WindowOperations {
public:
    struct Box {
        std::string text;
        std::string title;
        MessageIcon icon;
    };
    struct Geometry {
        int left = 0, top = 0, width = 0, height = 0;
    };

    FakeWindow();

    void SetCaption(const std::string& caption) override;
    bool IsMinimized() const override { return minimized; }
    int OuterWidth() const override { return outerWidth; }
    int OuterHeight() const override { return outerHeight; }
    void SetOuterWidth(int twips) override;
    void SetOuterHeight(int twips) override;
    int ClientWidth() const override { return outerWidth - frameWidth; }
    int ClientHeight() const override { return outerHeight - frameHeight; }

    void Show(Control control) override;
    void Hide(Control control) override;
    void Move(Control control, int left, int top, std::optional<int> width,
              std::optional<int> height) override;
    int Left(Control control) const override { return geometry.at(control).left; }
    int Top(Control control) const override { return geometry.at(control).top; }
    int Width(Control control) const override { return geometry.at(control).width; }
    int Height(Control control) const override { return geometry.at(control).height; }
    void SetFocus(Control control) override;

    void SetLabelText(const std::string& text) override;
    void SetAnswerText(const std::string& text) override;
    std::string AnswerText() const override { return answerText; }
    void ClearChoices() override;
    void AddChoice(const std::string& text) override;
    std::string SelectedChoice() const override;
    void SetFileFolder(const std::string& folder) override;
    std::string SelectedFileName() const override { return selectedFile; }
    void SetOkEnabled(bool enabled) override;
    void SetBusyPointer(bool busy) override;
    void MessageBox(const std::string& text, const std::string& title, MessageIcon icon) override;
    void Beep() override;
    void ProcessPendingEvents() override;
    std::string ProgramFolder() const override { return programFolder; }
    std::string ApplicationTitle() const override { return "ブリモラ"; }

    // Log lines that start with the given prefix.
    std::vector<std::string> LogLines(const std::string& prefix) const;
    bool IsVisible(Control control) const { return visible.at(control); }

    // What the window holds now; tests may set these to play the user.
    std::vector<std::string> log;
    std::vector<Box> boxes;
    std::string caption;
    std::string labelText;
    std::string answerText;
    std::vector<std::string> choices;
    int selectedChoice = -1;
    std::string fileFolder;
    std::string selectedFile;
    std::string programFolder = "/quizzes";
    bool okEnabled = false;
    bool busy = false;
    bool minimized = false;
    std::optional<Control> focus;
    std::map<Control, bool> visible;
    std::map<Control, Geometry> geometry;
    int outerWidth = 4575, outerHeight = 1875;
    int frameWidth = 120, frameHeight = 405;
    int beeps = 0;
    int pumps = 0;

    // Run inside a message box, before it returns (to play the user while the box is open).
    std::function<void(const Box&)> onMessageBox;
    // Run each time the window is asked to process pending events.
    std::function<void()> onProcessEvents;
};
