#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "play/quiz_loader.h"
#include "play/quiz_player.h"
#include "play/quiz_state.h"
#include "play/random_source.h"
#include "play/result_recorder.h"
#include "play/results_page_showing.h"
#include "play/shortened_text.h"
#include "play/wall_clock.h"
#include "play/window_operations.h"
#include "results/roster.h"

// What the window says while it asks for the student's name, and the box for a name left empty.
inline const std::string kNamePrompt = "名前を入力してください";
inline const std::string kEmptyNameNotice = "名前が入っていません。名前を入力してください。";
// The titles of the boxes that tell of a quiz file made or checked from the file list's menu.
inline const std::string kMakeQuizTitle = "問題ファイルを作る";
inline const std::string kCheckQuizTitle = "問題ファイルを確かめる";
// The most of a quiz file's report a message box is given; a longer one goes to a scrolling view.
inline constexpr ShownLength kReportBoxLength{1'500, 25};
// With a class list: the number is typed in the answer box, or, after OK on an empty box, the
// name is picked from the answer list (the two share a place in the window, so one at a time).
inline const std::string kNumberPrompt =
    "出席番号を入力してください（何も入れずに OK を押すと、名前の一覧から選べます）";
inline const std::string kPickNamePrompt =
    "一覧から名前を選んでください（選ばずに OK を押すと、出席番号の入力に戻ります）";
std::string NotOnRosterNotice(const std::string& number);
std::string SeveralOnRosterNotice(const std::string& number);
// A line of the answer list that offers `student`.
std::string RosterLine(const RosterEntry& student);

// The logic behind the quiz window: it holds the quiz state and answers the window's events,
// reaching the window only through WindowOperations. The window forwards its events here, one at
// a time. In the window's design they are Form_Load (OnLoad), File1_Click (OnFileSelected),
// File1_DblClick (OnFileDoubleClicked) and OKButton_Click (OnOk); the window lays itself out on
// resize (LayOutForm) and ends the program when it is closed, which needs nothing from here.
// OnOpenFolder (Ctrl+O and the file list's menu), OnMakeQuizFile, OnCheckQuizFile,
// OnShowResultsSummary and OnShowAbout (the file list's menu) are the window's own additions.
//
// Each event decides on the form's phase alone (FormPhase, in the quiz state). One event at a
// time: while an event is being handled (a message box is open, a file loads and the window runs
// its event pump, the folder chooser is open), the phase is one of those that last only within an
// event, and any further event is dropped, however it reached the window (a screen reader or UI
// automation can press OK through a modal box). Without this an OK pressed in the score box would
// judge the closing record.
class MainForm {
public:
    // `programFolder` is the folder whose quiz files are listed; `clock` times the quizzes that
    // are recorded.
    MainForm(WindowOperations& window, RandomSource& random, std::string programFolder,
             WallClock& clock = SystemWallClock());

    void OnLoad();
    void OnFileSelected();
    void OnFileDoubleClicked();
    // Run by the OK button and by Enter: loads and starts the selected quiz while choosing (after
    // asking the student's name, when the settings want it and none was given yet), takes the
    // name while it is asked, judges the answer during a quiz.
    void OnOk();
    // While a quiz file is chosen: asks for another folder and lists it as the folder given at
    // start would be, with no file picked. Nothing at any other time.
    void OnOpenFolder();
    // While a quiz file is chosen: asks for a spreadsheet, GIFT or Moodle XML file, makes a quiz
    // file of it in the listed folder, lists the folder again with the new file picked, and tells
    // what was made. Nothing at any other time.
    void OnMakeQuizFile();
    // While a quiz file is chosen and one is picked: the checker's report on it. Nothing at any
    // other time.
    void OnCheckQuizFile();
    // Whether OnCheckQuizFile has a file to check now, for the window's menu.
    bool CanCheckQuizFile() const;
    // While a quiz file is chosen and the listed folder's settings name a results folder: the
    // summary of that folder made into a page in `pageFolder` and opened in the system's browser.
    // Nothing at any other time.
    void OnShowResultsSummary();
    // Whether OnShowResultsSummary has a results folder to sum up now, for the window's menu.
    bool CanShowResultsSummary() const;
    // Where the pages of the summary are made: the user's temporary folder unless a test says.
    void SetPageFolder(std::filesystem::path folder) { pageFolder_ = std::move(folder); }
    // The about box (バージョン情報), from the window's menu; at any time, since it changes
    // nothing.
    void OnShowAbout();
    // Tells in a stop box why the path given at start cannot be used. Shown by the window once it
    // is on screen, as an event of its own, so that nothing else runs while the box is open.
    void OnStartProblem(const std::string& message);
    // Tells in a warning box what could not be used in the settings file of the folder listed at
    // load, if anything. Shown by the window once it is on screen, as the start problem is.
    void OnTellSettings();

    const QuizState& State() const { return state_; }

private:
    // Makes `folder` the quiz folder, lists its quiz files and reads its settings file; returns
    // what the warning box is to say of the settings file ("" for nothing).
    std::string ListFolder(const std::string& folder);
    // False when the window was closed from the box.
    [[nodiscard]] bool TellSettings(const std::string& warning);
    // Runs one event's handling, given the phase the event found, unless another event is being
    // handled.
    template <typename Handling>
    void HandleEvent(Handling handling);
    void Ok(FormPhase phase);
    void OpenFolder(FormPhase phase);
    void MakeQuizFile(FormPhase phase);
    bool HasFileToCheck(FormPhase phase) const;
    void CheckQuizFile(FormPhase phase);
    bool HasResultsToSumUp(FormPhase phase) const;
    void ShowResultsSummary(FormPhase phase);
    // Starts the picked quiz, or first asks who is at the computer when the settings want it.
    void StartOrAskName();
    // Asks for the student's name in the window's own label and answer box.
    void AskName();
    // Shows the prompt over an empty answer box, with OK, for the name or number to be typed.
    void AskInTheAnswerBox(const std::string& prompt);
    // Takes the name typed, or refuses an empty one and asks again.
    void TakeName();
    // With a class list: the number typed, or the name picked.
    void AskNumber();
    void TakeNumber();
    void AskPick();
    void TakePick();
    void TakeStudent(const RosterEntry& student);
    // Reads the class list the settings name, if any, and forgets the student picked from the
    // list before unless it is the same list; returns what the warning box is to say of it (""
    // for nothing).
    std::string ReadRosterOf(const SettingsReadResult& settings);
    std::string ReadRosterFrom(const SettingsReadResult& settings);
    void StartSelectedQuiz();

    WindowOperations& window_;
    WallClock& clock_;
    std::string programFolder_;
    std::filesystem::path pageFolder_;
    QuizState state_;
    QuizLoader loader_;
    ResultRecorder recorder_;
    QuizPlayer player_;
    // From the settings: the name is asked before every quiz (a shared computer).
    bool askEveryQuiz_ = false;
    // The class list of the folder's settings; none where names are typed.
    std::optional<Roster> roster_;
    // Where roster_ was read from, its dots resolved; empty without one.
    std::filesystem::path rosterPath_;
    // The settings warning of the folder listed at load, until the window is on screen.
    std::string settingsWarningAtLoad_;
};
