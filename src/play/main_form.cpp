#include "play/main_form.h"

#include <string_view>
#include <utility>
#include <vector>

#include "check/import_command.h"
#include "check/quiz_check.h"
#include "play/about_text.h"
#include "play/form_design.h"
#include "play/results_page_showing.h"
#include "quiz/excerpt.h"
#include "quiz/native_path.h"
#include "quiz/quiz_folder.h"
#include "quiz/settings_warning.h"
#include "results/result_file_name.h"

namespace {

// Spaces of either width and tabs only: no name at all.
bool IsBlankName(std::string_view name) {
    while (!name.empty()) {
        if (name.front() == ' ' || name.front() == '\t') {
            name.remove_prefix(1);
        } else if (name.substr(0, 3) == "\u3000") {
            name.remove_prefix(3);
        } else {
            return false;
        }
    }
    return true;
}

std::string FileNameOf(const std::string& path) {
    return Utf8FromPath(PathFromUtf8(path).filename());
}

std::string WithSkipped(std::string text, const FolderImport& made) {
    if (made.skippedTexts.empty()) return text;
    text += "\n\n取り込めなかった行や問題:";
    for (const std::string& skipped : made.skippedTexts) text += "\n" + skipped;
    return text;
}

std::string MadeText(const FolderImport& made) {
    std::string text =
        "「" + made.madeFile + "」を作りました（" + std::to_string(made.questionCount) + " 問）。";
    text = WithSkipped(std::move(text), made);
    if (!made.noteText.empty()) text += "\n\n注意: " + made.noteText;
    return text;
}

std::string NotMadeText(const std::string& source, const FolderImport& made) {
    return WithSkipped(
        "「" + FileNameOf(source) + "」から問題ファイルを作れませんでした。\n" + made.failureText,
        made);
}

std::string CleanReportText(const std::string& name, int questionCount) {
    return "「" + name + "」: 問題は見つかりませんでした（" + std::to_string(questionCount) +
           " 問）。";
}

}  // namespace

// What was typed is quoted short: the answer box takes far more than a box can show.
std::string NotOnRosterNotice(const std::string& number) {
    return "出席番号「" + Excerpt(number, 40) +
           "」は名簿にありません。出席番号を確かめて、もう一度入力してください。";
}

std::string SeveralOnRosterNotice(const std::string& number) {
    return "出席番号「" + number + "」の生徒が名簿に何人かいます。一覧から名前を選んでください。";
}

std::string RosterLine(const RosterEntry& student) {
    std::string line = student.number.empty() ? student.name : student.number + " " + student.name;
    if (!student.className.empty()) line += "（" + student.className + "）";
    return line;
}

MainForm::MainForm(WindowOperations& window, RandomSource& random, std::string programFolder,
                   WallClock& clock)
    : window_(window),
      clock_(clock),
      programFolder_(std::move(programFolder)),
      loader_(state_, window, random),
      recorder_(clock),
      player_(state_, window, random, recorder_) {}

// A handling that moves the form on enters the phase it rests in as its last step; one that does
// not (a box shown, a name refused) leaves the form in the phase it found, also when it throws.
template <typename Handling>
void MainForm::HandleEvent(Handling handling) {
    const FormPhase found = state_.Phase();
    if (IsWithinAnEvent(found)) return;
    state_.EnterPhase(FormPhase::Handling);
    struct Done {
        QuizState& state;
        FormPhase found;
        ~Done() {
            if (state.Phase() == FormPhase::Handling) state.EnterPhase(found);
        }
    } done{state_, found};
    handling(found);
}

void MainForm::OnLoad() {
    HandleEvent([this](FormPhase) {
        settingsWarningAtLoad_ = ListFolder(programFolder_);
        state_.EnterPhase(FormPhase::Choosing);
    });
}

void MainForm::OnOpenFolder() {
    HandleEvent([this](FormPhase phase) { OpenFolder(phase); });
}

void MainForm::OpenFolder(FormPhase phase) {
    if (phase != FormPhase::Choosing) return;
    const std::optional<std::string> folder = window_.ChooseFolder(state_.QuizFolder);
    if (!folder) return;
    if (!TellSettings(ListFolder(*folder))) return;
    // As at start: no file is picked, so there is nothing for OK to start.
    window_.SetOkEnabled(false);
    window_.SetFocus(Control::FileList);
}

void MainForm::OnMakeQuizFile() {
    HandleEvent([this](FormPhase phase) { MakeQuizFile(phase); });
}

void MainForm::MakeQuizFile(FormPhase phase) {
    if (phase != FormPhase::Choosing) return;
    const std::optional<std::string> source = window_.ChooseQuizSource(state_.QuizFolder);
    if (!source) return;
    window_.SetBusyPointer(true);
    const FolderImport made = ImportIntoFolder(*source, state_.QuizFolder);
    window_.SetBusyPointer(false);
    if (made.madeFile.empty()) {
        static_cast<void>(
            window_.ShowMessage(NotMadeText(*source, made), kMakeQuizTitle, MessageIcon::Stop));
        return;
    }
    const std::string warning = ListFolder(state_.QuizFolder);
    // As a click on the new file would have it: picked, and OK ready to start it.
    window_.SelectFileName(made.madeFile);
    window_.SetOkEnabled(window_.SelectedFileName() == made.madeFile);
    window_.SetFocus(Control::FileList);
    if (!window_.ShowMessage(MadeText(made), kMakeQuizTitle, MessageIcon::Information)) return;
    static_cast<void>(TellSettings(warning));
}

void MainForm::OnCheckQuizFile() {
    HandleEvent([this](FormPhase phase) { CheckQuizFile(phase); });
}

bool MainForm::CanCheckQuizFile() const { return HasFileToCheck(state_.Phase()); }

bool MainForm::HasFileToCheck(FormPhase phase) const {
    return phase == FormPhase::Choosing && !window_.SelectedFileName().empty();
}

void MainForm::CheckQuizFile(FormPhase phase) {
    if (!HasFileToCheck(phase)) return;
    const std::string name = window_.SelectedFileName();
    window_.SetBusyPointer(true);
    const QuizFileReport report = ReportOnQuizFile(state_.QuizFolder + name, name);
    window_.SetBusyPointer(false);
    if (report.clean) {
        static_cast<void>(window_.ShowMessage(CleanReportText(name, report.questionCount),
                                              kCheckQuizTitle, MessageIcon::Information));
        return;
    }
    if (Shortened(report.text, kReportBoxLength) == report.text) {
        static_cast<void>(
            window_.ShowMessage(report.text, kCheckQuizTitle, MessageIcon::Exclamation));
        return;
    }
    static_cast<void>(window_.ShowReport(report.text, kCheckQuizTitle));
}

void MainForm::OnShowResultsSummary() {
    HandleEvent([this](FormPhase phase) { ShowResultsSummary(phase); });
}

bool MainForm::CanShowResultsSummary() const { return HasResultsToSumUp(state_.Phase()); }

bool MainForm::HasResultsToSumUp(FormPhase phase) const {
    return phase == FormPhase::Choosing && !state_.ResultsFolder.empty();
}

void MainForm::ShowResultsSummary(FormPhase phase) {
    if (!HasResultsToSumUp(phase)) return;
    static_cast<void>(ShowResultsPage(window_, state_.ResultsFolder, roster_ ? &*roster_ : nullptr,
                                      pageFolder_, clock_.Now()));
}

std::string MainForm::ListFolder(const std::string& folder) {
    state_.QuizFolder = AddBackslash(folder);
    window_.SetFileNames(ListQuizFiles(state_.QuizFolder));
    // Read afresh with every listing, so that a teacher's change counts once the folder is
    // opened again.
    const SettingsFileChoice settingsFile = FindSettingsFile(state_.QuizFolder);
    const SettingsReadResult settings =
        ReadSettingsFile(PathFromUtf8(state_.QuizFolder + settingsFile.name));
    state_.Practice = settings.practice;
    state_.ResultsFolder = ResultsFolderPath(state_.QuizFolder, settings.results.folder);
    state_.AskName = settings.results.askName;
    askEveryQuiz_ = settings.results.askEveryQuiz;
    const std::string rosterWarning = ReadRosterOf(settings);
    // A class list asks who is at the computer, as ask_name = yes does, unless every quiz asks.
    if (roster_) state_.AskName = true;
    std::string warning = SettingsWarningText(settings, settingsFile);
    if (rosterWarning.empty()) return warning;
    if (warning.empty()) warning = "設定ファイル「" + settingsFile.name + "」を使います。\r\n";
    return warning + "\r\n" + rosterWarning;
}

// A student is kept only while the list they were picked from is in force: the same file, and
// the same students in it. Another folder's list, or this one saved over with another class, may
// give their number (and even their name) to someone else; a copy of the list elsewhere costs
// the student no more than being asked again.
std::string MainForm::ReadRosterOf(const SettingsReadResult& settings) {
    const std::optional<Roster> before = std::exchange(roster_, std::nullopt);
    const std::filesystem::path pathBefore = std::exchange(rosterPath_, {});
    std::string warning = ReadRosterFrom(settings);
    if (!roster_ || rosterPath_ != pathBefore || roster_ != before) recorder_.ForgetRosterStudent();
    return warning;
}

// Read only where results are recorded: elsewhere nobody is asked who they are.
std::string MainForm::ReadRosterFrom(const SettingsReadResult& settings) {
    if (settings.results.roster.empty() || state_.ResultsFolder.empty()) return "";
    const std::filesystem::path path =
        PathFromUtf8(ResultsFolderPath(state_.QuizFolder, settings.results.roster));
    RosterReadResult read = ReadRosterFile(path);
    if (read.roster) {
        roster_ = std::move(read.roster);
        rosterPath_ = path.lexically_normal();
        return "";
    }
    return "名簿「" + settings.results.roster + "」を使えません：" + read.problem +
           "\r\n名簿なしで、名前を入力してもらって記録します。";
}

bool MainForm::TellSettings(const std::string& warning) {
    if (warning.empty()) return true;
    return window_.ShowMessage(warning, kApplicationTitle, MessageIcon::Exclamation);
}

// Nothing follows these boxes, so a window closed from one needs no care.
void MainForm::OnTellSettings() {
    HandleEvent([this](FormPhase) {
        static_cast<void>(TellSettings(std::exchange(settingsWarningAtLoad_, {})));
    });
}

void MainForm::OnShowAbout() {
    HandleEvent([this](FormPhase) {
        static_cast<void>(window_.ShowMessage(AboutText(), kAboutTitle, MessageIcon::Information));
    });
}

// The settings warning follows in the same event, so that it is not asked for while this box is
// open, when it would be dropped with every other event.
void MainForm::OnStartProblem(const std::string& message) {
    HandleEvent([&](FormPhase) {
        if (!window_.ShowMessage(message, kApplicationTitle, MessageIcon::Stop)) return;
        static_cast<void>(TellSettings(std::exchange(settingsWarningAtLoad_, {})));
    });
}

void MainForm::OnFileSelected() {
    HandleEvent([this](FormPhase) { window_.SetOkEnabled(true); });
}

// Runs even while OK is disabled: the click before a double-click has picked the file.
void MainForm::OnFileDoubleClicked() {
    HandleEvent([this](FormPhase phase) { Ok(phase); });
}

void MainForm::OnOk() {
    HandleEvent([this](FormPhase phase) { Ok(phase); });
}

void MainForm::Ok(FormPhase phase) {
    switch (phase) {
        case FormPhase::Choosing:
            return StartOrAskName();
        case FormPhase::TypingName:
            return TakeName();
        case FormPhase::TypingNumber:
            return TakeNumber();
        case FormPhase::PickingName:
            return TakePick();
        case FormPhase::Asking:
            return player_.CheckAnswer();
        case FormPhase::Retrying:
            return player_.CheckRetryAnswer();
        case FormPhase::Loading:
        case FormPhase::Closing:
        case FormPhase::Handling:
            return;  // HandleEvent drops the event before it gets here
    }
}

void MainForm::StartOrAskName() {
    // A name is asked only where it is recorded; once given it stays for the session, also in
    // another folder, unless the folder wants it asked before every quiz (a student of a class
    // list only while that list is in force: see ReadRosterOf). Where a class list is used, a
    // name typed without one does not count.
    const bool known = roster_ ? recorder_.HasRosterStudent() : recorder_.HasStudentName();
    if (state_.AskName && !state_.ResultsFolder.empty() && (askEveryQuiz_ || !known)) {
        return AskName();
    }
    StartSelectedQuiz();
}

void MainForm::AskName() {
    if (roster_) return AskNumber();
    AskInTheAnswerBox(kNamePrompt);
    state_.EnterPhase(FormPhase::TypingName);
}

void MainForm::AskInTheAnswerBox(const std::string& prompt) {
    window_.Hide(Control::FileList);
    window_.SetCaption(kApplicationTitle);
    // The answer box takes the label's text as its name for a screen reader.
    window_.SetLabelText(prompt);
    window_.SetAnswerText("");
    window_.Show(Control::AnswerBox);
    window_.SetOkEnabled(true);
    window_.SetFocus(Control::AnswerBox);
}

void MainForm::TakeName() {
    std::string name = window_.AnswerText();
    if (IsBlankName(name)) {
        if (!window_.ShowMessage(kEmptyNameNotice, kApplicationTitle, MessageIcon::Exclamation))
            return;
        window_.SetFocus(Control::AnswerBox);
        return;
    }
    recorder_.SetStudentName(std::move(name));
    window_.Hide(Control::AnswerBox);
    StartSelectedQuiz();
}

void MainForm::AskNumber() {
    // Back from the list of names, which shares the answer box's place.
    window_.Hide(Control::AnswerList);
    AskInTheAnswerBox(kNumberPrompt);
    state_.EnterPhase(FormPhase::TypingNumber);
}

// Full-width digits and blanks are forgiven, as they are in a typed name.
void MainForm::TakeNumber() {
    const std::string typed = window_.AnswerText();
    const std::string number = EvenedName(typed);
    if (number.empty()) return AskPick();
    const std::vector<const RosterEntry*> found = roster_->WithNumber(number);
    if (found.size() == 1) return TakeStudent(*found.front());
    const bool several = found.size() > 1;
    if (!window_.ShowMessage(several ? SeveralOnRosterNotice(number) : NotOnRosterNotice(typed),
                             kApplicationTitle, MessageIcon::Exclamation))
        return;
    if (several) return AskPick();
    window_.SetAnswerText("");
    window_.SetFocus(Control::AnswerBox);
}

void MainForm::AskPick() {
    window_.Hide(Control::AnswerBox);
    window_.SetLabelText(kPickNamePrompt);
    window_.ClearChoices();
    for (const RosterEntry& student : roster_->entries) window_.AddChoice(RosterLine(student));
    window_.Show(Control::AnswerList);
    window_.SetFocus(Control::AnswerList);
    state_.EnterPhase(FormPhase::PickingName);
}

// Nothing picked goes back to the number: the list offers no one else to refuse.
void MainForm::TakePick() {
    const std::string picked = window_.SelectedChoice();
    for (const RosterEntry& student : roster_->entries) {
        if (RosterLine(student) == picked) return TakeStudent(student);
    }
    AskNumber();
}

void MainForm::TakeStudent(const RosterEntry& student) {
    recorder_.SetRosterStudent(student);
    window_.Hide(Control::AnswerBox);
    window_.Hide(Control::AnswerList);
    StartSelectedQuiz();
}

void MainForm::StartSelectedQuiz() {
    state_.EnterPhase(FormPhase::Loading);
    // A file that cannot be read has already been reported and the window is back to choosing;
    // a window closed during the load wants nothing more done.
    if (!loader_.LoadQuiz()) return;
    player_.StartQuiz();
}
