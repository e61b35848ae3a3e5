// retry_missed = yes in the folder's settings file: after the score box, the questions missed are
// asked again, round after round, until every one has been answered right.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "play/quiz_player.h"
#include "quiz/answer_box.h"
#include "support/form_fixture.h"
#include "support/quiz_files.h"

namespace {

using Log = std::vector<std::string>;
using namespace std::string_literals;

const std::string kRetrySettings = Cp932("[practice]\r\nretry_missed = yes\r\n");

// Two typed questions and one from a list, asked in file order with the random source below.
const std::string kQuiz = QuizLines({"Capitals",                                    //
                                     "1,2", "Capital of France?", "Paris",          //
                                     "2,3", "Capital of Japan?", "Tokyo", "Osaka",  //
                                     "1,4", "Capital of Italy?", "Rome",            //
                                     "[end]"});

const Log kBackToChoosing = {"Hide AnswerBox", "Hide AnswerList", "Show FileList",
                             "SetFocus FileList", "SetCaption 問題を選んでください"};

class RetryMissedTest : public FormFixture {
protected:
    void Start(bool withSettings, const std::string& quiz = kQuiz,
               const std::string& settings = kRetrySettings) {
        if (withSettings) folder.Write("burimora.ini", settings);
        folder.Write("capitals.tst", quiz);
        form->OnLoad();
        Choose("capitals.tst");
        window.log.clear();
        form->OnOk();
    }

    // The boxes as "icon text", the labels shown as "label text", in order.
    Log Shown() const {
        Log shown;
        for (const std::string& line : window.log) {
            if (line.rfind("MessageBox ", 0) == 0 || line.rfind("SetLabelText ", 0) == 0) {
                shown.push_back(line);
            }
        }
        return shown;
    }
};

TEST_F(RetryMissedTest, MissedQuestionsComeBackUntilAnsweredRight) {
    Start(true);
    Type("Pari");
    Pick("Osaka");
    Type("Rome");
    ASSERT_EQ(State().Score, 4);
    window.log.clear();
    Type("paris");  // the last box of the round was the score box; this answers the retry
    Pick("Tokyo");
    Type("Paris");
    EXPECT_EQ(Shown(),
              (Log{
                  "MessageBox Stop [Capitals] 残念！　正解は、\n\"Paris\"でした。",
                  "SetLabelText Capital of Japan?(3点)",
                  "MessageBox Exclamation [Capitals] 正解です！",
                  "MessageBox Information [Capitals] 間違えた 1 問を、もう一度出題します。",
                  "SetLabelText Capital of France?(2点)",
                  "MessageBox Exclamation [Capitals] 正解です！",
                  "MessageBox Information [Capitals] 間違えた問題に、全部正解しました。",
              }));
    EXPECT_EQ(State().Score, 4) << "the rounds after the score box score nothing";
    EXPECT_EQ(State().PossibleScore, 9);
    EXPECT_FALSE(State().InQuiz);
    const Log tail(window.log.end() - static_cast<long>(kBackToChoosing.size()), window.log.end());
    EXPECT_EQ(tail, kBackToChoosing);
    EXPECT_TRUE(window.okEnabled);
}

// The score box, then the box that says how many come back, then the first of them, asked the way
// it was: the answer box emptied, or the list offered again, shuffled again, with nothing picked.
TEST_F(RetryMissedTest, TheScoreBoxComesFirstAndTheQuestionsAreAskedTheSameWay) {
    Start(true);
    Type("Pari");
    Pick("Osaka");
    window.log.clear();
    // With 0.0 the two missed questions change places, and the list's two lines too.
    random = FixedRandom{{0.0}};
    Type("Rome");
    const Log expectedEnd = {
        "MessageBox Information [ブリモラ] あなたの得点は、\r\nトータル：4点\r\n100点満点中：44点",
        "MessageBox Information [Capitals] 間違えた 2 問を、もう一度出題します。",
        "SetLabelText Capital of Japan?(3点)",
        "Hide AnswerBox",
        "Hide AnswerList",
        "ClearChoices",
        "AddChoice Osaka",
        "AddChoice Tokyo",
        "Show AnswerList",
        "SetFocus AnswerList"};
    ASSERT_GE(window.log.size(), expectedEnd.size());
    const Log end(window.log.end() - static_cast<long>(expectedEnd.size()), window.log.end());
    EXPECT_EQ(end, expectedEnd);
    EXPECT_EQ(window.SelectedChoice(), "");

    window.answerText = "Pari";  // left from the first round
    window.log.clear();
    Pick("Tokyo");
    EXPECT_EQ(window.log,
              (Log{"MessageBox Exclamation [Capitals] 正解です！",
                   "SetLabelText Capital of France?(2点)", "Hide AnswerBox", "Hide AnswerList",
                   "SetAnswerText ", "Show AnswerBox", "SetFocus AnswerBox"}));
}

TEST_F(RetryMissedTest, WithoutMissesTheQuizEndsAsWithoutSettings) {
    Start(false);
    Type("Paris");
    Pick("Tokyo");
    Type("Rome");
    const Log withoutSettings = window.log;

    window.log.clear();
    folder.Write("burimora.ini", kRetrySettings);
    form->OnLoad();
    ASSERT_TRUE(State().Practice.retryMissed);
    form->OnFileSelected();
    window.log.clear();
    form->OnOk();
    Type("Paris");
    Pick("Tokyo");
    Type("Rome");
    EXPECT_EQ(window.log, withoutSettings);
}

TEST_F(RetryMissedTest, WithoutTheSettingMissesEndTheQuizAtTheScoreBox) {
    folder.Write("burimora.ini", Cp932("[practice]\r\nretry_missed = no\r\n"));
    Start(false);
    Type("Pari");
    Pick("Osaka");
    Type("Rom");
    EXPECT_FALSE(State().InQuiz);
    EXPECT_EQ(window.boxes.size(), 4u);
}

// A quiz in UTF-8 with a byte-order mark, for answer lines that code page 932 cannot hold.
std::string Utf8Quiz(const std::vector<std::string>& lines) {
    std::string text = "\xEF\xBB\xBF";
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

std::string Repeated(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

struct UntypableCase {
    const char* name;
    std::string answerLine;
    bool lenient;
    bool askedAgain;
    bool alternatives = false;
};

void PrintTo(const UntypableCase& c, std::ostream* os) { *os << c.name; }

const std::string kLongSpaces(40000, ' ');

const UntypableCase kUntypableCases[] = {
    {"ANul", "Ro\0me"s, false, false},
    {"OneUnitTooLong", std::string(kAnswerBoxCapacity + 1, 'a'), false, false},
    {"AsLongAsTheBoxTakes", std::string(kAnswerBoxCapacity, 'a'), false, true},
    // Characters beyond U+FFFF take two units each: 16,385 characters, 32,768 units.
    {"SurrogatePairsCountTwice", Repeated("\U0001F600", kAnswerBoxCapacity / 2) + "ab", false,
     false},
    // Lenient answers even the spaces out: "a b" is typed and judged right.
    {"LongOnlyInSpacesThatLenientAnswersEven", "a" + kLongSpaces + "b", true, true},
    {"LongInSpacesWithoutLenientAnswers", "a" + kLongSpaces + "b", false, false},
    // With alternatives, one answer that can be typed is enough.
    {"OneAlternativeFits", std::string(kAnswerBoxCapacity + 1, 'a') + "|Rome", false, true, true},
    {"OneAlternativeWithoutNul", "Ro\0me|Rome"s, false, true, true},
    {"NoAlternativeFits", "Ro\0me|"s + std::string(kAnswerBoxCapacity + 1, 'a'), false, false,
     true},
    {"TheWholeLineWithoutAlternatives", std::string(kAnswerBoxCapacity + 1, 'a') + "|Rome", false,
     false},
};

class UntypableAnswerTest : public RetryMissedTest,
                            public testing::WithParamInterface<UntypableCase> {};

// An answer that cannot be typed into the answer box would be missed round after round, and the
// rounds would never end: its question is not asked again, though it counts as missed.
TEST_P(UntypableAnswerTest, IsLeftOutOfTheRetryRounds) {
    const UntypableCase& c = GetParam();
    const std::string settings = kRetrySettings + (c.lenient ? "lenient_answers = yes\r\n" : "") +
                                 (c.alternatives ? "alternatives = yes\r\n" : "");
    Start(true, Utf8Quiz({"Long", "1,2", "Q1", "Paris", "1,3", "Q2", c.answerLine, "[end]"}),
          settings);
    ASSERT_EQ(State().Practice.lenientAnswers, c.lenient);
    ASSERT_EQ(State().Practice.alternatives, c.alternatives);
    Type("x");
    Type("x");
    EXPECT_EQ(State().Score, 0);
    EXPECT_EQ(State().PossibleScore, 5) << "the question still counts as missed";
    const std::string notice = c.askedAgain ? RetryNotice(2) : RetryNotice(1, 1);
    EXPECT_EQ(window.boxes.back().text, notice);
    window.log.clear();
    Type("Paris");
    const Log expected =
        c.askedAgain ? Log{"MessageBox Exclamation [Long] 正解です！", "SetLabelText Q2(3点)"}
                     : Log{"MessageBox Exclamation [Long] 正解です！",
                           "MessageBox Information [Long] " + kAllRetriedRightNotice};
    EXPECT_EQ(Shown(), expected);
}

INSTANTIATE_TEST_SUITE_P(Answers, UntypableAnswerTest, testing::ValuesIn(kUntypableCases),
                         [](const testing::TestParamInfo<UntypableCase>& info) {
                             return info.param.name;
                         });

// With nothing left that can be typed, the rounds end at once: the student hears why, and the
// file list returns as after the last round.
TEST_F(RetryMissedTest, WhenNoMissedQuestionCanBeTypedTheRoundsEnd) {
    Start(true, QuizLines({"Nul", "1,2", "Q1", "Pa\0ris"s, "[end]"}));
    Type("Paris");
    ASSERT_FALSE(window.boxes.empty());
    EXPECT_EQ(window.boxes.back().text, LeftOutNotice(1));
    EXPECT_EQ(window.boxes.back().icon, MessageIcon::Information);
    EXPECT_FALSE(State().InQuiz);
    const Log tail(window.log.end() - static_cast<long>(kBackToChoosing.size()), window.log.end());
    EXPECT_EQ(tail, kBackToChoosing);
    EXPECT_TRUE(window.okEnabled);
}

struct ClosingCase {
    const char* name;
    std::size_t closingBox;  // counted from 1, from the start of the quiz
};

void PrintTo(const ClosingCase& c, std::ostream* os) { *os << c.name; }

class ClosingInARetryTest : public RetryMissedTest,
                            public testing::WithParamInterface<ClosingCase> {};

// The boxes: 3 answers, the score, "2 問", wrong, wrong, "2 問", right, right, all right.
TEST_P(ClosingInARetryTest, NothingReachesTheWindowAfterItIsClosed) {
    window.onMessageBox = [this](const FakeWindow::Box&) {
        if (window.boxes.size() == GetParam().closingBox) window.Close();
    };
    Start(true);
    for (const char* typed : {"x", "Paris", "x", "x", "x", "Paris", "Rome"}) {
        if (window.closed) break;
        if (window.IsVisible(Control::AnswerList)) {
            Pick(typed == std::string("x") ? "Osaka" : "Tokyo");
        } else {
            Type(typed);
        }
    }
    ASSERT_TRUE(window.closed) << "the box was never opened";
    EXPECT_EQ(window.boxes.size(), GetParam().closingBox);
    EXPECT_EQ(window.LinesAfterClosing(), Log{});
}

INSTANTIATE_TEST_SUITE_P(Boxes, ClosingInARetryTest,
                         testing::Values(ClosingCase{"InTheBoxThatSaysHowMany", 5},
                                         ClosingCase{"InAWrongAnswerBoxOfARound", 6},
                                         ClosingCase{"InTheSecondRoundsNotice", 8},
                                         ClosingCase{"InTheAllRightBox", 11}),
                         [](const testing::TestParamInfo<ClosingCase>& info) {
                             return info.param.name;
                         });

}  // namespace
