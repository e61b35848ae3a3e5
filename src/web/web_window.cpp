/*
 * Stands between the quiz logic and the page: Forward turns page events into calls on the form,
 * and the overrides turn the logic's requests into page calls. The logic measures in twips and the
 * page in CSS pixels, so lengths are converted both ways with the one dpi_ read at construction.
 * Calls that may suspend the logic end by laying the form out if the page was resized meanwhile.
 * What the start has to tell is kept until StartShown arrives.
 */
#include "web/web_window.h"

#include "play/form_design.h"
#include "play/form_layout.h"
#include "play/shortened_text.h"
#include "play/twips.h"
#include "quiz/excerpt.h"
#include "web/page_calls.h"

namespace {

// A text as the page shows it: within what a window shows, its NULs visible, CR LF as a line
// break (the page wraps long runs itself).
std::string ShownText(const std::string& text, ShownLength most) {
    // Shortening comes first, so the limit counts the text as given and not the marks put in for
    // its NULs.
    std::string shown = VisibleText(Shortened(text, most));
    std::string out;
    out.reserve(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Only a CR directly before an LF is dropped: "a\r\nb" becomes "a\nb", while a lone CR
        // stays. The length test keeps a CR at the very end from reading past the text.
        if (shown[i] == '\r' && i + 1 < shown.size() && shown[i + 1] == '\n') continue;
        out += shown[i];
    }
    return out;
}

}  // namespace

// The order matters: dpi_ is set before PlaceAtDesign converts with it, and OnLoad runs last, when
// the controls are in place and the members are set.
WebWindow::WebWindow(const std::string& quizFolder, RandomSource& random)
    : dpi_(page::Dpi()), form_(std::make_unique<MainForm>(*this, random, quizFolder)) {
    page::SetCaption(kChoosingCaption);
    PlaceAtDesign();
    page::Focus(Control::FileList);
    form_->OnLoad();
}

void WebWindow::PlaceAtDesign() {
    for (const Control control : kAllControls) {
        const DesignPlace place = DesignPlaceOf(control);
        // The answer box, the list and the button are never lower than their font needs.
        const bool fitting = control == Control::AnswerBox || control == Control::AnswerList ||
                             control == Control::OkButton;
        const int left = ToPixels(place.left), top = ToPixels(place.top);
        const int width = ToPixels(place.width), height = ToPixels(place.height);
        if (fitting)
            page::PlaceFitting(control, left, top, width, height);
        else
            page::Place(control, left, top, width, height);
        page::SetShown(control, place.shown);
    }
    // The button starts disabled and stays so until SetOkEnabled is called with true.
    page::SetOkEnabled(false);
}

void WebWindow::Forward(PageEvent event) {
    switch (event) {
        case PageEvent::FileClicked:
            form_->OnFileSelected();
            break;
        case PageEvent::FileDoubleClicked:
            form_->OnFileDoubleClicked();
            break;
        case PageEvent::OkClicked:
            form_->OnOk();
            break;
        case PageEvent::OpenQuizFiles:
            form_->OnOpenFolder();
            break;
        case PageEvent::StartShown:
            // The problem is told before the settings. Both are cleared only afterwards, as the
            // text is still needed for the call; a later StartShown then tells nothing.
            if (startProblem_) form_->OnStartProblem(*startProblem_);
            if (tellSettings_) form_->OnTellSettings();
            startProblem_.reset();
            tellSettings_ = false;
            break;
    }
    LayOutIfAsked();
}

void WebWindow::LayOut() { LayOutForm(*this); }

// Asking clears the request, so several resizes during one wait lead to a single layout.
void WebWindow::LayOutIfAsked() {
    if (page::TakeLayoutRequest()) LayOut();
}

// A twip is 1/1440 inch: 1500 twips are 100 pixels at a dpi_ of 96 and 125 at 120. Pixels are
// whole, so a length converted there and back may differ a little.
int WebWindow::ToPixels(int twips) const { return TwipsToPixels(twips, dpi_); }
int WebWindow::ToTwips(int pixels) const { return PixelsToTwips(pixels, dpi_); }

void WebWindow::SetCaption(const std::string& caption) {
    page::SetCaption(ShownText(caption, kTitleShownLength));
}

void WebWindow::Show(Control control) { page::SetShown(control, true); }
void WebWindow::Hide(Control control) { page::SetShown(control, false); }
void WebWindow::SetFocus(Control control) { page::Focus(control); }

void WebWindow::SetLabelText(const std::string& text) {
    page::SetLabel(ShownText(text, kLabelShownLength));
}

// Passed on whole, unlike the label: AnswerText reads the same box back, so a shortened text would
// reach the logic as the answer.
void WebWindow::SetAnswerText(const std::string& text) { page::SetAnswer(text); }
std::string WebWindow::AnswerText() const { return page::Answer(); }
void WebWindow::ClearChoices() { page::ClearChoices(); }

// The list shows a long line shortened, and its NULs visibly; the pick is judged on the whole line.
void WebWindow::AddChoice(const std::string& text) {
    page::AddChoice(ShownText(text, kTitleShownLength), text);
}

std::string WebWindow::SelectedChoice() const { return page::SelectedChoice(); }

void WebWindow::SetFileNames(const std::vector<std::string>& names) { page::SetFileNames(names); }
std::string WebWindow::SelectedFileName() const { return page::SelectedFileName(); }
void WebWindow::SelectFileName(const std::string& name) { page::SelectFileName(name); }
void WebWindow::SetOkEnabled(bool enabled) { page::SetOkEnabled(enabled); }

// The browser gives no folder of its own: the student opens quiz files (or a folder of them),
// which the page copies into a folder of its memory.
std::optional<std::string> WebWindow::ChooseFolder(const std::string&) {
    std::optional<std::string> folder = page::ChooseQuizFiles();
    LayOutIfAsked();
    return folder;
}

void WebWindow::SetBusyPointer(bool busy) { page::SetBusy(busy); }
void WebWindow::Beep() { page::Beep(); }

bool WebWindow::ShowMessage(const std::string& text, const std::string& title, MessageIcon icon) {
    page::ShowMessage(ShownText(text, kBoxShownLength), ShownText(title, kTitleShownLength), icon);
    LayOutIfAsked();
    return true;
}

bool WebWindow::ShowReport(const std::string& text, const std::string& title) {
    // Both limits are one above the text's own size, 301 for a report of 300 bytes, so the report
    // is not cut as a message may be.
    page::ShowReport(ShownText(text, {text.size() + 1, text.size() + 1}),
                     ShownText(title, kTitleShownLength));
    LayOutIfAsked();
    return true;
}

bool WebWindow::ProcessPendingEvents() {
    page::LetTheBrowserRun();
    LayOutIfAsked();
    return true;
}

void WebWindow::SetOuterWidth(int twips) { page::SetClientWidth(ToPixels(twips)); }
void WebWindow::SetOuterHeight(int twips) { page::SetClientHeight(ToPixels(twips)); }
int WebWindow::ClientWidth() const { return ToTwips(page::ClientWidth()); }
int WebWindow::ClientHeight() const { return ToTwips(page::ClientHeight()); }

void WebWindow::Move(Control control, int left, int top, std::optional<int> width,
                     std::optional<int> height) {
    // A missing size is sent as -1, which the page takes as "leave it". A given one is therefore
    // held at 0 or more: -30 twips at 96 dpi is -2 pixels, and unclamped it would keep the old
    // width instead of shrinking to nothing.
    page::Place(control, ToPixels(left), ToPixels(top), width ? std::max(0, ToPixels(*width)) : -1,
                height ? std::max(0, ToPixels(*height)) : -1);
}

int WebWindow::Left(Control control) const { return ToTwips(page::Left(control)); }
int WebWindow::Top(Control control) const { return ToTwips(page::Top(control)); }
int WebWindow::Width(Control control) const { return ToTwips(page::Width(control)); }
int WebWindow::Height(Control control) const { return ToTwips(page::Height(control)); }

void WebWindow::PickFile(const std::string& name) {
    page::SelectFileName(name);
    page::Focus(Control::FileList);
}

// The page is already on screen, so only the layout is left to do.
void WebWindow::ShowOnScreen() { LayOut(); }

// Only kept here; Forward hands it to the form on StartShown. A second call replaces the first
// problem.
void WebWindow::TellAtStart(const std::string& problem, const std::string& path) {
    startProblem_ = WithPathShortened(problem, path);
}

void WebWindow::TellSettingsAtStart() { tellSettings_ = true; }
