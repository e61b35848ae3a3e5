/*
 * Plays whole quizzes through the form with a fake window: a test writes a quiz file, chooses it,
 * presses OK and then answers by typing or picking. A press of OK judges the answer and puts up
 * the next question; after the last one the closing record appears, the score box follows and the
 * window returns to choosing a file. The scores and the question table live in the form's state,
 * which outlasts a quiz, so some tests play two in a row and look for what is carried over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "support/form_fixture.h"
#include "support/quiz_files.h"

namespace {

using Log = std::vector<std::string>;

// OK stays enabled from the end of the load, behind the report too, and so into choosing.
const std::string kReportStart = "MessageBox Information [ブリモラ] あなたの得点は、\r\n";
const Log kBackToChoosing = {"Hide AnswerBox", "Hide AnswerList", "Show FileList",
                             "SetFocus FileList", "SetCaption 問題を選んでください"};

// Concatenates the parts in order, so that an expected log can reuse the runs of lines that recur.
Log Joined(std::initializer_list<Log> parts) {
    Log all;
    for (const Log& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Plays a user at the quiz window: picks files, presses OK, types or picks answers. The log and
// the boxes hold only what the last press did.
class QuizPlayTest : public FormFixture {
protected:
    QuizPlayTest() { form->OnLoad(); }

    // Writes the quiz file, clicks it and presses OK.
    void StartQuiz(const std::string& name, const std::string& bytes) {
        folder.Write(name, bytes);
        Choose(name);
        PressOk();
    }

    // Clearing comes before OnOk, because the load, the boxes and the next question all happen
    // inside that call. As an override it also serves the fixture's Type and Pick.
    void PressOk() override {
        window.log.clear();
        window.boxes.clear();
        form->OnOk();
    }
};

// The first number of a pair counts the answers, the second is the points. One answer is typed
// into the box; several are offered as a list, the first in the file being the right one.
const std::string kCapitals = QuizLines({"Capitals",                                    //
                                         "1,2", "Capital of France?", "Paris",          //
                                         "2,3", "Capital of Japan?", "Tokyo", "Osaka",  //
                                         "1,4", "Capital of Italy?", "Rome",            //
                                         "[end]"});

TEST_F(QuizPlayTest, WholeQuizFromOkToTheFileList) {
    // Dealing the order takes 0.0, 0.0, 0.5: [1,2,3] -> [2,1,3] -> [2,3,1]. Shuffling the two
    // answers of question 2 takes 0.0, 0.0: the second step swaps slots 2 and 1.
    random = FixedRandom{{0.0, 0.0, 0.5, 0.0, 0.0}};
    StartQuiz("capitals.tst", kCapitals);
    EXPECT_EQ(window.log,
              (Log{"Hide FileList", "DisableOK", "SetLabelText ファイルを読み込んでいます・・・・",
                   "BusyPointer", "ProcessPendingEvents", "ProcessPendingEvents",
                   "ProcessPendingEvents", "EnableOK", "NormalPointer", "SetCaption Capitals",
                   "SetLabelText Capital of Japan?(3点)", "Hide AnswerBox", "Hide AnswerList",
                   "ClearChoices", "AddChoice Osaka", "AddChoice Tokyo", "Show AnswerList",
                   "SetFocus AnswerList"}));
    EXPECT_EQ(window.SelectedChoice(), "");
    // The list shows the shuffled slots; the correct answer stays in slot 0.
    EXPECT_EQ(State().Questions[2].Choices[0], "Tokyo");
    EXPECT_EQ(State().Questions[2].Choices[1], "Osaka");

    // Expected for each typed question: the box is emptied before it is shown.
    const Log textBox = {"Hide AnswerBox", "Hide AnswerList", "SetAnswerText ", "Show AnswerBox",
                         "SetFocus AnswerBox"};
    Pick("Tokyo");
    EXPECT_EQ(window.log, Joined({{"MessageBox Exclamation [Capitals] 正解です！",
                                   "SetLabelText Capital of Italy?(4点)"},
                                  textBox}));
    Type("Rome");
    EXPECT_EQ(window.log, Joined({{"MessageBox Exclamation [Capitals] 正解です！",
                                   "SetLabelText Capital of France?(2点)"},
                                  textBox}));
    EXPECT_EQ(window.answerText, "") << "the previous answer is gone";
    // One letter short of Paris, so question 1 is lost: 3 + 4 = 7 of 9 points, and 700 / 9 = 77.7
    // is cut to 77.
    Type("Pari");
    // The closing record lies in a slot no quiz used before: its list is empty.
    EXPECT_EQ(window.log,
              Joined({{"MessageBox Stop [Capitals] 残念！　正解は、\n\"Paris\"でした。",
                       "SetLabelText 最高得点(9点)", "Hide AnswerBox", "Hide AnswerList",
                       "ClearChoices", "Show AnswerList", "SetFocus AnswerList",
                       kReportStart + "トータル：7点\r\n100点満点中：77点"},
                      kBackToChoosing}));
    ASSERT_EQ(window.boxes.size(), 2u);
    EXPECT_EQ(window.boxes[1].title, "ブリモラ");
    EXPECT_EQ(window.boxes[1].icon, MessageIcon::Information);
    EXPECT_EQ(window.boxes[1].text, "あなたの得点は、\r\nトータル：7点\r\n100点満点中：77点");

    // Three draws deal the order and two shuffle the answers of question 2; questions with one
    // answer draw none.
    EXPECT_EQ(random.draws, 5);
    EXPECT_FALSE(State().InQuiz);
    EXPECT_EQ(State().Score, 7);
    EXPECT_EQ(State().PossibleScore, 9);
    EXPECT_EQ(window.caption, "問題を選んでください");
    EXPECT_EQ(window.focus, Control::FileList);
    EXPECT_TRUE(window.IsVisible(Control::FileList));
    EXPECT_FALSE(window.IsVisible(Control::AnswerBox));
    EXPECT_FALSE(window.IsVisible(Control::AnswerList));
    EXPECT_TRUE(window.okEnabled);
}

// OK is enabled from the end of the load until the next load: behind every box of a quiz, the
// score box included, and behind the boxes that a teacher's settings add after it.
TEST_F(QuizPlayTest, OkStaysEnabledBehindEveryBox) {
    struct BoxesCase {
        const char* name;
        std::string settings;
        std::size_t boxes;
    };
    // Pari and Osaka miss, Rome is right: three answer boxes and the score make 4. With
    // retry_missed come the notice, two boxes for Paris and Tokyo and the closing box, 4 + 4 = 8.
    // An unsaved record adds one warning, 4 + 1 = 5.
    const BoxesCase cases[] = {
        {"without settings", "", 4},
        // Two missed, the box that says so, both right, the box that says all are.
        {"missed asked again", Cp932("[practice]\r\nretry_missed = yes\r\n"), 8},
        // A file where the results folder should be: the record cannot be saved.
        {"record not saved", Cp932("[results]\r\nfolder = r\r\n"), 5},
    };
    folder.Write("r", "a file");
    for (const BoxesCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Settings of the previous round must not linger. In the first round there is no such
        // file, and remove then just returns false.
        std::filesystem::remove(folder.Path() / "burimora.ini");
        if (!c.settings.empty()) folder.Write("burimora.ini", c.settings);
        form->OnLoad();
        std::size_t boxes = 0;
        std::vector<std::string> greyBehind;
        // Counts for itself, since PressOk empties window.boxes at every press. It also catches
        // the state of OK while the box is open, which can no longer be seen once the press
        // returns.
        window.onMessageBox = [&](const FakeWindow::Box& box) {
            ++boxes;
            if (!window.okEnabled) greyBehind.push_back(box.text);
        };
        StartQuiz("capitals.tst", kCapitals);
        // Only the retry round needs the last two answers; otherwise the quiz ends after three.
        for (const char* answer : {"Pari", "Osaka", "Rome", "Paris", "Tokyo"}) {
            if (!State().InQuiz) break;
            if (window.IsVisible(Control::AnswerList)) {
                Pick(answer);
            } else {
                Type(answer);
            }
        }
        EXPECT_FALSE(State().InQuiz);
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(greyBehind, std::vector<std::string>{});
        EXPECT_TRUE(window.okEnabled);
    }
}

TEST_F(QuizPlayTest, SecondQuizStartsFromZeroedCounters) {
    // All three are answered right, so the first quiz leaves 9 points behind.
    StartQuiz("capitals.tst", kCapitals);
    Type("Paris");
    Pick("Tokyo");
    Type("Rome");
    ASSERT_FALSE(State().InQuiz);
    ASSERT_EQ(State().Score, 9);

    StartQuiz("rivers.tst", QuizLines({"Rivers", "1,4", "Longest river?", "Nile", "1,6",
                                       "Longest river in Japan?", "信濃川", "[end]"}));
    EXPECT_EQ(State().CurrentNumber, 1);
    EXPECT_EQ(State().Score, 0);
    // The question on screen is worth 4, yet the possible score is still 0: its points count only
    // once it is answered.
    EXPECT_EQ(State().PossibleScore, 0);
    EXPECT_EQ(window.caption, "Rivers");
    EXPECT_EQ(window.labelText, "Longest river?(4点)");
    Type("Nile");
    Type("信濃川");
    ASSERT_EQ(window.boxes.size(), 2u);
    EXPECT_EQ(window.boxes[0].text, "正解です！");
    EXPECT_EQ(window.boxes[0].title, "Rivers");
    EXPECT_EQ(window.boxes[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(window.boxes[1].text, "あなたの得点は、\r\nトータル：10点\r\n100点満点中：100点");
    EXPECT_FALSE(State().InQuiz);
}

TEST_F(QuizPlayTest, LabelShowsExpandedTextAndPointsAfterOneBeep) {
    struct LabelCase {
        std::string written;
        std::string points;
        std::string label;
        int beeps;
    };
    // \n becomes a line break and \a vanishes from the text, three of them still sounding one
    // beep. A doubled backslash stands for one, so \\a leaves the text \a and no beep. The last
    // case takes the lowest 16-bit number.
    const LabelCase cases[] = {
        {"Capital?", "10", "Capital?(10点)", 0},
        {R"(two\nlines)", "1", "two\r\nlines(1点)", 0},
        {R"(\aring\a twice\a)", "0", "ring twice(0点)", 1},
        {R"(lose \\a)", "-5", R"(lose \a(-5点))", 0},
        {R"(\a負け)", "-32768", "負け(-32768点)", 1},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.written);
        // PressOk clears the log and the boxes but not this counter.
        window.beeps = 0;
        StartQuiz("label.tst", QuizLines({"Labels", "1," + c.points, c.written, "A", "[end]"}));
        EXPECT_EQ(window.beeps, c.beeps);
        const Log shown = window.LogLines("SetLabelText " + c.label);
        ASSERT_EQ(shown.size(), 1u);
        // The beep sounds as the question appears, before the label changes.
        const auto label = std::find(window.log.begin(), window.log.end(), shown[0]);
        // The log begins with the load, so there is a line before the label. It must be Beep
        // exactly when one is expected.
        EXPECT_EQ(*std::prev(label) == "Beep", c.beeps == 1);
        // The record keeps its text as written.
        EXPECT_EQ(State().Questions[1].QuestionText, c.written);
        Type("A");
    }
}

TEST_F(QuizPlayTest, ListIsOfferedWithoutSelectionAndNoPickIsTheEmptyAnswer) {
    window.selectedChoice = 1;  // left over from an earlier list
    StartQuiz("japan.tst",
              QuizLines({"Japan", "3,5", "Capital of Japan?", "Tokyo", "Osaka", "Kyoto", "[end]"}));
    EXPECT_EQ(window.choices, (Log{"Tokyo", "Osaka", "Kyoto"}));
    EXPECT_EQ(window.SelectedChoice(), "");
    EXPECT_EQ(window.focus, Control::AnswerList);

    // Nothing is picked: the answer is empty and judged wrong, and the 5 points still count as
    // possible, which gives 0 of 100.
    PressOk();
    ASSERT_EQ(window.boxes.size(), 2u);
    EXPECT_EQ(window.boxes[0].text, "残念！　正解は、\n\"Tokyo\"でした。");
    EXPECT_EQ(window.boxes[0].title, "Japan");
    EXPECT_EQ(window.boxes[0].icon, MessageIcon::Stop);
    EXPECT_EQ(window.boxes[1].text, "あなたの得点は、\r\nトータル：0点\r\n100点満点中：0点");
}

TEST_F(QuizPlayTest, TypedAnswerMustMatchExactly) {
    struct TypedCase {
        std::string typed;
        bool right;
    };
    // An extra space, another case or full-width letters make the answer wrong: nothing is trimmed
    // or folded.
    const TypedCase cases[] = {
        {"Paris", true},  {"Paris ", false},     {" Paris", false}, {"paris", false},
        {"PARIS", false}, {"Ｐａｒｉｓ", false}, {"", false},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE("[" + c.typed + "]");
        StartQuiz("france.tst",
                  QuizLines({"France", "1,2", "Capital of France?", "Paris", "[end]"}));
        Type(c.typed);
        ASSERT_EQ(window.boxes.size(), 2u);
        EXPECT_EQ(window.boxes[0].text,
                  c.right ? "正解です！" : "残念！　正解は、\n\"Paris\"でした。");
        EXPECT_EQ(State().Score, c.right ? 2 : 0);
        EXPECT_EQ(State().PossibleScore, 2);
    }
}

TEST_F(QuizPlayTest, ClosingRecordShowsTheListAnEarlierLongerQuizLeftInItsSlot) {
    // Q3 puts X, Y and Z into record 3. The short quiz has two questions, so its closing record is
    // record 3 too, and loading it leaves the old choices there.
    StartQuiz("long.tst", QuizLines({"Long", "1,1", "Q1", "A", "1,1", "Q2", "A", "3,1", "Q3", "X",
                                     "Y", "Z", "[end]"}));
    Type("A");
    Type("A");
    Pick("X");
    ASSERT_FALSE(State().InQuiz);

    StartQuiz("short.tst", QuizLines({"Short", "1,4", "R1", "B", "1,6", "R2", "B", "[end]"}));
    Type("B");
    Type("B");
    EXPECT_EQ(window.log,
              Joined({{"MessageBox Exclamation [Short] 正解です！", "SetLabelText 最高得点(10点)",
                       "Hide AnswerBox", "Hide AnswerList", "ClearChoices", "AddChoice X",
                       "AddChoice Y", "AddChoice Z", "Show AnswerList", "SetFocus AnswerList",
                       kReportStart + "トータル：10点\r\n100点満点中：100点"},
                      kBackToChoosing}));
}

TEST_F(QuizPlayTest, QuizWithoutQuestionsGoesStraightToTheReport) {
    StartQuiz("empty.tst", QuizLines({"Empty", "[end]"}));
    // One press does it all: the closing record is the first record, so the report follows at
    // once. No question is read, hence no ProcessPendingEvents.
    EXPECT_EQ(
        window.log,
        Joined(
            {{"Hide FileList", "DisableOK", "SetLabelText ファイルを読み込んでいます・・・・",
              "BusyPointer", "EnableOK", "NormalPointer", "SetCaption Empty",
              "SetLabelText 最高得点(0点)", "Hide AnswerBox", "Hide AnswerList", "ClearChoices",
              "Show AnswerList", "SetFocus AnswerList",
              kReportStart + "トータル：0点\r\n100点満点中：計算できません（配点の合計が0点です）"},
             kBackToChoosing}));
    EXPECT_FALSE(State().InQuiz);
}

TEST_F(QuizPlayTest, ReportHoldsForLargeNegativeAndZeroPointQuizzes) {
    struct ReportCase {
        std::string name;
        std::vector<std::string> points;   // one typed question per entry, answer "A"
        std::vector<std::string> answers;  // typed in file order
        std::string lastLines;
    };
    // The percentage is score * 100 / total, rounded down. 400 * 100 = 40000 no longer fits 16
    // bits, so the product needs a wider type. 30000 of 32767 is 91.55, giving 91; -5 of 10 is
    // -50; -1 of 3 is -33.3, giving -34 where C++ integer division would give -33. A total of 0,
    // from zero points or from 5 - 5, allows no percentage.
    const ReportCase cases[] = {
        {"above 327",
         {"200", "200", "100"},
         {"A", "A", "B"},
         "トータル：400点\r\n100点満点中：80点"},
        {"full range", {"30000", "2767"}, {"A", "B"}, "トータル：30000点\r\n100点満点中：91点"},
        {"negative", {"15", "-5"}, {"B", "A"}, "トータル：-5点\r\n100点満点中：-50点"},
        {"negative floored", {"4", "-1"}, {"B", "A"}, "トータル：-1点\r\n100点満点中：-34点"},
        {"all worth 0",
         {"0"},
         {"A"},
         "トータル：0点\r\n100点満点中：計算できません（配点の合計が0点です）"},
        {"points cancel out",
         {"5", "-5"},
         {"A", "B"},
         "トータル：5点\r\n100点満点中：計算できません（配点の合計が0点です）"},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file = "Scores\r\n";
        // Each question has one answer, so Type can answer them all.
        for (const std::string& points : c.points) file += "1," + points + "\r\nQ\r\nA\r\n";
        StartQuiz("scores.tst", file + "[end]\r\n");
        for (const std::string& answer : c.answers) Type(answer);
        // Stops the test if no box came, as back() on an empty vector is undefined. The score box
        // is the last one of the final press.
        ASSERT_FALSE(window.boxes.empty());
        EXPECT_EQ(window.boxes.back().text, "あなたの得点は、\r\n" + c.lastLines);
        EXPECT_EQ(window.boxes.back().icon, MessageIcon::Information);
        EXPECT_FALSE(State().InQuiz);
    }
}

}  // namespace
