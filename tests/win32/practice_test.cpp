// A folder whose settings file asks for practice (missed questions again, forgiving typed
// answers), played in the real window from outside; the same folder without it as always.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "control_texts.h"
#include "driven_window.h"
#include "play/form_design.h"
#include "quiz/answer_box.h"

namespace {

// A typed question whose answer is written in katakana, and one from a list.
const Quiz kGeography{"日本の地理",
                      {{"首都の読み方は？", 10, {"トウキョウ"}},
                       {"日本でいちばん長い川は？", 5, {"信濃川", "利根川", "石狩川"}}}};

class PracticeTest : public DrivenWindowTest {
protected:
    // Answers the question on show: the typed one in half-width katakana with a space after it,
    // the list's with `pick`.
    void Answer(const QuizQuestion& question, const std::string& pick) {
        if (question.answers.size() == 1) {
            ASSERT_TRUE(WaitUntil([&] { return program_->Focus() == AnswerBox(); }));
            program_->Type(AnswerBox(), "ﾄｳｷｮｳ ");
        } else {
            ASSERT_TRUE(WaitUntil([&] { return program_->Focus() == AnswerList(); }));
            EXPECT_EQ(SendMessageW(AnswerList(), CB_GETCURSEL, 0, 0), CB_ERR);
            const auto row = SendMessageW(AnswerList(), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                          reinterpret_cast<LPARAM>(Widen(pick).c_str()));
            ASSERT_GE(row, 0) << pick << " is not offered";
            SendMessageW(AnswerList(), CB_SETCURSEL, row, 0);
        }
        program_->Click(OkButton());
    }

    // Plays the quiz once through in whatever order it is dealt, the river picked wrong; returns
    // the boxes of the answers in the order of the file's questions, then the score box.
    std::vector<SeenBox> PlayWithMistakes() {
        StartQuiz("geography.tst");
        std::vector<SeenBox> seen(2);
        std::string previous;
        for (int asked = 0; asked < 2; ++asked) {
            const QuizQuestion* question = NextQuestion(kGeography, previous);
            if (!question) {
                ADD_FAILURE() << "no further question; label: " << WindowText(Label());
                return {};
            }
            previous = WindowText(Label());
            Answer(*question, "石狩川");
            seen[static_cast<std::size_t>(question - kGeography.questions.data())] =
                AnswerNextBox();
        }
        seen.push_back(AnswerNextBox());
        return seen;
    }

    void ExpectChoosing() {
        EXPECT_TRUE(WaitUntil([&] { return WindowText(Window()) == kChoosingCaption; }))
            << "caption: " << WindowText(Window());
        EXPECT_TRUE(WaitUntil([&] { return program_->Focus() == FileList(); }));
        EXPECT_TRUE(IsWindowVisible(FileList()));
        EXPECT_FALSE(IsWindowVisible(AnswerBox()));
        EXPECT_FALSE(IsWindowVisible(AnswerList()));
    }
};

const SeenBox kRiverWrong{kGeography.title, "残念！　正解は、\n\"信濃川\"でした。"};

TEST_F(PracticeTest, MissedQuestionsComeBackAndTypedAnswersAreForgiven) {
    folder_.Write("geography.tst", kGeography);
    folder_.WriteLines("burimora.ini",
                       {"; 練習用", "[practice]", "retry_missed = yes", "lenient_answers = yes"});
    Start();
    EXPECT_EQ(PlayWithMistakes(),
              (std::vector<SeenBox>{
                  {kGeography.title, "正解です！"},
                  kRiverWrong,
                  {kApplicationTitle, "あなたの得点は、\r\nトータル：10点\r\n100点満点中：66点"}}));
    EXPECT_EQ(AnswerNextBox(),
              (SeenBox{kGeography.title, "間違えた 1 問を、もう一度出題します。"}));
    const QuizQuestion* again = NextQuestion(kGeography, "");
    ASSERT_EQ(again, &kGeography.questions[1]);
    EXPECT_EQ(WindowText(Window()), kGeography.title);
    ASSERT_NO_FATAL_FAILURE(Answer(*again, "信濃川"));
    EXPECT_EQ(AnswerNextBox(), (SeenBox{kGeography.title, "正解です！"}));
    EXPECT_EQ(AnswerNextBox(), (SeenBox{kGeography.title, "間違えた問題に、全部正解しました。"}));
    ExpectChoosing();
}

// Several accepted answers and kana: the box names the first answer of the line, and in the
// round after it the second, typed in katakana, is right.
TEST_F(PracticeTest, AnyAcceptedAnswerInEitherKanaIsRight) {
    const Quiz autumn{"秋", {{"秋に赤くなる葉は？", 10, {"紅葉|もみじ"}}}};
    folder_.Write("autumn.tst", autumn);
    folder_.WriteLines("burimora.ini",
                       {"[practice]", "retry_missed = yes", "alternatives = yes", "kana = yes"});
    Start();
    StartQuiz("autumn.tst");
    for (const char* typed : {"かえで", "モミジ"}) {
        ASSERT_TRUE(WaitUntil([&] { return program_->Focus() == AnswerBox(); }));
        program_->Type(AnswerBox(), typed);
        program_->Click(OkButton());
        if (std::string(typed) == "かえで") {
            EXPECT_EQ(AnswerNextBox(),
                      (SeenBox{autumn.title, "残念！　正解は、\n\"紅葉\"でした。"}));
            EXPECT_EQ(AnswerNextBox(),
                      (SeenBox{kApplicationTitle,
                               "あなたの得点は、\r\nトータル：0点\r\n100点満点中：0点"}));
            EXPECT_EQ(AnswerNextBox(),
                      (SeenBox{autumn.title, "間違えた 1 問を、もう一度出題します。"}));
        }
    }
    EXPECT_EQ(AnswerNextBox(), (SeenBox{autumn.title, "正解です！"}));
    EXPECT_EQ(AnswerNextBox(), (SeenBox{autumn.title, "間違えた問題に、全部正解しました。"}));
    ExpectChoosing();
}

// The box takes as much as the program counts on when it leaves an answer out of the rounds.
TEST_F(PracticeTest, TheAnswerBoxTakesWhatTheProgramCountsOn) {
    folder_.Write("geography.tst", kGeography);
    Start();
    EXPECT_EQ(static_cast<std::size_t>(SendMessageW(AnswerBox(), EM_GETLIMITTEXT, 0, 0)),
              kAnswerBoxCapacity);
}

TEST_F(PracticeTest, WithoutTheSettingsFileTheQuizIsPlayedAsAlways) {
    folder_.Write("geography.tst", kGeography);
    Start();
    EXPECT_EQ(PlayWithMistakes(),
              (std::vector<SeenBox>{
                  {kGeography.title, "残念！　正解は、\n\"トウキョウ\"でした。"},
                  kRiverWrong,
                  {kApplicationTitle, "あなたの得点は、\r\nトータル：0点\r\n100点満点中：0点"}}));
    ExpectChoosing();
    EXPECT_TRUE(OpenBoxes().empty());
}

TEST_F(PracticeTest, ASettingsFileWithMistakesIsToldOnceTheWindowIsShown) {
    folder_.Write("geography.tst", kGeography);
    folder_.WriteLines("burimora.ini", {"[practice]", "retry_missed = maybe"});
    Start();
    const SeenBox box = AnswerNextBox();
    EXPECT_EQ(box.title, kApplicationTitle);
    EXPECT_NE(box.text.find("2 行目：「retry_missed」の値「maybe」は yes か no にしてください。"),
              std::string::npos)
        << box.text;
    EXPECT_EQ(ListedFiles(FileList()), std::vector<std::string>{"geography.tst"});
    ExpectChoosing();
}

}  // namespace
