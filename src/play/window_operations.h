#pragma once

#include <optional>
#include <string>
#include <vector>

// The controls of the quiz window, named by what they are for. The comment after each gives the
// control's name in the window's design (DesignName).
enum class Control {
    QuestionLabel,  // Label1: the question with its points, word-wrapped; also the loading text
    AnswerBox,      // Text1: the one-line box for a typed answer
    AnswerList,     // Combo1: the pick-only drop-down list of a question's answer lines
    FileList,       // File1: the quiz files of the quiz folder
    OkButton,       // OKButton: "OK", the window's default button
};

// The control's name in the window's design. A window names its controls so (the Qt window as
// their object names), and tests and benchmarks find them by it.
constexpr const char* DesignName(Control control) {
    switch (control) {
        case Control::QuestionLabel:
            return "Label1";
        case Control::AnswerBox:
            return "Text1";
        case Control::AnswerList:
            return "Combo1";
        case Control::FileList:
            return "File1";
        case Control::OkButton:
            return "OKButton";
    }
    return "";
}

enum class MessageIcon { Exclamation, Stop, Information };

// Everything the quiz logic may do to the window's contents. The Qt window (Linux) and the Win32
// window (Windows) implement it; the tests use a recording fake. Texts are UTF-8.
class WindowOperations {
public:
    virtual ~WindowOperations() = default;

    virtual void SetCaption(const std::string& caption) = 0;

    // Any control.
    virtual void Show(Control control) = 0;
    virtual void Hide(Control control) = 0;
    virtual void SetFocus(Control control) = 0;

    // The question label: CR LF starts a new line; long lines wrap.
    virtual void SetLabelText(const std::string& text) = 0;

    // The answer box.
    virtual void SetAnswerText(const std::string& text) = 0;
    virtual std::string AnswerText() const = 0;

    // The answer list: pick-only, with no selected item after it is filled.
    virtual void ClearChoices() = 0;
    virtual void AddChoice(const std::string& text) = 0;
    // "" when no item is selected.
    virtual std::string SelectedChoice() const = 0;

    // The file list: the names of the quiz files of the folder the logic lists, in their order,
    // as the file system spells them; the list shows them afresh, with none selected.
    virtual void SetFileNames(const std::vector<std::string>& names) = 0;
    // The selected file's name without its folder; "" when none is selected.
    virtual std::string SelectedFileName() const = 0;

    // Picks the listed file of that name, as a click on it would, but tells the logic nothing;
    // nothing when it is not listed, or when the window cannot pick.
    virtual void SelectFileName(const std::string& name) { (void)name; }

    virtual void SetOkEnabled(bool enabled) = 0;

    // Asks the user for a folder of quizzes in a modal chooser, starting in `startFolder`, and
    // returns the folder chosen (the bytes the file system holds); nothing when the user chose
    // none, when the window was closed meanwhile (like the two calls below), or when the window
    // offers no way to choose.
    [[nodiscard]] virtual std::optional<std::string> ChooseFolder(const std::string& startFolder) {
        (void)startFolder;
        return std::nullopt;
    }

    // Asks the user for a folder of results to sum up, in the system's folder chooser with a title
    // of its own, starting in `startFolder`; returns it as ChooseFolder does.
    [[nodiscard]] virtual std::optional<std::string> ChooseResultsFolder(
        const std::string& startFolder) {
        (void)startFolder;
        return std::nullopt;
    }

    // Asks the user, in the system's modal file chooser starting in `startFolder`, for a
    // spreadsheet, GIFT or Moodle XML file to make a quiz file of, and returns the file chosen
    // (as ChooseFolder does); nothing when none was chosen or the window offers no way.
    [[nodiscard]] virtual std::optional<std::string> ChooseQuizSource(
        const std::string& startFolder) {
        (void)startFolder;
        return std::nullopt;
    }

    // Opens the page at `path` (a local file) in the system's browser, which goes on by itself;
    // false when it could not be handed to one, or when the window offers no way.
    [[nodiscard]] virtual bool OpenInBrowser(const std::string& path) {
        (void)path;
        return false;
    }

    virtual void SetBusyPointer(bool busy) = 0;
    virtual void Beep() = 0;

    // The other calls during which the user may close the window. Each returns false once the
    // window has been closed (the program is ending), and the caller then does nothing more.
    //
    // A modal box with a single OK button; returns once it is dismissed.
    [[nodiscard]] virtual bool ShowMessage(const std::string& text, const std::string& title,
                                           MessageIcon icon) = 0;
    // A text too long for a message box (a report of many lines) in a modal, scrolling,
    // read-only view with a single OK button; returns once it is dismissed. A window without
    // one shows the text in a message box.
    [[nodiscard]] virtual bool ShowReport(const std::string& text, const std::string& title) {
        return ShowMessage(text, title, MessageIcon::Information);
    }
    // Runs the queued window events, then returns.
    [[nodiscard]] virtual bool ProcessPendingEvents() = 0;
};
