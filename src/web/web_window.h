#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "play/main_form.h"
#include "play/random_source.h"
#include "play/start_up.h"
#include "play/window_geometry.h"
#include "play/window_operations.h"

// What the page hands the window: its controls' events, in the design's names.
enum class PageEvent {
    FileClicked = 0,        // File1_Click
    FileDoubleClicked = 1,  // File1_DblClick
    OkClicked = 2,          // OKButton_Click, and Enter
    OpenQuizFiles = 3,      // the page's own "open" buttons and Ctrl+O
    StartShown = 4,         // the window is on screen: what the start has to tell
};

// The quiz window in a web page: the document's five controls (window.js) measured in twips and
// drawn through page_calls.h. It only forwards events to the logic and draws what it is told; the
// page drops an event that comes while the logic is busy with another, as the logic itself would.
// The page is never closed under the logic: a browser ends a page without asking it, so every
// box and the event pump return true.
class WebWindow final : public WindowOperations, public WindowGeometry, public StartingWindow {
public:
    WebWindow(const std::string& quizFolder, RandomSource& random);

    void Forward(PageEvent event);
    // The page was resized.
    void LayOut();

    // WindowOperations
    void SetCaption(const std::string& caption) override;
    void Show(Control control) override;
    void Hide(Control control) override;
    void SetFocus(Control control) override;
    void SetLabelText(const std::string& text) override;
    void SetAnswerText(const std::string& text) override;
    std::string AnswerText() const override;
    void ClearChoices() override;
    void AddChoice(const std::string& text) override;
    std::string SelectedChoice() const override;
    void SetFileNames(const std::vector<std::string>& names) override;
    std::string SelectedFileName() const override;
    void SelectFileName(const std::string& name) override;
    void SetOkEnabled(bool enabled) override;
    [[nodiscard]] std::optional<std::string> ChooseFolder(const std::string& startFolder) override;
    void SetBusyPointer(bool busy) override;
    void Beep() override;
    [[nodiscard]] bool ShowMessage(const std::string& text, const std::string& title,
                                   MessageIcon icon) override;
    [[nodiscard]] bool ShowReport(const std::string& text, const std::string& title) override;
    [[nodiscard]] bool ProcessPendingEvents() override;

    // WindowGeometry: the page has no frame, so the outer size is the inside.
    bool IsMinimized() const override { return false; }
    bool IsOuterSizeKnown() const override { return true; }
    int OuterWidth() const override { return ClientWidth(); }
    int OuterHeight() const override { return ClientHeight(); }
    void SetOuterWidth(int twips) override;
    void SetOuterHeight(int twips) override;
    int ClientWidth() const override;
    int ClientHeight() const override;
    void Move(Control control, int left, int top, std::optional<int> width,
              std::optional<int> height) override;
    int Left(Control control) const override;
    int Top(Control control) const override;
    int Width(Control control) const override;
    int Height(Control control) const override;

    // StartingWindow
    void PickFile(const std::string& name) override;
    void ShowOnScreen() override;
    void TellAtStart(const std::string& problem, const std::string& path) override;
    void TellSettingsAtStart() override;

private:
    int ToPixels(int twips) const;
    int ToTwips(int pixels) const;
    void PlaceAtDesign();
    // Lays the page out now where it was resized while the logic waited.
    void LayOutIfAsked();

    int dpi_;
    std::unique_ptr<MainForm> form_;
    // What the start tells once the window is on screen ("" for nothing).
    std::optional<std::string> startProblem_;
    bool tellSettings_ = false;
};
