#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "play/window_geometry.h"
#include "play/window_operations.h"

const char* ControlName(Control control);

// A window that keeps the state of its controls, logs every operation in order as one readable
// line (for example "Hide FileList" or "SetLabelText Capital?(10点)") and answers message boxes at
// once, recording them. It starts in the window's design state.
class FakeWindow : public WindowOperations, public WindowGeometry {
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

    // WindowOperations.
    void SetCaption(const std::string& caption) override;
    void Show(Control control) override;
    void Hide(Control control) override;
    void SetFocus(Control control) override;
    void SetLabelText(const std::string& text) override;
    void SetAnswerText(const std::string& text) override;
    std::string AnswerText() const override { return answerText; }
    void ClearChoices() override;
    void AddChoice(const std::string& text) override;
    std::string SelectedChoice() const override;
    void SetFileNames(const std::vector<std::string>& names) override;
    std::string SelectedFileName() const override { return selectedFile; }
    void SelectFileName(const std::string& name) override;
    void SetOkEnabled(bool enabled) override;
    std::optional<std::string> ChooseFolder(const std::string& startFolder) override;
    // Answered with folderToChoose, as ChooseFolder is.
    std::optional<std::string> ChooseResultsFolder(const std::string& startFolder) override;
    std::optional<std::string> ChooseQuizSource(const std::string& startFolder) override;
    bool OpenInBrowser(const std::string& path) override;
    void SetBusyPointer(bool busy) override;
    void Beep() override;
    bool ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) override;
    bool ShowReport(const std::string& text, const std::string& title) override;
    bool ProcessPendingEvents() override;

    // WindowGeometry.
    bool IsMinimized() const override { return minimized; }
    bool IsOuterSizeKnown() const override { return outerSizeKnown; }
    int OuterWidth() const override { return outerWidth; }
    int OuterHeight() const override { return outerHeight; }
    void SetOuterWidth(int twips) override;
    void SetOuterHeight(int twips) override;
    int ClientWidth() const override { return outerWidth - frameWidth; }
    int ClientHeight() const override { return outerHeight - frameHeight; }
    void Move(Control control, int left, int top, std::optional<int> width,
              std::optional<int> height) override;
    int Left(Control control) const override { return geometry.at(control).left; }
    int Top(Control control) const override { return geometry.at(control).top; }
    int Width(Control control) const override { return geometry.at(control).width; }
    int Height(Control control) const override { return geometry.at(control).height; }

    // Plays the user closing the window (from inside a box or the event pump): logged as
    // "Closed"; the box or pump then tells the logic so.
    void Close();

    // Log lines that start with the given prefix.
    std::vector<std::string> LogLines(const std::string& prefix) const;
    // Log lines after the window was closed; none is expected.
    std::vector<std::string> LinesAfterClosing() const;
    // Selects the offered line `choice` in the answer list, as a student picks it; false, and
    // nothing selected, when the list does not offer it.
    bool SelectChoice(const std::string& choice);
    bool IsVisible(Control control) const { return visible.at(control); }

    // What the window holds now; tests may set these to play the user.
    std::vector<std::string> log;
    std::vector<Box> boxes;
    std::string caption;
    std::string labelText;
    std::string answerText;
    std::vector<std::string> choices;
    int selectedChoice = -1;
    std::vector<std::string> fileNames;
    std::string selectedFile;
    bool okEnabled = false;
    bool busy = false;
    bool minimized = false;
    // A window not yet framed reads no frame: a test sets the frame to 0 along with this.
    bool outerSizeKnown = true;
    bool closed = false;
    std::optional<Control> focus;
    std::map<Control, bool> visible;
    std::map<Control, Geometry> geometry;
    int outerWidth, outerHeight;
    int frameWidth = 120, frameHeight = 405;
    // What the user chooses when asked for a folder (nothing: the chooser is cancelled).
    std::optional<std::string> folderToChoose;
    // What the user chooses when asked for a file to make a quiz of (nothing: cancelled).
    std::optional<std::string> sourceToChoose;
    // The pages handed to the browser, and whether the browser takes them.
    std::vector<std::string> pagesOpened;
    bool browserOpens = true;
    // The reports shown in the scrolling view, as boxes with no icon of their own.
    std::vector<Box> reports;
    int beeps = 0;
    int pumps = 0;

    // Run inside a message box, before it returns (to play the user while the box is open).
    std::function<void(const Box&)> onMessageBox;
    // Run inside the folder chooser, before it returns.
    std::function<void()> onChooseFolder;
    // Run each time the window is asked to process pending events.
    std::function<void()> onProcessEvents;
};
