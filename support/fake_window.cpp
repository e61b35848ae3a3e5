/*
 * Stands in for the real window by keeping control state in plain public members and appending an
 * entry to one shared log per operation, so a test can check both the outcome and the order.
 * Questions to the user are answered at once from preset members, and hooks run inside a box, the
 * folder chooser or the event pump to play the user meanwhile. Close() sets a flag that boxes,
 * reports and the pump then report by returning false.
 */
#include "support/fake_window.h"

#include <algorithm>

#include "play/form_design.h"

// These names become part of the log entries, so changing one changes what LogLines() finds.
const char* ControlName(Control control) {
    switch (control) {
        case Control::QuestionLabel:
            return "QuestionLabel";
        case Control::AnswerBox:
            return "AnswerBox";
        case Control::AnswerList:
            return "AnswerList";
        case Control::FileList:
            return "FileList";
        case Control::OkButton:
            return "OkButton";
    }
    // Reached only by a value outside the cases above.
    return "?";
}

namespace {
const char* IconName(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Exclamation:
            return "Exclamation";
        case MessageIcon::Stop:
            return "Stop";
        case MessageIcon::Information:
            return "Information";
    }
    return "?";
}
}  // namespace

FakeWindow::FakeWindow()
    : caption(kChoosingCaption), outerWidth(kMinOuterWidth), outerHeight(kMinOuterHeight) {
    // Every control needs its entries before use, since the const getters read the maps with at(),
    // which throws on a missing key. Writing the members directly leaves the log empty at the
    // start.
    for (Control control : kAllControls) {
        const DesignPlace place = DesignPlaceOf(control);
        visible[control] = place.shown;
        geometry[control] = {place.left, place.top, place.width, place.height};
    }
}

void FakeWindow::SetCaption(const std::string& text) {
    caption = text;
    log.push_back("SetCaption " + text);
}

void FakeWindow::SetOuterWidth(int twips) {
    outerWidth = twips;
    log.push_back("SetOuterWidth " + std::to_string(twips));
}

void FakeWindow::SetOuterHeight(int twips) {
    outerHeight = twips;
    log.push_back("SetOuterHeight " + std::to_string(twips));
}

void FakeWindow::Show(Control control) {
    visible[control] = true;
    log.push_back(std::string("Show ") + ControlName(control));
}

void FakeWindow::Hide(Control control) {
    visible[control] = false;
    // A hidden control gives up the focus; focus on another control stays.
    if (focus == control) focus.reset();
    log.push_back(std::string("Hide ") + ControlName(control));
}

void FakeWindow::Move(Control control, int left, int top, std::optional<int> width,
                      std::optional<int> height) {
    Geometry& g = geometry[control];
    g.left = left;
    g.top = top;
    // An omitted size keeps the stored one, yet the log gives all four values: with a stored width
    // of 500, moving AnswerBox to 10, 20 with only a height of 300 logs "Move AnswerBox 10 20 500
    // 300".
    if (width) g.width = *width;
    if (height) g.height = *height;
    log.push_back(std::string("Move ") + ControlName(control) + " " + std::to_string(g.left) + " " +
                  std::to_string(g.top) + " " + std::to_string(g.width) + " " +
                  std::to_string(g.height));
}

void FakeWindow::SetFocus(Control control) {
    focus = control;
    log.push_back(std::string("SetFocus ") + ControlName(control));
}

void FakeWindow::SetLabelText(const std::string& text) {
    labelText = text;
    log.push_back("SetLabelText " + text);
}

void FakeWindow::SetAnswerText(const std::string& text) {
    answerText = text;
    log.push_back("SetAnswerText " + text);
}

void FakeWindow::ClearChoices() {
    choices.clear();
    // Without this an old index would point into the next list of choices.
    selectedChoice = -1;
    log.push_back("ClearChoices");
}

void FakeWindow::AddChoice(const std::string& text) {
    choices.push_back(text);
    log.push_back("AddChoice " + text);
}

std::string FakeWindow::SelectedChoice() const {
    // Tests may set the index directly, so it is checked at both ends: with three choices 0 to 2
    // are valid, and -1 or 3 gives "".
    if (selectedChoice < 0 || selectedChoice >= static_cast<int>(choices.size())) return "";
    return choices[static_cast<std::size_t>(selectedChoice)];
}

void FakeWindow::SetFileNames(const std::vector<std::string>& names) {
    fileNames = names;
    std::string line = "SetFileNames";
    for (const std::string& name : names) line += " " + name;
    log.push_back(line);
}

void FakeWindow::SelectFileName(const std::string& name) {
    // The request is logged even when the name is not listed; the selection then stays as it was.
    log.push_back("SelectFileName " + name);
    for (const std::string& listed : fileNames)
        if (listed == name) selectedFile = name;
}

void FakeWindow::SetOkEnabled(bool enabled) {
    okEnabled = enabled;
    log.push_back(enabled ? "EnableOK" : "DisableOK");
}

std::optional<std::string> FakeWindow::ChooseFolder(const std::string& startFolder) {
    log.push_back("ChooseFolder " + startFolder);
    // Runs before folderToChoose is read, so the hook can still set the answer.
    if (onChooseFolder) onChooseFolder();
    return folderToChoose;
}

std::optional<std::string> FakeWindow::ChooseResultsFolder(const std::string& startFolder) {
    log.push_back("ChooseResultsFolder " + startFolder);
    return folderToChoose;
}

bool FakeWindow::OpenInBrowser(const std::string& path) {
    log.push_back("OpenInBrowser " + path);
    // Recorded whether or not the browser takes the page.
    pagesOpened.push_back(path);
    return browserOpens;
}

std::optional<std::string> FakeWindow::ChooseQuizSource(const std::string& startFolder) {
    log.push_back("ChooseQuizSource " + startFolder);
    return sourceToChoose;
}

void FakeWindow::SetBusyPointer(bool isBusy) {
    busy = isBusy;
    log.push_back(isBusy ? "BusyPointer" : "NormalPointer");
}

bool FakeWindow::ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) {
    boxes.push_back({text, title, icon});
    log.push_back(std::string("MessageBox ") + IconName(icon) + " [" + title + "] " + text);
    // The box is recorded and logged before the hook runs, so a Close() inside it is logged after
    // the box and makes this call return false.
    if (onMessageBox) onMessageBox(boxes.back());
    return !closed;
}

bool FakeWindow::ShowReport(const std::string& text, const std::string& title) {
    // The icon only fills the field; it is not logged, and no hook runs for a report.
    reports.push_back({text, title, MessageIcon::Information});
    log.push_back("ShowReport [" + title + "] " + text);
    return !closed;
}

void FakeWindow::Beep() {
    ++beeps;
    log.push_back("Beep");
}

bool FakeWindow::ProcessPendingEvents() {
    ++pumps;
    log.push_back("ProcessPendingEvents");
    if (onProcessEvents) onProcessEvents();
    return !closed;
}

void FakeWindow::Close() {
    closed = true;
    log.push_back("Closed");
}

bool FakeWindow::SelectChoice(const std::string& choice) {
    const auto found = std::find(choices.begin(), choices.end(), choice);
    if (found == choices.end()) return false;
    // Among equal lines the first is picked: "A" in A, B, A gives 0. Nothing is logged, as this is
    // the user's act.
    selectedChoice = static_cast<int>(found - choices.begin());
    return true;
}

std::vector<std::string> FakeWindow::LinesAfterClosing() const {
    // Matches the whole entry, so a caption or message containing the word does not count.
    auto closing = std::find(log.begin(), log.end(), "Closed");
    if (closing == log.end()) return {};
    return {closing + 1, log.end()};
}

std::vector<std::string> FakeWindow::LogLines(const std::string& prefix) const {
    std::vector<std::string> lines;
    for (const std::string& line : log) {
        // True only for a match at position 0. "Show" also finds "ShowReport" entries, while "Show
        // " with the space does not; an empty prefix returns the whole log.
        if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    }
    return lines;
}
