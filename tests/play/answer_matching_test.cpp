// Typed answers compared under the folder's settings: exactly without them; with lenient answers
// after NFKC and with spaces evened; with ignore_case without regard to letter case.
#include "play/answer_matching.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "play/main_form.h"
#include "support/form_fixture.h"
#include "support/quiz_files.h"

namespace {

struct MatchCase {
    const char* name;
    std::string typed;
    std::string answerLine;
    bool strict;      // no settings
    bool lenient;     // lenient_answers = yes
    bool ignoreCase;  // lenient_answers = yes and ignore_case = yes
};

void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

const MatchCase kCases[] = {
    {"Same", "Tokyo", "Tokyo", true, true, true},
    {"FullWidthLetters", "Ｔｏｋｙｏ", "Tokyo", false, true, true},
    {"FullWidthDigits", "１９４５", "1945", false, true, true},
    {"FullWidthLettersInTheAnswerLine", "TOKYO", "ＴＯＫＹＯ", false, true, true},
    {"HalfWidthKatakana", "ﾄｳｷｮｳ", "トウキョウ", false, true, true},
    {"HalfWidthKatakanaWithVoicedMarks", "ﾄﾞｲﾂ", "ドイツ", false, true, true},
    {"SpacesAtTheEnds", "  Tokyo\u3000", "Tokyo", false, true, true},
    {"RunsOfSpacesInside", "New \u3000 York", "New York", false, true, true},
    {"AnswerLineWithSpacesOfItsOwn", "New York", " New   York ", false, true, true},
    {"SpacesAreNotDropped", "NewYork", "New York", false, false, false},
    {"LetterCase", "tokyo", "Tokyo", false, false, true},
    {"FullWidthLetterCase", "ｔｏｋｙｏ", "TOKYO", false, false, true},
    {"AnotherWord", "Kyoto", "Tokyo", false, false, false},
    {"HiraganaIsNotKatakana", "とうきょう", "トウキョウ", false, false, false},
    {"EmptyAgainstSpaces", "", "\u3000", false, true, true},
    // Without alternatives a bar is a character like any other.
    {"BarIsAnOrdinaryCharacter", "もみじ|モミジ", "もみじ|モミジ", true, true, true},
    {"BarPartsAreNoAnswers", "もみじ", "もみじ|モミジ", false, false, false},
};

class AnswerMatchingTest : public testing::TestWithParam<MatchCase> {};

TEST_P(AnswerMatchingTest, MatchesUnderEachSetting) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(TypedAnswerMatches(c.typed, c.answerLine, {}), c.strict) << "without settings";
    EXPECT_EQ(TypedAnswerMatches(c.typed, c.answerLine, {false, true, false}), c.lenient)
        << "lenient_answers";
    EXPECT_EQ(TypedAnswerMatches(c.typed, c.answerLine, {false, true, true}), c.ignoreCase)
        << "lenient_answers and ignore_case";
}

INSTANTIATE_TEST_SUITE_P(Answers, AnswerMatchingTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<MatchCase>& info) {
                             return info.param.name;
                         });

struct NewSettingCase {
    const char* name;
    std::string typed;
    std::string answerLine;
    PracticeSettings practice;
    bool right;
};

void PrintTo(const NewSettingCase& c, std::ostream* os) { *os << c.name; }

constexpr PracticeSettings kAlternatives{.alternatives = true};
constexpr PracticeSettings kKana{.kana = true};
constexpr PracticeSettings kLenientKana{.lenientAnswers = true, .kana = true};
constexpr PracticeSettings kAlternativesLenient{.lenientAnswers = true, .alternatives = true};
constexpr PracticeSettings kKanaIgnoreCase{.ignoreCase = true, .kana = true};

const NewSettingCase kNewSettingCases[] = {
    {"FirstAlternative", "もみじ", "もみじ|モミジ|紅葉", kAlternatives, true},
    {"LastAlternative", "紅葉", "もみじ|モミジ|紅葉", kAlternatives, true},
    {"NoAlternative", "かえで", "もみじ|モミジ|紅葉", kAlternatives, false},
    {"TheWholeLineIsNoAlternative", "もみじ|モミジ", "もみじ|モミジ", kAlternatives, false},
    {"AlternativesKeepTheirSpaces", "モミジ", "もみじ | モミジ", kAlternatives, false},
    {"AnEmptyPartAcceptsNothing", "", "もみじ|", kAlternatives, false},
    {"ASpacesPartAcceptsNothingWhenLenient", "", "もみじ|\u3000", kAlternativesLenient, false},
    {"ABarAloneIsTheAnswer", "|", "|", kAlternatives, true},
    {"AnEmptyLineIsStillTheAnswer", "", "", kAlternatives, true},
    {"EachAlternativeIsLenient", "ﾓﾐｼﾞ", "紅葉| モミジ ", kAlternativesLenient, true},
    {"HiraganaForKatakana", "もみじ", "モミジ", kKana, true},
    {"KatakanaForHiragana", "ラーメン", "らーめん", kKana, true},
    {"KanaIsStillAnotherWord", "もみじ", "カエデ", kKana, false},
    {"KanaAloneKeepsWidth", "Ｔｏｋｙｏ", "Tokyo", kKana, false},
    {"KanaAloneKeepsSpaces", " もみじ", "モミジ", kKana, false},
    {"KanaAloneKeepsLetterCase", "tokyoタワー", "Tokyoたわー", kKana, false},
    // NFKC comes first, making half-width katakana katakana, which kana then makes hiragana.
    {"HalfWidthKatakanaWithLenientAnswers", "ﾓﾐｼﾞ", "もみじ", kLenientKana, true},
    {"HalfWidthVoicedMarksWithLenientAnswers", "どいつ", "ﾄﾞｲﾂ", kLenientKana, true},
    {"KanaWithIgnoreCase", "tokyoタワー", "Tokyoたわー", kKanaIgnoreCase, true},
};

class NewSettingsTest : public testing::TestWithParam<NewSettingCase> {};

TEST_P(NewSettingsTest, JudgesTypedAnswers) {
    const NewSettingCase& c = GetParam();
    EXPECT_EQ(TypedAnswerMatches(c.typed, c.answerLine, c.practice), c.right);
}

INSTANTIATE_TEST_SUITE_P(Answers, NewSettingsTest, testing::ValuesIn(kNewSettingCases),
                         [](const testing::TestParamInfo<NewSettingCase>& info) {
                             return info.param.name;
                         });

// ignore_case alone forgives letter case and nothing else.
TEST(AnswerMatchingAloneTest, IgnoreCaseAloneForgivesOnlyCase) {
    const PracticeSettings ignoreCase{false, false, true};
    EXPECT_TRUE(TypedAnswerMatches("tOKYO", "Tokyo", ignoreCase));
    EXPECT_FALSE(TypedAnswerMatches(" tokyo", "Tokyo", ignoreCase));
    EXPECT_FALSE(TypedAnswerMatches("ＴＯＫＹＯ", "Tokyo", ignoreCase));
}

// In the window: the typed answer is forgiven, the wrong box still shows the answer line as the
// file has it, and a pick from the list is compared exactly.
// Starts the quiz q.tst of the folder, whose settings file the test has written.
class PracticeQuizTest : public FormFixture {
protected:
    void Start(const std::string& quiz) {
        folder.Write("q.tst", quiz);
        form->OnLoad();
        Choose("q.tst");
        form->OnOk();
    }
};

TEST_F(PracticeQuizTest, TypedAnswersAreForgivenAndPicksAreNot) {
    folder.Write("burimora.ini", Cp932("[practice]\r\nlenient_answers = yes\r\n"));
    Start(QuizLines({"題", "1,1", "首都は？", "東京　都", "1,1", "塔は？", "東京タワー",  //
                     "2,1", "どちら？", "Tokyo", "ＴＯＫＹＯ",
                     // Width and spaces only: the same once typed, another line listed.
                     "2,1", "どこ？", "New York", "Ｎｅｗ　 Ｙｏｒｋ", "[end]"}));
    Type(" 東京 都 ");
    Type("東京 タワー");
    Pick("ＴＯＫＹＯ");  // the same as Tokyo once typed
    Pick("Ｎｅｗ　 Ｙｏｒｋ");
    ASSERT_EQ(window.boxes.size(), 5u);
    EXPECT_EQ(window.boxes[0].text, "正解です！");
    EXPECT_EQ(window.boxes[1].text, "残念！　正解は、\n\"東京タワー\"でした。");
    EXPECT_EQ(window.boxes[2].text, "残念！　正解は、\n\"Tokyo\"でした。");
    EXPECT_EQ(window.boxes[3].text, "残念！　正解は、\n\"New York\"でした。");
    EXPECT_EQ(State().Score, 1);
}

// In the window, with alternatives and kana: any accepted answer is right, the wrong box names
// the first, and a pick from the list is still compared exactly with the right line.
TEST_F(PracticeQuizTest, AnyAcceptedAnswerIsRightAndTheBoxNamesTheFirst) {
    folder.Write("burimora.ini", Cp932("[practice]\r\nalternatives = yes\r\nkana = yes\r\n"));
    Start(QuizLines({"題", "1,1", "秋の葉は？", "もみじ|紅葉", "1,1", "春は？", "桜|さくら",  //
                     "1,1", "麺は？", "らーめん", "2,1", "どれ？", "A|B", "A", "[end]"}));
    Type("紅葉");
    Type("梅");
    Type("ラーメン");
    Pick("A");  // one of the parts of the right line
    ASSERT_EQ(window.boxes.size(), 5u);
    EXPECT_EQ(window.boxes[0].text, "正解です！");
    EXPECT_EQ(window.boxes[1].text, "残念！　正解は、\n\"桜\"でした。");
    EXPECT_EQ(window.boxes[2].text, "正解です！");
    EXPECT_EQ(window.boxes[3].text, "残念！　正解は、\n\"A|B\"でした。");
    EXPECT_EQ(State().Score, 2);
}

}  // namespace
