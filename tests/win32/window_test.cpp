// The real window, played from outside through window messages.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "box_place.h"
#include "burimora_version.h"
#include "control_texts.h"
#include "driven_window.h"
#include "driver_settings.h"
#include "play/form_design.h"
#include "screen_capture.h"
#include "support/whole_quizzes.h"

namespace {

// A line break as the table writes it: the boxes' texts hold CR LF or LF alike, and both show
// as one line break.
std::string WithLineFeeds(std::string text) {
    // Erasing the CR puts the LF at `at`, and the search goes on from there: "a\r\nb" is found at
    // 1 and becomes "a\nb", with no further match. An LF standing alone is left as it is.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    return text;
}

// Three questions typed, two picked from a list.
const Quiz kCapitals{"世界の首都",
                     {{"フランスの首都は？", 10, {"パリ"}},
                      {"日本の首都は？", 20, {"東京", "大阪", "京都"}},
                      {"Capital of Italy?", 5, {"Rome"}},
                      {"イギリスの首都は？", 10, {"ロンドン", "マンチェスター"}},
                      {"ドイツの首都は？", 5, {"ベルリン"}}}};

// IsWindowVisible looks at the parents too, so a control counts as hidden while the quiz window
// itself is hidden.
bool IsShown(HWND control) { return IsWindowVisible(control) != FALSE; }

// Gives the control's outer rectangle in its parent's client coordinates. MapWindowPoints takes
// the RECT as two points, top left and bottom right, which is why the count is 2.
RECT ClientPlace(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The base's driving, with the playing of whole quizzes and the checks made on the way.
class QuizWindowTest : public DrivenWindowTest {
protected:
    // What has the focus, for messages.
    std::string FocusName() {
        // The focus belongs to another process, where GetFocus would not see it, so the program's
        // thread is asked. The result serves failure messages alone.
        HWND focus = program_->Focus();
        if (!focus) return "nothing";
        GUITHREADINFO info{};
        // GetGUIThreadInfo fails unless cbSize is filled in first.
        info.cbSize = sizeof info;
        GetGUIThreadInfo(program_->ThreadId(), &info);
        return ClassName(focus) + " \"" + WindowText(focus) + "\" (active: " +
               (info.hwndActive == Window() ? "the window" : ClassName(info.hwndActive)) + ")";
    }

    // Presses Enter where the focus is.
    void PressEnter() { program_->PressKey(program_->Focus(), VK_RETURN); }

    // Waits for the program's box, checks that it holds the window disabled, and answers it.
    SeenBox AnswerNextBox() {
        // WaitForBox has read the title and text while the box was open, so they can still be
        // returned after the box has gone. The base has a method of this name too; calls from this
        // class and the ones derived from it come here, with the added checks.
        const OpenBox open = program_->WaitForBox();
        EXPECT_NE(open.window, nullptr) << "no message box opened";
        // An empty SeenBox makes the caller's comparison fail, and the test goes on without
        // touching a window that is not there.
        if (!open.window) return {};
        EXPECT_EQ(GetWindow(open.window, GW_OWNER), Window()) << "the box is not the window's";
        EXPECT_FALSE(IsWindowEnabled(Window())) << "the window takes input while its box is open";
        EXPECT_TRUE(program_->AnswerBox(open)) << "the box did not close on OK";
        return {open.title, open.text};
    }

    // The caption and the focus change in the other process, so both are waited for; the
    // visibility checks after them then see the window as it has settled.
    void ExpectChoosing() {
        EXPECT_TRUE(WaitUntil([&] { return WindowText(Window()) == kChoosingCaption; }))
            << "caption: " << WindowText(Window());
        EXPECT_TRUE(WaitUntil([&] { return program_->Focus() == FileList(); }))
            << "the file list does not have the focus";
        EXPECT_TRUE(IsShown(FileList()));
        EXPECT_FALSE(IsShown(AnswerBox()));
        EXPECT_FALSE(IsShown(AnswerList()));
    }

    // Sends the answer as `pressing` says: Enter where the focus is, or a click on OK.
    void Press(Pressing pressing) {
        // Enter goes to whatever has the focus at that moment. TypeAnswer and PickAnswer therefore
        // wait for the focus before Play comes here.
        if (pressing == Pressing::Enter)
            PressEnter();
        else
            program_->Click(OkButton());
    }

    // For a question without choices: the box must be shown and the list hidden. The box must also
    // be empty before typing, or the new characters would join what the last question left there.
    void TypeAnswer(const WholeQuizStep& step) {
        EXPECT_TRUE(IsShown(AnswerBox()));
        EXPECT_FALSE(IsShown(AnswerList()));
        EXPECT_TRUE(WaitUntil([&] { return program_->Focus() == AnswerBox(); }))
            << "the focus is on " << FocusName();
        EXPECT_EQ(WindowText(AnswerBox()), "") << "the last answer was left in the box";
        program_->Type(AnswerBox(), step.answer);
    }

    // For a question with choices: the list must be shown with nothing picked in it, and must
    // offer the step's choices in whatever order. The answer is then picked by its text, since its
    // row is not known beforehand.
    void PickAnswer(const WholeQuizStep& step) {
        EXPECT_TRUE(IsShown(AnswerList()));
        EXPECT_FALSE(IsShown(AnswerBox()));
        EXPECT_TRUE(WaitUntil([&] { return program_->Focus() == AnswerList(); }))
            << "the focus is on " << FocusName();
        EXPECT_EQ(SendMessageW(AnswerList(), CB_GETCURSEL, 0, 0), CB_ERR)
            << "an answer is picked before the student picks one";
        // Shuffled by the program's own random source: the same lines in an order of its own.
        std::vector<std::string> offered = ListedChoices(AnswerList());
        // A copy, because the step is const and sorting works in place; with both sides sorted,
        // the comparison ignores the shuffle but still notices a missing or doubled choice.
        std::vector<std::string> choices = step.choices;
        std::sort(offered.begin(), offered.end());
        std::sort(choices.begin(), choices.end());
        EXPECT_EQ(offered, choices);
        // Starting at -1 searches the whole list for a row with exactly this text. If there were
        // none, CB_ERR handed on to CB_SETCURSEL would leave the list with nothing picked.
        const auto row = SendMessageW(AnswerList(), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                      reinterpret_cast<LPARAM>(Widen(step.answer).c_str()));
        // CB_SETCURSEL sends the program no CBN_SELCHANGE, so the pick has to be found in the list
        // itself when the answer is sent.
        SendMessageW(AnswerList(), CB_SETCURSEL, row, 0);
    }

    // Waits until the label shows one of the quiz's questions other than `previous`.
    const WholeQuizStep* NextStep(const WholeQuiz& quiz, const std::string& previous) {
        // Matches on the label's text instead of counting, so the questions may come in any order.
        // Two questions in a row with the same label would not be told apart: the second would
        // look like `previous` until the wait ran out. The result is nullptr when no step of the
        // quiz showed up in time, and otherwise points into `quiz`, which must outlive it.
        const WholeQuizStep* shown = nullptr;
        WaitUntil([&] {
            const std::string label = WindowText(Label());
            // Just after a box closes, the label may still hold the question already answered.
            if (label == previous) return false;
            for (const WholeQuizStep& step : quiz.steps)
                if (step.question == label) shown = &step;
            return shown != nullptr;
        });
        return shown;
    }

    // Plays the whole quiz from the file list as its table row says, and checks every box
    // against the row, in order.
    void Play(const WholeQuiz& quiz) {
        // Starts from the file list and ends there, so it can be called again at once for a second
        // round. Each round goes through a wait for the question, the answer, and the box that
        // judges it.
        PickFile(quiz.file);
        Press(quiz.pressing);
        std::vector<SeenBox> expected, seen;
        std::string previous;
        // `asked` only counts the rounds; which step is played is decided by the label that shows.
        for (std::size_t asked = 0; asked < quiz.steps.size(); ++asked) {
            const WholeQuizStep* step = NextStep(quiz, previous);
            ASSERT_NE(step, nullptr) << "no further question; label: " << WindowText(Label());
            EXPECT_EQ(WindowText(Window()), quiz.title);
            previous = step->question;
            if (step->choices.empty())
                TypeAnswer(*step);
            else
                PickAnswer(*step);
            Press(quiz.pressing);
            // The expected box is taken from the step just found, so both lists grow in the order
            // the program asked, whatever that was.
            expected.push_back({quiz.title, step->box});
            seen.push_back(AnswerNextBox());
        }
        // One more box follows the last answer: the score, under the application's title and not
        // the quiz's.
        expected.push_back({kApplicationTitle, quiz.report});
        seen.push_back(AnswerNextBox());
        // Only the seen texts are changed: the table has LF, while the program's score report has
        // CR LF.
        for (SeenBox& box : seen) box.text = WithLineFeeds(box.text);
        EXPECT_EQ(seen, expected);
        ExpectChoosing();
    }
};

// Whole quizzes -----------------------------------------------------------------------------

class WholeQuizTest : public QuizWindowTest, public testing::WithParamInterface<WholeQuiz> {};

// The table the Qt window's tests play too.
TEST_P(WholeQuizTest, EveryBoxSaysWhatItShouldAndTheListComesBack) {
    // The lines go into the file as the table gives them, so a row can also hold lines that Write
    // would not make from a Quiz.
    folder_.WriteLines(GetParam().file, GetParam().lines);
    Start();
    Play(GetParam());
    // The next round of the same quiz starts afresh.
    Play(GetParam());
}

// One test for each row of the table, named after the row; the names must therefore be unique and
// fit for a test name.
INSTANTIATE_TEST_SUITE_P(Table, WholeQuizTest, testing::ValuesIn(kWholeQuizzes),
                         [](const testing::TestParamInfo<WholeQuiz>& info) {
                             return std::string(info.param.name);
                         });

// Start-up ----------------------------------------------------------------------------------

TEST_F(QuizWindowTest, ListsTheQuizFilesOfTheFolderGivenAndWaitsForAPick) {
    // The files are written out of order, one with an upper-case extension and one with an
    // extension that is no quiz's. The list must come out sorted, with b.QZ in it and notes.txt
    // left out.
    folder_.Write("b.QZ", kCapitals);
    folder_.Write("a.tst", kCapitals);
    folder_.Write("日本の地理.tst", kCapitals);
    folder_.Write("notes.txt", kCapitals);
    Start();
    EXPECT_EQ(ListedFiles(FileList()),
              (std::vector<std::string>{"a.tst", "b.QZ", "日本の地理.tst"}));
    EXPECT_EQ(WindowText(Window()), kChoosingCaption);
    // LB_ERR means that no row is picked, and as long as that is so OK stays disabled.
    EXPECT_EQ(SendMessageW(FileList(), LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_FALSE(IsWindowEnabled(OkButton()));
    EXPECT_EQ(WindowText(OkButton()), "OK");
    EXPECT_TRUE(GetWindowLongW(OkButton(), GWL_STYLE) & BS_DEFPUSHBUTTON);
    EXPECT_TRUE(WaitUntil([&] { return program_->Focus() == FileList(); }));
    // Enter with nothing picked does nothing: the window waits for a pick.
    PressEnter();
    PickFile("日本の地理.tst");
    EXPECT_EQ(program_->BoxNow(), nullptr);
}

TEST_F(QuizWindowTest, StartsWithTheQuizFileGivenPickedAndEnterStartsIt) {
    folder_.Write("a.tst", kCapitals);
    const auto file = folder_.Write("世界の首都.tst", kCapitals);
    // The argument is a file here, not a folder: the program lists the files of its folder and
    // picks that one.
    Start(std::vector<std::wstring>{file.wstring()});
    const auto row = SendMessageW(FileList(), LB_GETCURSEL, 0, 0);
    // Stops here without a pick, since LB_ERR turned into an index would make at() throw.
    ASSERT_NE(row, LB_ERR) << "no file is picked";
    EXPECT_EQ(ListedFiles(FileList()).at(static_cast<std::size_t>(row)), "世界の首都.tst");
    EXPECT_TRUE(IsWindowEnabled(OkButton()));
    EXPECT_TRUE(WaitUntil([&] { return program_->Focus() == FileList(); }));
    // The pick made at the start is enough: one Enter in the list opens the quiz, without a click
    // first.
    PressEnter();
    EXPECT_TRUE(WaitUntil([&] { return WindowText(Window()) == kCapitals.title; }));
}

// A double-click starts the file it is on; one on the empty space below the files starts nothing,
// even with a file picked.
TEST_F(QuizWindowTest, ADoubleClickOnAFileStartsItAndOneBelowTheFilesDoesNot) {
    folder_.Write("a.tst", kCapitals);
    Start();
    PickFile("a.tst");
    RECT item{}, list{};
    // The one file is row 0. Its rectangle and the list's client rectangle are in the same
    // coordinates, so the two can be compared directly.
    SendMessageW(FileList(), LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
    GetClientRect(FileList(), &list);
    // `at` is in the list's client coordinates, as the messages' lParam wants it. Posted messages
    // do not move the cursor, so it is set to the same place in screen coordinates, for code that
    // asks where the cursor is.
    auto doubleClick = [&](POINT at) {
        POINT onScreen = at;
        ClientToScreen(FileList(), &onScreen);
        SetCursorPos(onScreen.x, onScreen.y);
        const LPARAM where = MAKELPARAM(at.x, at.y);
        // This is the order Windows itself sends for a double-click. The second press has to be
        // given as WM_LBUTTONDBLCLK, since posted presses are not joined into one. MK_LBUTTON says
        // the button is down, so the two releases carry 0.
        for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
            PostMessageW(FileList(), message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, where);
    };
    // Halfway between the bottom of the only row and the bottom of the list: with a row ending at
    // 16 and a list 80 high, y is 48, where there is no file. This needs a list taller than its
    // one row.
    doubleClick({(item.left + item.right) / 2, (list.bottom + item.bottom) / 2});
    // Queued behind the clicks: once Tab has moved the focus, the clicks have been handled.
    program_->PressKey(FileList(), VK_TAB);
    ASSERT_TRUE(WaitUntil([&] { return program_->Focus() == OkButton(); }));
    EXPECT_EQ(WindowText(Window()), kChoosingCaption) << "a double-click on no file started one";
    EXPECT_EQ(program_->BoxNow(), nullptr);

    // The same clicks in the middle of the row, so that the place alone makes the difference.
    doubleClick({(item.left + item.right) / 2, (item.top + item.bottom) / 2});
    EXPECT_TRUE(WaitUntil([&] { return WindowText(Window()) == kCapitals.title; }))
        << "a double-click on the file did not start it";
}

TEST_F(QuizWindowTest, TellsOfAPathThatIsNotThereAndListsTheProgramsFolder) {
    // The folder exists but no such file was written to it, so it is the file that is missing.
    const std::wstring missing = (folder_.Path() / L"ない.tst").wstring();
    Start(std::vector<std::wstring>{missing});
    EXPECT_EQ(
        AnswerNextBox(),
        (SeenBox{kApplicationTitle, "「" + Narrow(missing) +
                                        "」が見つかりません。\r\n\r\nプログラムのフォルダーにある"
                                        "問題を表示します。"}));
    // What lies beside the program is not fixed by this test, so the expected list is read from
    // that folder when the test runs.
    std::vector<std::string> beside;
    for (const auto& entry :
         std::filesystem::directory_iterator(DriverSettings().program.parent_path())) {
        const std::string name = Narrow(entry.path().filename().wstring());
        const std::string lower = [&] {
            std::string l = name;
            // tolower is undefined for negative values other than EOF, and the bytes of Japanese
            // names are negative where char is signed; hence the cast to unsigned char.
            for (char& c : l) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
            return l;
        }();
        if (lower.ends_with(".tst") || lower.ends_with(".qz")) beside.push_back(name);
    }
    std::vector<std::string> listed = ListedFiles(FileList());
    // Both are sorted, as the directory gives its entries in no set order. This test compares
    // which files are listed, not their order.
    std::sort(beside.begin(), beside.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, beside);
    ExpectChoosing();
}

// One command line and what it must give. `onError` says which stream carries the text, and the
// other must then stay empty; `begins` is only the start of that text, so what follows it is not
// checked.
struct OutputCase {
    const char* name;
    std::vector<std::wstring> args;
    DWORD exitCode;
    bool onError;
    std::string begins;
};

// GoogleTest finds this by its name and prints the case with it; without it, a failure would show
// the struct's raw bytes.
void PrintTo(const OutputCase& c, std::ostream* out) { *out << c.name; }

// Takes no driven window as its base, since these runs end without one.
class CommandLineTest : public testing::TestWithParam<OutputCase> {};

TEST_P(CommandLineTest, AnswersOnItsStandardStreamsWithoutAWindow) {
    const OutputCase& c = GetParam();
    const ProgramOutput run = RunForOutput(DriverSettings().program, c.args);
    EXPECT_EQ(run.exitCode, c.exitCode);
    const std::string& text = c.onError ? run.error : run.output;
    // Comparing the cut-off start shows both texts when they differ. substr stops at the end of a
    // shorter text, so too little output fails here without throwing.
    EXPECT_EQ(text.substr(0, c.begins.size()), c.begins) << text;
    EXPECT_EQ((c.onError ? run.output : run.error), "");
}

// Answers that were asked for go to the output with exit code 0; an unknown option goes to the
// error stream with 2, its message first and the usage after it.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineTest,
    testing::Values(
        OutputCase{"Version",
                   {L"--version"},
                   0,
                   false,
                   std::string("burimora ") + kBurimoraVersion + "\n"},
        OutputCase{"Help", {L"--help"}, 0, false, "使い方: burimora [フォルダー | 問題ファイル]\n"},
        OutputCase{"UnknownOption",
                   {L"--nonsense"},
                   2,
                   true,
                   "burimora: 知らないオプションです: --nonsense\n使い方: burimora"}),
    [](const testing::TestParamInfo<OutputCase>& info) { return std::string(info.param.name); });

// Quiz files that need care --------------------------------------------------------------------

TEST_F(QuizWindowTest, RefusesABrokenFileAndComesBackToTheList) {
    folder_.WriteLines("壊れた.tst", {"壊れた問題", "7,10", "問題", "答え", "[END]"});
    Start();
    PickFile("壊れた.tst");
    PressEnter();
    EXPECT_EQ(AnswerNextBox(),
              (SeenBox{kApplicationTitle,
                       "問題ファイル「壊れた.tst」を読み込めません。\r\n\r\n2 行目："
                       "解答の行数が「7」になっています。解答は 5 行までです。"}));
    ExpectChoosing();
    // The refused file stays picked, so OK is still enabled.
    EXPECT_TRUE(IsWindowEnabled(OkButton()));
    EXPECT_EQ(program_->BoxNow(), nullptr);
}

TEST_F(QuizWindowTest, AQuizWithAnEmptyTitleHasAnEmptyCaptionAndBoxTitles) {
    // The first line of the file is empty, and that line is the title. The step's empty list of
    // choices makes Play type the answer.
    const WholeQuiz untitled{"Untitled",
                             "untitled.tst",
                             {"", "1,10", "1 + 1 は？", "2", "[END]"},
                             "",
                             Pressing::Enter,
                             {{"1 + 1 は？(10点)", {}, "2", true, "正解です！"}},
                             "あなたの得点は、\nトータル：10点\n100点満点中：100点"};
    folder_.WriteLines(untitled.file, untitled.lines);
    Start();
    Play(untitled);
}

TEST_F(QuizWindowTest, AnAmpersandShowsAsWritten) {
    // The answer "and" is wrong on purpose: the box then has to name the right answer, so the
    // ampersand passes through the caption, the question label and a box.
    const WholeQuiz ampersand{
        "Ampersand",
        "amp.tst",
        {"Tom & Jerry", "1,5", "Tom & Jerry: the sign between?", "&", "[END]"},
        "Tom & Jerry",
        Pressing::ClickOnOk,
        {{"Tom & Jerry: the sign between?(5点)",
          {},
          "and",
          false,
          "残念！　正解は、\n\"&\"でした。"}},
        "あなたの得点は、\nトータル：0点\n100点満点中：0点"};
    folder_.WriteLines(ampersand.file, ampersand.lines);
    Start();
    // WindowText gives the label's text with its "&" whether or not the label draws it, so Play's
    // comparison cannot notice a swallowed one. The style has to be checked by itself.
    EXPECT_TRUE(GetWindowLongW(Label(), GWL_STYLE) & SS_NOPREFIX)
        << "the label would take \"&\" for a shortcut";
    Play(ampersand);
}

// Keyboard ----------------------------------------------------------------------------------------

TEST_F(QuizWindowTest, EnterInAnOpenAnswerListOnlyPicks) {
    // Several answers make the question a list instead of a box to type in; the first, これ, is the
    // right one.
    const Quiz listed{"一覧", {{"どれ？", 10, {"これ", "それ", "あれ"}}}};
    folder_.Write("list.tst", listed);
    Start();
    PickFile("list.tst");
    PressEnter();
    ASSERT_TRUE(WaitUntil([&] { return program_->Focus() == AnswerList(); }));
    SendMessageW(AnswerList(), CB_SHOWDROPDOWN, TRUE, 0);
    // CB_GETDROPPEDSTATE is nonzero while the list is open. The keys below must meet an open list,
    // or Enter would mean OK.
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(AnswerList(), CB_GETDROPPEDSTATE, 0, 0); }));
    // Which answer this reaches depends on the shuffle, so it is read back from the list further
    // down.
    program_->PressKey(AnswerList(), VK_DOWN);
    program_->PressKey(AnswerList(), VK_RETURN);
    // A box opened by the Enter would take the focus, which closes the list too; by the time the
    // list is closed, either has happened.
    ASSERT_TRUE(WaitUntil([&] { return !SendMessageW(AnswerList(), CB_GETDROPPEDSTATE, 0, 0); }));
    EXPECT_EQ(program_->BoxNow(), nullptr) << "Enter in the open list pressed OK";
    const auto picked = SendMessageW(AnswerList(), CB_GETCURSEL, 0, 0);
    EXPECT_NE(picked, CB_ERR) << "Enter in the open list did not pick";
    // In the closed list, Enter presses OK.
    const std::string pick = ListedChoices(AnswerList()).at(static_cast<std::size_t>(picked));
    PressEnter();
    // The picked answer may be the right one or not, so the expected box is chosen by it: これ is
    // praised, and the other two are told that これ was right.
    EXPECT_EQ(
        AnswerNextBox(),
        (SeenBox{"一覧", pick == "これ" ? "正解です！" : "残念！　正解は、\n\"これ\"でした。"}));
    EXPECT_EQ(AnswerNextBox().title, kApplicationTitle);
}

TEST_F(QuizWindowTest, TabGoesRoundTheShownControlsAndEscapeLeavesTheQuizAlone) {
    const Quiz typed{"タブ", {{"何？", 10, {"なに"}}}};
    folder_.Write("tab.tst", typed);
    Start();
    // A file must be picked before Tab is tried: without one OK is disabled, and Tab passes over a
    // disabled button.
    PickFile("tab.tst");
    ASSERT_TRUE(WaitUntil([&] { return program_->Focus() == FileList(); }));
    // Where Tab starts and where it must arrive. Each row starts where the one before it ended,
    // and the last ends where the first began, so the whole round is checked.
    const std::vector<std::pair<HWND, HWND>> choosing{{FileList(), OkButton()},
                                                      {OkButton(), FileList()}};
    for (const auto& [from, to] : choosing) {
        program_->PressKey(from, VK_TAB);
        EXPECT_TRUE(WaitUntil([&] { return program_->Focus() == to; }))
            << "Tab from " << ClassName(from) << " went to " << ClassName(program_->Focus());
    }
    // The round has brought the focus back to the file list, so this Enter starts the quiz.
    PressEnter();
    ASSERT_TRUE(WaitUntil([&] { return program_->Focus() == AnswerBox(); }));
    const std::vector<std::pair<HWND, HWND>> asking{{AnswerBox(), OkButton()},
                                                    {OkButton(), AnswerBox()}};
    for (const auto& [from, to] : asking) {
        program_->PressKey(from, VK_TAB);
        EXPECT_TRUE(WaitUntil([&] { return program_->Focus() == to; }))
            << "Tab from " << ClassName(from) << " went to " << ClassName(program_->Focus());
    }
    // Escape and the characters go through the same queue in this order. Once the text stands in
    // the box, Escape has been dealt with, and the window can be checked without a timed wait.
    program_->PressKey(AnswerBox(), VK_ESCAPE);
    program_->Type(AnswerBox(), "なに");
    ASSERT_TRUE(WaitUntil([&] { return WindowText(AnswerBox()) == "なに"; }));
    EXPECT_TRUE(IsWindowVisible(Window())) << "Escape closed the window";
    PressEnter();
    EXPECT_EQ(AnswerNextBox(), (SeenBox{"タブ", "正解です！"}));
    EXPECT_EQ(AnswerNextBox().title, kApplicationTitle);
}

// Closing ---------------------------------------------------------------------------------------

enum class ClosingMoment { InTheAnswerBox, InTheReport, BetweenQuestions, DuringTheLoad };

// A moment at which the window is told to close, with the name its test gets and a failure prints.
struct ClosingCase {
    const char* name;
    ClosingMoment moment;
};

void PrintTo(const ClosingCase& c, std::ostream* out) { *out << c.name; }

class ClosingTest : public QuizWindowTest, public testing::WithParamInterface<ClosingCase> {};

TEST_P(ClosingTest, EndsTheProgramAtOnce) {
    // A long file whose end is broken: if closing did not break the load off, its refusal box
    // would open and the program would not end.
    std::vector<std::string> lines{"長い問題"};
    for (int i = 0; i < 1000; ++i) {
        lines.insert(lines.end(), {"1,1", "問題" + std::to_string(i), "答え"});
    }
    lines.push_back("9,1");
    folder_.WriteLines("long.tst", lines);
    const Quiz one{"一問", {{"1 + 1 は？", 10, {"2"}}, {"2 + 2 は？", 10, {"4"}}}};
    folder_.Write("one.tst", one);
    Start();

    const ClosingMoment moment = GetParam().moment;
    if (moment == ClosingMoment::DuringTheLoad) {
        PickFile("long.tst");
        // Queued behind Enter: the load's event pump is the first to see it.
        PressEnter();
        PostMessageW(Window(), WM_CLOSE, 0, 0);
    } else {
        PickFile("one.tst");
        PressEnter();
        ASSERT_TRUE(WaitUntil([&] { return program_->Focus() == AnswerBox(); }));
        // For BetweenQuestions nothing is answered: the window is told to close while a question
        // waits and no box is open. The other moments go on until a box is open.
        if (moment != ClosingMoment::BetweenQuestions) {
            for (int i = 0; i < (moment == ClosingMoment::InTheReport ? 2 : 1); ++i) {
                const std::string label = WindowText(Label());
                ASSERT_TRUE(WaitUntil([&] { return program_->Focus() == AnswerBox(); }));
                // Either question may come first, so the answer follows the label: "2" for 1 + 1,
                // and "4" for the other.
                program_->Type(AnswerBox(), label.starts_with("1 + 1") ? "2" : "4");
                PressEnter();
                if (i == 0 && moment == ClosingMoment::InTheReport) {
                    AnswerNextBox();
                    continue;
                }
            }
            ASSERT_NE(program_->WaitForBox().window, nullptr);
        }
        // Sent to the quiz window and not to the box, although the box holds that window disabled:
        // disabling keeps out the mouse and the keyboard, not posted messages. Posting also
        // returns at once, without waiting for the program to deal with it.
        PostMessageW(Window(), WM_CLOSE, 0, 0);
    }
    // Starts at 1, so that the 0 expected below has to come from the program.
    DWORD exitCode = 1;
    ASSERT_TRUE(program_->WaitForExit(exitCode))
        << "the program did not end; box open: " << (program_->BoxNow() != nullptr);
    EXPECT_EQ(exitCode, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, ClosingTest,
    testing::Values(ClosingCase{"InTheAnswerBox", ClosingMoment::InTheAnswerBox},
                    ClosingCase{"InTheReport", ClosingMoment::InTheReport},
                    ClosingCase{"BetweenQuestions", ClosingMoment::BetweenQuestions},
                    ClosingCase{"DuringTheLoad", ClosingMoment::DuringTheLoad}),
    [](const testing::TestParamInfo<ClosingCase>& info) { return std::string(info.param.name); });

// Resources -------------------------------------------------------------------------------------

std::string VersionValue(const std::vector<char>& info, const wchar_t* name) {
    // Laid out as the version resource stores it, language before code page, since the resource's
    // bytes are read through this type.
    struct Translation {
        WORD language, codePage;
    };
    Translation* translations = nullptr;
    UINT size = 0;
    // VerQueryValueW gives a pointer into `info`, so nothing here is freed, and `info` must live
    // as long as the pointer is used. A block too short for one pair counts as having none. Only
    // the first pair is looked at.
    if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                        reinterpret_cast<void**>(&translations), &size) ||
        size < sizeof(Translation))
        return "";
    wchar_t path[128];
    swprintf(path, 128, L"\\StringFileInfo\\%04x%04x\\%ls", translations->language,
             translations->codePage, name);
    wchar_t* value = nullptr;
    // A name the resource does not hold gives an empty string, which then fails the comparison in
    // the test.
    if (!VerQueryValueW(info.data(), path, reinterpret_cast<void**>(&value), &size)) return "";
    return Narrow(value);
}

TEST(Resources, TheProgramFileCarriesItsVersionAndNames) {
    // The version is read from the file on disk, without starting the program.
    const std::wstring program = DriverSettings().program.wstring();
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), nullptr);
    ASSERT_GT(size, 0u) << "no version resource";
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, size, info.data()));
    EXPECT_EQ(VersionValue(info, L"ProductVersion"), kBurimoraVersion);
    EXPECT_EQ(VersionValue(info, L"FileVersion"), kBurimoraVersion);
    EXPECT_EQ(VersionValue(info, L"ProductName"), kApplicationTitle);
    EXPECT_EQ(VersionValue(info, L"OriginalFilename"), "burimora.exe");
}

TEST(Resources, TheIconComesAtEverySizeWindowsAsksFor) {
    // Mapped as data, so none of the program's code runs in the test's process and only its
    // resources can be read.
    HMODULE module = LoadLibraryExW(DriverSettings().program.c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr);
    for (int size : {16, 20, 24, 32, 40, 48, 64, 128, 256}) {
        // Without LR_SHARED the icon belongs to the caller, which is why DestroyIcon follows in
        // each round.
        HICON icon =
            static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0));
        EXPECT_NE(icon, nullptr) << size << " px";
        ICONINFO parts{};
        BITMAP color{};
        // GetIconInfo makes new copies of the two bitmaps, and the caller has to delete both.
        if (icon && GetIconInfo(icon, &parts)) {
            GetObjectW(parts.hbmColor, sizeof color, &color);
            // An image made for this size, not one scaled from another.
            EXPECT_EQ(color.bmWidth, size);
            DeleteObject(parts.hbmColor);
            DeleteObject(parts.hbmMask);
        }
        if (icon) DestroyIcon(icon);
    }
    FreeLibrary(module);
}

// Japanese ----------------------------------------------------------------------------------------

// The window's texts are drawn in the system's message font. Two different kanji drawn in it
// differ; a font without Japanese would draw both as the same empty box.
TEST(JapaneseText, TheMessageFontDrawsKanji) {
    NONCLIENTMETRICSW metrics{};
    // The call fails unless the structure's size is filled in first.
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0));
    HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    HDC screen = GetDC(nullptr);
    // Drawing goes to a bitmap in memory, so whatever is on the screen cannot get into the
    // picture.
    HDC memory = CreateCompatibleDC(screen);
    // Draws one character in black on white and returns its 48 × 48 = 2304 pixels row by row, so
    // two characters can be compared with ==.
    auto draw = [&](const wchar_t* text) {
        constexpr int kSize = 48;
        // Made to match the screen, not `memory`: a new memory DC holds a monochrome bitmap, and
        // one made to match it would be monochrome too.
        HBITMAP bitmap = CreateCompatibleBitmap(screen, kSize, kSize);
        HGDIOBJ previousBitmap = SelectObject(memory, bitmap);
        HGDIOBJ previousFont = SelectObject(memory, font);
        RECT all{0, 0, kSize, kSize};
        // A new bitmap's contents are not defined; without the fill, two pictures could differ by
        // leftovers alone.
        FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        TextOutW(memory, 4, 4, text, 1);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) pixels.push_back(GetPixel(memory, x, y));
        // The old objects go back first, because a bitmap cannot be deleted while it is selected
        // in a DC; the same holds for the font, deleted at the end.
        SelectObject(memory, previousFont);
        SelectObject(memory, previousBitmap);
        DeleteObject(bitmap);
        return pixels;
    };
    // The blank shows what an empty picture looks like, which tells "nothing drawn" apart from
    // "the same box drawn twice".
    const std::vector<COLORREF> question = draw(L"問"), title = draw(L"題"), blank = draw(L" ");
    EXPECT_NE(question, blank) << "the kanji draws as nothing";
    EXPECT_NE(question, title) << "different kanji draw alike: the font has no Japanese";
    // A DC that was created is deleted, one that was fetched with GetDC is released.
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
}

// Size and layout -------------------------------------------------------------------------------

// The design's sizes in pixels at the two DPIs the driver runs at (twips × dpi ÷ 1440, halves
// rounded up): client 4455 × 1470 twips, smallest outer size 4575 × 1875, margins 120.
struct DesignPixels {
    UINT dpi;
    // The client size is the area inside the frame, while the smallest size counts the frame in;
    // the test has to add the frame before it compares them.
    int clientWidth, clientHeight;
    int minWidth, minHeight;
    int margin;
};
// At 96 dpi, 4455 × 96 ÷ 1440 is exactly 297. At 144 dpi it is 445.5, which becomes 446, and the
// smallest height, 1875 twips, gives 187.5, which becomes 188. Another DPI needs a row of its own
// here.
constexpr DesignPixels kDesignPixels[] = {{96, 297, 98, 305, 125, 8},
                                          {144, 446, 147, 458, 188, 12}};

TEST_F(QuizWindowTest, FirstShowsAtItsDesignSizeWithinTheSmallestAndKeepsTheSmallest) {
    Start();
    const UINT dpi = GetDpiForWindow(Window());
    // An expected DPI of 0 means the driver was given none to insist on; whichever DPI the window
    // has must still be in the table.
    if (DriverSettings().expectedDpi != 0) {
        EXPECT_EQ(dpi, DriverSettings().expectedDpi);
    }
    const auto design = std::find_if(std::begin(kDesignPixels), std::end(kDesignPixels),
                                     [&](const DesignPixels& d) { return d.dpi == dpi; });
    // Without a row, `design` would point past the end of the table and could not be read.
    ASSERT_NE(design, std::end(kDesignPixels)) << "no sizes written for " << dpi << " dpi";
    RECT outer{}, client{};
    GetWindowRect(Window(), &outer);
    GetClientRect(Window(), &client);
    // The frame as the system draws it around this window.
    const int frameWidth = (outer.right - outer.left) - client.right;
    const int frameHeight = (outer.bottom - outer.top) - client.bottom;
    const int minWidth = design->minWidth, minHeight = design->minHeight;
    // The larger of two widths: the design's client width with the frame added, and the smallest
    // outer width. At 96 dpi a frame 16 wide gives 297 + 16 = 313, above 305; one 6 wide would
    // give 303, and 305 would hold.
    EXPECT_EQ(outer.right - outer.left, std::max(design->clientWidth + frameWidth, minWidth));
    EXPECT_EQ(outer.bottom - outer.top, std::max(design->clientHeight + frameHeight, minHeight));
    std::cout << "[ info     ] " << dpi << " dpi: client " << client.right << "x" << client.bottom
              << ", outer " << outer.right - outer.left << "x" << outer.bottom - outer.top << "\n";

    // OK in the bottom-left corner, the file list over the right-hand column.
    const int margin = design->margin;
    const RECT ok = ClientPlace(OkButton());
    const RECT list = ClientPlace(FileList());
    EXPECT_EQ(ok.left, margin);
    // One pixel either way is allowed where a place is worked out from several lengths, each
    // rounded by itself.
    EXPECT_NEAR(ok.bottom, client.bottom - margin, 1);
    EXPECT_NEAR(list.left, ok.right + margin, 1);
    EXPECT_NEAR(list.right, client.right - margin, 1);
    EXPECT_NEAR(list.bottom, client.bottom - margin, 1);

    // Made smaller than the smallest size, it keeps the smallest.
    SetWindowPos(Window(), nullptr, 0, 0, 50, 40, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Each look measures `outer` again, so the failure message shows the last size seen.
    EXPECT_TRUE(WaitUntil([&] {
        GetWindowRect(Window(), &outer);
        return outer.right - outer.left == minWidth && outer.bottom - outer.top == minHeight;
    })) << "outer "
        << outer.right - outer.left << "x" << outer.bottom - outer.top;
}

TEST_F(QuizWindowTest, ABoxNamingAVeryLongAnswerFitsOnTheScreen) {
    std::string longAnswer;
    // 48 KB of UTF-8: within the 64 KiB a line may hold.
    for (int i = 0; i < 4000; ++i) longAnswer += "長い答え";
    const Quiz quiz{"長い", {{"答えは？", 10, {longAnswer}}}};
    folder_.Write("long.tst", quiz);
    Start();
    PickFile("long.tst");
    PressEnter();
    ASSERT_TRUE(WaitUntil([&] { return program_->Focus() == AnswerBox(); }));
    // A wrong answer, because the box names the right one only then, and that is the text too long
    // for the screen.
    program_->Type(AnswerBox(), "短い");
    PressEnter();
    const OpenBox box = program_->WaitForBox();
    ASSERT_NE(box.window, nullptr);
    const BoxPlace place = PlaceOfBox(box.window);
    // A box the height of the whole answer could put its OK out of the mouse's reach; both the box
    // and its button must lie in the work area.
    EXPECT_TRUE(Within(place.box, place.workArea)) << "the box reaches off the screen";
    EXPECT_TRUE(Within(place.ok, place.workArea)) << "the box's OK is off the screen";
    // Shortened for the screen, the text still names the answer's start and its end.
    EXPECT_TRUE(box.text.starts_with("残念！　正解は、\n\"長い答え")) << box.text.substr(0, 60);
    EXPECT_TRUE(box.text.ends_with("長い答え\"でした。"));
    // The ellipsis marks where the middle was left out.
    EXPECT_NE(box.text.find("…"), std::string::npos);
    EXPECT_TRUE(program_->AnswerBox(box));
    EXPECT_EQ(AnswerNextBox().title, kApplicationTitle);
}

// Screenshots -----------------------------------------------------------------------------------

// Not a test of its own: with --screenshots=FOLDER, plays two short quizzes by keyboard and saves
// what the screen shows at each step, for the README.
TEST_F(QuizWindowTest, Screenshots) {
    if (DriverSettings().screenshots.empty()) GTEST_SKIP() << "no --screenshots folder given";
    // The example quizzes lie beside the program; copies of them fill the file list in the
    // pictures. A missing example makes copy_file throw, which fails the test.
    const std::filesystem::path beside = DriverSettings().program.parent_path();
    for (const char* example : {"english_words.tst", "world_capitals.tst"})
        std::filesystem::copy_file(beside / example, folder_.Path() / example);
    // The typed quiz asks twice for the same mountain, whatever the order.
    folder_.Write(
        "日本の地理.tst",
        {"日本の地理",
         {{"日本でいちばん高い山は？\\n（漢字で答えてください）", 10, {"富士山"}},
          {"静岡県と山梨県の境にある山は？\\n（漢字で答えてください）", 10, {"富士山"}}}});
    folder_.Write("漢字の読み方.qz",
                  {"漢字の読み方",
                   {{"「五月雨」の読み方は？", 10, {"さみだれ", "ごがつあめ", "さつきあめ"}}}});
    Start();
    // In the middle of the screen, where the boxes open.
    const int width = MulDiv(420, GetDpiForWindow(Window()), 96);
    const int height = MulDiv(170, GetDpiForWindow(Window()), 96);
    SetWindowPos(Window(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, SWP_NOZORDER);
    const std::string dpi = std::to_string(GetDpiForWindow(Window()));
    // Takes the quiz window, together with another window or a rectangle on the screen when one is
    // given, in one picture. The file is named for the step and the DPI, such as choosing-96.bmp,
    // so runs at different DPIs do not overwrite each other.
    auto shot = [&](const std::string& name, HWND extra = nullptr, const RECT* more = nullptr) {
        Sleep(500);  // for the window to be drawn: a picture, not a test, waits for it
        RECT area{};
        GetWindowRect(Window(), &area);
        RECT part{};
        if (extra && GetWindowRect(extra, &part)) UnionRect(&area, &area, &part);
        if (more) UnionRect(&area, &area, more);
        // A border of 10 pixels all round, cut off where it would pass the screen's left or top
        // edge.
        InflateRect(&area, 10, 10);
        area.left = std::max(area.left, 0L);
        area.top = std::max(area.top, 0L);
        EXPECT_TRUE(
            SaveScreenArea(area, DriverSettings().screenshots / (name + "-" + dpi + ".bmp")));
    };
    // A failed ASSERT leaves only this lambda: the missed focus is recorded, and the playing goes
    // on.
    auto waitFocus = [&](HWND control) {
        ASSERT_TRUE(WaitUntil([&] { return program_->Focus() == control; }));
    };

    PickFile("日本の地理.tst");
    shot("choosing");
    PressEnter();
    waitFocus(AnswerBox());
    program_->Type(AnswerBox(), "富士山");
    PressEnter();
    AnswerNextBox();
    waitFocus(AnswerBox());
    // Wrong for both questions, so the next box is the one for a wrong answer, whichever question
    // is showing.
    program_->Type(AnswerBox(), "浅間山");
    shot("typed-question");
    PressEnter();
    // The box is kept open for its picture, so it is answered by hand here and not through
    // AnswerNextBox.
    OpenBox box = program_->WaitForBox();
    shot("wrong-answer", box.window);
    program_->AnswerBox(box);
    box = program_->WaitForBox();
    shot("report", box.window);
    program_->AnswerBox(box);
    ExpectChoosing();
    PickFile("漢字の読み方.qz");
    PressEnter();
    waitFocus(AnswerList());
    SendMessageW(AnswerList(), CB_SHOWDROPDOWN, TRUE, 0);
    program_->PressKey(AnswerList(), VK_DOWN);
    RECT dropped{};
    // The open list reaches outside the control's own rectangle, so its place is asked for, in
    // screen coordinates, and added to the picture.
    SendMessageW(AnswerList(), CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    shot("list-question", nullptr, &dropped);
}

}  // namespace
