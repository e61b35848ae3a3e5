#pragma once

#include <optional>
#include <string>

// The controls of the quiz window. Their names follow the window's design.
enum class Control { Label1, Text1, Combo1, File1, OKButton };

enum class MessageIcon { Exclamation, Stop, Information };

// Everything the quiz logic may do to the screen. The Qt window implements it; the tests use a
// recording fake. Lengths are in twips (1440 to the inch); texts are UTF-8.
class WindowOperations {
public:
    virtual ~WindowOperations() = default;

    // The window itself.
    virtual void SetCaption(const std::string& caption) = 0;
    virtual bool IsMinimized() const = 0;
    virtual int OuterWidth() const = 0;
    virtual int OuterHeight() const = 0;
    virtual void SetOuterWidth(int twips) = 0;
    virtual void SetOuterHeight(int twips) = 0;
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;

    // Any control. An omitted width or height stays as it is.
    virtual void Show(Control control) = 0;
    virtual void Hide(Control control) = 0;
    virtual void Move(Control control, int left, int top, std::optional<int> width = std::nullopt,
                      std::optional<int> height = std::nullopt) = 0;
    virtual int Left(Control control) const = 0;
    virtual int Top(Control control) const = 0;
    virtual int Width(Control control) const = 0;
    virtual int Height(Control control) const = 0;
    virtual void SetFocus(Control control) = 0;

    // Label1: CR LF starts a new line; long lines wrap.
    virtual void SetLabelText(const std::string& text) = 0;

    // Text1.
    virtual void SetAnswerText(const std::string& text) = 0;
    virtual std::string AnswerText() const = 0;

    // Combo1: a pick-only list that has no selected item after it is filled.
    virtual void ClearChoices() = 0;
    virtual void AddChoice(const std::string& text) = 0;
    // "" when no item is selected.
    virtual std::string SelectedChoice() const = 0;

    // File1: the quiz files of one folder.
    virtual void SetFileFolder(const std::string& folder) = 0;
    // The selected file's name without its folder; "" when none is selected.
    virtual std::string SelectedFileName() const = 0;

    // OKButton.
    virtual void SetOkEnabled(bool enabled) = 0;

    virtual void SetBusyPointer(bool busy) = 0;
    // A modal box with a single OK button; returns once it is dismissed.
    virtual void MessageBox(const std::string& text, const std::string& title,
                            MessageIcon icon) = 0;
    virtual void Beep() = 0;
    // Runs the queued window events, then returns. Closing the window may happen in here.
    virtual void ProcessPendingEvents() = 0;

    // The folder that holds the program file.
    virtual std::string ProgramFolder() const = 0;
    virtual std::string ApplicationTitle() const = 0;
};
