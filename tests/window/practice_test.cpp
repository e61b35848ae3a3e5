// A folder whose settings file asks for practice (missed questions again, forgiving typed
// answers), played in the real window; the same folder without it plays as it always has.
#include <QTest>

#include "play/start_up.h"
#include "quiz/answer_box.h"
#include "support/box_answerer.h"
#include "window_fixture.h"

namespace {

class PracticeWindowTest : public WindowTest {
protected:
    // A typed question whose answer is written in katakana, and one from a list.
    void WriteGeography() {
        WriteQuiz("地理.tst", {"日本の地理", "1,10", "首都の読み方は？", "トウキョウ", "3,5",
                               "日本でいちばん長い川は？", "信濃川", "利根川", "石狩川", "[END]"});
    }

    // Types the answer in half-width katakana with a space after it, then picks a wrong river.
    void PlayWithMistakes() {
        ClickFile("地理.tst");
        ClickOk();
        ASSERT_TRUE(AnswerBox()->isVisible());
        Type(AnswerBox(), "ﾄｳｷｮｳ ");
        PressReturn(AnswerBox());
        ASSERT_TRUE(AnswerList()->isVisible());
        QTest::keyClick(AnswerList(), Qt::Key_Down);
        QTest::keyClick(AnswerList(), Qt::Key_Down);
        ASSERT_EQ(AnswerList()->currentText(), "利根川");
        PressReturn(AnswerList());
    }

    static QStringList Texts(const BoxAnswerer& answerer) {
        QStringList texts;
        for (const BoxAnswerer::Box& box : answerer.boxes) texts << box.text;
        return texts;
    }
};

TEST_F(PracticeWindowTest, MissedQuestionsComeBackAndTypedAnswersAreForgiven) {
    folder.Write("burimora.ini", "[practice]\r\nretry_missed = yes\r\nlenient_answers = yes\r\n");
    WriteGeography();
    OpenWindow();
    BoxAnswerer answerer;
    PlayWithMistakes();

    // The river comes back after the score box, asked from the list again with none picked.
    ASSERT_EQ(answerer.boxes.size(), 4u);
    EXPECT_EQ(QuestionLabel()->text(), "日本でいちばん長い川は？(5点)");
    ASSERT_TRUE(AnswerList()->isVisible());
    EXPECT_EQ(AnswerList()->currentIndex(), -1);
    EXPECT_EQ(window->focusWidget(), AnswerList());
    EXPECT_TRUE(OkButton()->isEnabled());
    QTest::keyClick(AnswerList(), Qt::Key_Down);
    ASSERT_EQ(AnswerList()->currentText(), "信濃川");
    PressReturn(AnswerList());

    EXPECT_EQ(Texts(answerer), QStringList({"正解です！", "残念！　正解は、\n\"信濃川\"でした。",
                                            "あなたの得点は、\nトータル：10点\n100点満点中：66点",
                                            "間違えた 1 問を、もう一度出題します。", "正解です！",
                                            "間違えた問題に、全部正解しました。"}));
    EXPECT_EQ(answerer.boxes[3].icon, QMessageBox::Information);
    EXPECT_EQ(answerer.boxes[3].title, "日本の地理");
    EXPECT_EQ(window->windowTitle(), "問題を選んでください");
    EXPECT_TRUE(FileList()->isVisible());
    EXPECT_EQ(window->focusWidget(), FileList());
    EXPECT_FALSE(window->Form().State().InQuiz);
    EXPECT_EQ(window->Form().State().Score, 10);
}

// Several accepted answers and kana: the box names the first answer of the line, and in the
// round after it the second, typed in katakana, is right.
TEST_F(PracticeWindowTest, AnyAcceptedAnswerInEitherKanaIsRight) {
    folder.Write("burimora.ini",
                 "[practice]\r\nretry_missed = yes\r\nalternatives = yes\r\nkana = yes\r\n");
    WriteQuiz("秋.tst", {"秋", "1,10", "秋に赤くなる葉は？", "紅葉|もみじ", "[END]"});
    OpenWindow();
    BoxAnswerer answerer;
    ClickFile("秋.tst");
    ClickOk();
    ASSERT_TRUE(AnswerBox()->isVisible());
    Type(AnswerBox(), "かえで");
    PressReturn(AnswerBox());
    ASSERT_EQ(answerer.boxes.size(), 3u);
    ASSERT_TRUE(AnswerBox()->isVisible());
    Type(AnswerBox(), "モミジ");
    PressReturn(AnswerBox());
    EXPECT_EQ(Texts(answerer), QStringList({"残念！　正解は、\n\"紅葉\"でした。",
                                            "あなたの得点は、\nトータル：0点\n100点満点中：0点",
                                            "間違えた 1 問を、もう一度出題します。", "正解です！",
                                            "間違えた問題に、全部正解しました。"}));
}

// The box takes as much as the program counts on when it leaves an answer out of the rounds.
TEST_F(PracticeWindowTest, TheAnswerBoxTakesWhatTheProgramCountsOn) {
    WriteGeography();
    OpenWindow();
    EXPECT_EQ(static_cast<std::size_t>(AnswerBox()->maxLength()), kAnswerBoxCapacity);
}

TEST_F(PracticeWindowTest, WithoutTheSettingsFileTheQuizIsPlayedAsAlways) {
    WriteGeography();
    OpenWindow();
    BoxAnswerer answerer;
    PlayWithMistakes();
    EXPECT_EQ(Texts(answerer), QStringList({"残念！　正解は、\n\"トウキョウ\"でした。",
                                            "残念！　正解は、\n\"信濃川\"でした。",
                                            "あなたの得点は、\nトータル：0点\n100点満点中：0点"}));
    EXPECT_EQ(window->windowTitle(), "問題を選んでください");
    EXPECT_TRUE(FileList()->isVisible());
    EXPECT_FALSE(window->Form().State().InQuiz);
}

TEST_F(PracticeWindowTest, ASettingsFileWithMistakesIsToldOnceTheWindowIsShown) {
    folder.Write("burimora.ini", "[practice]\r\nretry_missed = maybe\r\n");
    WriteGeography();
    BoxAnswerer answerer;
    OpenWindow();
    EXPECT_TRUE(answerer.boxes.empty());
    window->TellSettingsAtStart();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answerer.boxes.empty(); }));
    ASSERT_EQ(answerer.boxes.size(), 1u);
    EXPECT_EQ(answerer.boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(answerer.boxes[0].title, "ブリモラ");
    EXPECT_TRUE(answerer.boxes[0].text.contains(
        "2 行目：「retry_missed」の値「maybe」は yes か no にしてください。"))
        << answerer.boxes[0].text.toStdString();
    EXPECT_EQ(ListedFiles(), QStringList({"地理.tst"}));
}

// Both come at start when the path given cannot be used and the program's folder has a faulty
// settings file: the box about the path, then the settings box.
TEST_F(PracticeWindowTest, ASettingsFileWithMistakesIsToldAfterAProblemAtStart) {
    folder.Write("burimora.ini", "[practice]\r\nretry_missed = maybe\r\n");
    WriteGeography();
    BoxAnswerer answerer;
    OpenWindow();
    StartShowing(*window, {"", "", "「x.tst」が見つかりません。"}, "x.tst");
    ASSERT_TRUE(QTest::qWaitFor([&] { return answerer.boxes.size() == 2; }));
    EXPECT_EQ(answerer.boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(answerer.boxes[1].icon, QMessageBox::Warning);
    EXPECT_TRUE(answerer.boxes[1].text.contains("「retry_missed」の値「maybe」"))
        << answerer.boxes[1].text.toStdString();
    QTest::qWait(50);
    EXPECT_EQ(answerer.boxes.size(), 2u);
}

}  // namespace
