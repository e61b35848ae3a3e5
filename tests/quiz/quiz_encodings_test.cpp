// Quiz files in every encoding the reader takes: code page 932, UTF-8 with or without a
// byte-order mark, UTF-16 LE or BE with one.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>

#include "quiz/plausible_text.h"
#include "quiz/quiz_file_reader.h"
#include "quiz/text_encoding.h"
#include "quiz/text_unit_source.h"
#include "quiz/unicode_decoder.h"
#include "support/quiz_files.h"
#include "support/quiz_writings.h"
#include "support/repeated.h"

namespace {

struct Loaded {
    std::unique_ptr<QuestionTable> questions = std::make_unique<QuestionTable>();
    QuizReadResult result;
};

Loaded Read(const std::string& bytes) {
    Loaded loaded;
    std::istringstream in(bytes);
    loaded.result = ReadQuiz(in, *loaded.questions);
    return loaded;
}

// Everything the format has: a quoted title with a comma, head and points on one line and on two,
// a head behind blanks, text after the points, commas, quotes and escapes kept in texts, a blank
// answer, trailing blanks after a field, and a Japanese end marker.
constexpr std::string_view kQuiz =
    "\"日本の首都, その他\"\r\n"
    "2,10\r\n"
    "ソの表は\\n「能」？\r\n"
    "東京, \"とうきょう\"\r\n"
    "ｷｮｳﾄ\r\n"
    "  1\r\n"
    "5  \r\n"
    "Capital of France?\r\n"
    "パリ\r\n"
    "1,3,3 問目\r\n"
    "\r\n"
    "[終]\r\n"
    "1,1\r\n"
    "読まれない\r\n"
    "x\r\n";

class SameQuizTest : public testing::TestWithParam<Written> {};

TEST_P(SameQuizTest, ReadsToTheSameQuestions) {
    const Loaded loaded = Read(GetParam().write(kQuiz));
    ASSERT_EQ(loaded.result.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(loaded.result.encoding, GetParam().encoding);
    EXPECT_TRUE(loaded.result.problems.empty()) << loaded.result.problems[0].message;
    EXPECT_EQ(loaded.result.title, "日本の首都, その他");
    EXPECT_EQ(loaded.result.recordCount, 4);
    EXPECT_EQ(loaded.result.endMarker, "[終]");
    EXPECT_EQ(loaded.result.questionLines, (std::vector<int>{2, 6, 10}));

    const QuestionTable& q = *loaded.questions;
    EXPECT_EQ(q[1].ChoiceCount, 2);
    EXPECT_EQ(q[1].Points, 10);
    EXPECT_EQ(q[1].QuestionText, "ソの表は\\n「能」？");
    EXPECT_EQ(q[1].Choices[0], "東京, \"とうきょう\"");
    EXPECT_EQ(q[1].Choices[2], "ｷｮｳﾄ");
    EXPECT_EQ(q[2].Points, 5);
    EXPECT_EQ(q[2].QuestionText, "Capital of France?");
    EXPECT_EQ(q[2].Choices[0], "パリ");
    EXPECT_EQ(q[3].QuestionText, "3 問目");
    EXPECT_EQ(q[3].Choices[0], "");
    EXPECT_EQ(q[4].Points, 18);
}

TEST_P(SameQuizTest, EndsWithoutAMarkerAfterBlankLines) {
    const Loaded loaded = Read(GetParam().write("題\r\n1,1\r\n問\r\n答\r\n\r\n  \r\n\x1A"));
    ASSERT_EQ(loaded.result.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(loaded.result.recordCount, 2);
    EXPECT_EQ((*loaded.questions)[1].Choices[0], "答");
    ASSERT_EQ(loaded.result.problems.size(), 1u);
    EXPECT_NE(loaded.result.problems[0].message.find("終わりの印"), std::string::npos);
}

// The line limit counts text as UTF-8, so the same text meets it in every encoding: four kana
// (12 bytes of UTF-8, 8 of code page 932, 8 of UTF-16) are within 12 bytes, five are not.
TEST_P(SameQuizTest, MeetsTheLineLimitAtTheSameText) {
    const ReadLimits limits{12, 1024};
    struct Case {
        std::string_view answer;
        ReadOutcome outcome;
    };
    for (const Case& c :
         {Case{"あいうえ", ReadOutcome::Loaded}, Case{"あいうえお", ReadOutcome::Refused},
          Case{"abcdefghijkl", ReadOutcome::Loaded}, Case{"abcdefghijklm", ReadOutcome::Refused}}) {
        SCOPED_TRACE(c.answer);
        const std::string quiz = "T\r\n1,1\r\nQ\r\n" + std::string(c.answer) + "\r\n[end]\r\n";
        QuestionTable questions;
        std::istringstream in(GetParam().write(quiz));
        const QuizReadResult result = ReadQuiz(in, questions, {}, limits);
        EXPECT_EQ(result.outcome, c.outcome);
        if (c.outcome == ReadOutcome::Refused) {
            ASSERT_FALSE(result.problems.empty());
            EXPECT_EQ(result.problems.back().line, 4);
            EXPECT_NE(result.problems.back().message.find("12 バイト"), std::string::npos);
        }
    }
}

// A blank line between questions puts the reading off by one line; a UTF-16 file with LF line ends
// is put off at the same lines as an 8-bit one, since the reader looks past the blank line and
// comes back.
TEST_P(SameQuizTest, BlankLineBetweenQuestionsWithLineFeeds) {
    const Loaded loaded = Read(GetParam().write("T\n1,1\nQ1\nA1\n\n1,1\nQ2\nA2\n[end]\n"));
    EXPECT_EQ(loaded.result.outcome, ReadOutcome::Refused);
    std::vector<int> lines;
    for (const ReadProblem& problem : loaded.result.problems) lines.push_back(problem.line);
    EXPECT_EQ(lines, (std::vector<int>{5, 5}));
    ASSERT_FALSE(loaded.result.problems.empty());
    const std::string& error = loaded.result.problems.back().message;
    EXPECT_NE(error.find("7 行目で次のエラー"), std::string::npos) << error;
    EXPECT_NE(error.find("「Q2」"), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Encodings, SameQuizTest, testing::ValuesIn(kWritings),
                         [](const testing::TestParamInfo<Written>& info) {
                             return std::string(info.param.name);
                         });

TEST(QuizEncodings, RealisticCodePage932ReadsAsBefore) {
    // Kanji and kana whose second byte is 0x5C (表 ソ 能 十 申), also right before a comma, a
    // quote and a line end, where a byte-wise reader would see a backslash; half-width katakana;
    // NEC and IBM extensions; the wave dash as Windows has it.
    const std::string bytes = Cp932(
        "漢字テスト　ｶﾀｶﾅ\r\n"
        "2,10\r\n"
        "表示された「ソ」の読みは？\\n①～⑩、ⅰ、髙\r\n"
        "ソ\r\n"
        "申\r\n"
        "1,5,\"十\"と能\r\n"
        "ﾃﾞｰﾀ表\r\n"
        "[END]\r\n");
    const Loaded loaded = Read(bytes);
    ASSERT_EQ(loaded.result.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(loaded.result.encoding, TextEncoding::Cp932);
    EXPECT_TRUE(loaded.result.problems.empty());
    EXPECT_EQ(loaded.result.title, "漢字テスト　ｶﾀｶﾅ");
    const QuestionTable& q = *loaded.questions;
    EXPECT_EQ(q[1].QuestionText, "表示された「ソ」の読みは？\\n①～⑩、ⅰ、髙");
    EXPECT_EQ(q[1].Choices[1], "ソ");
    EXPECT_EQ(q[1].Choices[2], "申");
    EXPECT_EQ(q[2].QuestionText, "\"十\"と能");
    EXPECT_EQ(q[2].Choices[0], "ﾃﾞｰﾀ表");
}

struct DecisionCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
};

void PrintTo(const DecisionCase& c, std::ostream* os) { *os << c.name; }

class EncodingDecisionTest : public testing::TestWithParam<DecisionCase> {};

TEST_P(EncodingDecisionTest, DecidesOncePerFile) {
    EXPECT_EQ(Read(GetParam().bytes).result.encoding, GetParam().encoding);
}

// Typed questions whose text is the given line, as many as fill `bytes`.
std::string Questions(const std::string& text, std::size_t bytes) {
    std::string quiz;
    while (quiz.size() < bytes) quiz += "1,1\r\n" + text + "\r\nA\r\n";
    return quiz;
}

// UTF-8 text whose window, starting at its first byte above 0x7F, ends inside a character.
std::string CutByTheWindow() {
    const std::string body = Questions(Repeated("あ", 50), TextUnitSource::kWindowBytes * 2);
    // Padding behind the first character moves the rest against the window's end.
    for (std::size_t pad = 0; pad < 100; ++pad) {
        const std::string text = "T\r\n1,1\r\nあ" + std::string(pad, 'x') + "\r\nA\r\n" + body;
        const std::size_t windowEnd = text.find("あ") + TextUnitSource::kWindowBytes;
        if ((static_cast<unsigned char>(text[windowEnd]) & 0xC0) == 0x80) return text;
    }
    throw std::logic_error("no padding cuts a character");
}

// UTF-8 text that ends `cutBytes` into a three-byte character, exactly where the window that
// starts at its first byte above 0x7F ends: the file's end cuts the character, not the window's.
std::string CutWhereTheFileEnds(std::size_t cutBytes) {
    const std::string start = "T\r\n1,1\r\n";
    std::string text = start;
    while (text.size() - start.size() + 3 <= TextUnitSource::kWindowBytes - cutBytes) text += "あ";
    text +=
        std::string(TextUnitSource::kWindowBytes - cutBytes - (text.size() - start.size()), 'x');
    text += std::string("あ").substr(0, cutBytes);
    if (text.size() - start.size() != TextUnitSource::kWindowBytes) {
        throw std::logic_error("the text does not fill the window");
    }
    return text;
}

// Ordinary Japanese text in code page 932 (about 90 KB) that fills the window and goes on past it.
std::string Cp932BeyondTheWindow() {
    return Cp932("漢字の問題\r\n" + Questions("日本でいちばん長い川は、どれでしょうか。",
                                              TextUnitSource::kWindowBytes * 2));
}

// UTF-8 that fills the window, with one byte that is no UTF-8 at `at` bytes into it.
std::string Utf8WithABrokenByteAt(std::size_t at) {
    std::string text =
        "T\r\n" + Questions("日本でいちばん長い川は？", TextUnitSource::kWindowBytes * 2);
    const std::size_t windowStart = text.find("日");
    // Kept off a character's own bytes: the broken byte stands for an ASCII letter.
    const std::size_t place = text.find('A', windowStart + at);
    text[place] = '\xFF';
    return text;
}

// ASCII well beyond the window, then UTF-8.
std::string Utf8FarIntoTheFile() {
    return "T\r\n" + Questions(std::string(200, 'q'), TextUnitSource::kWindowBytes * 2) +
           "1,1\r\n日本\r\n";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EncodingDecisionTest,
    testing::Values(
        DecisionCase{"OnlyAscii", "T\r\n1,1\r\nQ\r\nA\r\n[end]\r\n", TextEncoding::Cp932},
        DecisionCase{"Cp932", Cp932("日本\r\n[end]\r\n"), TextEncoding::Cp932},
        DecisionCase{"Utf8", "日本\r\n[end]\r\n", TextEncoding::Utf8},
        DecisionCase{"Utf8FarIntoTheFile", Utf8FarIntoTheFile(), TextEncoding::Utf8},
        DecisionCase{"Utf8CutByTheWindow", CutByTheWindow(), TextEncoding::Utf8},
        DecisionCase{"Utf8CutByTheFileEnd", "T\r\n1,1\r\nQ\r\n\xE6\x97", TextEncoding::Cp932},
        DecisionCase{"Utf8CutWhereTheWindowAndTheFileEnd", CutWhereTheFileEnds(1),
                     TextEncoding::Cp932},
        DecisionCase{"Utf8CutOneByteBeforeTheWindowAndTheFileEnd", CutWhereTheFileEnds(2),
                     TextEncoding::Cp932},
        DecisionCase{"Utf8BrokenInTheWindow", "日本\xFF\r\n[end]\r\n", TextEncoding::Cp932},
        // The question ﾎｼ? and its answer ﾅｲ in code page 932 are valid UTF-8 (μ?, Ų).
        DecisionCase{"HalfWidthKatakanaQuiz", "T\r\n1,1\r\n\xCE\xBC?\r\n\xC5\xB2\r\n[end]\r\n",
                     TextEncoding::Cp932},
        // UTF-8 letters whose two bytes both lie in A1 to DF (é, ü: C3 A9, C3 BC) alone cannot
        // be told from half-width katakana, and go to code page 932 with them.
        DecisionCase{"Utf8WithOnlyESmallAcuteAndUUmlaut", "caf\xC3\xA9 \xC3\xBC\r\n[end]\r\n",
                     TextEncoding::Cp932},
        DecisionCase{"Utf8WithESmallAcuteAndAGrave", "caf\xC3\xA9 \xC3\xA0 la carte\r\n[end]\r\n",
                     TextEncoding::Utf8},
        DecisionCase{"Cp932BeyondTheWindow", Cp932BeyondTheWindow(), TextEncoding::Cp932},
        DecisionCase{"Utf8BrokenNearTheWindowsEnd",
                     Utf8WithABrokenByteAt(TextUnitSource::kWindowBytes - 200),
                     TextEncoding::Cp932},
        // What lies beyond the window is not looked at: the decision is made by then.
        DecisionCase{"Utf8BrokenBeyondTheWindow",
                     Utf8WithABrokenByteAt(TextUnitSource::kWindowBytes + 200), TextEncoding::Utf8},
        DecisionCase{"MarkOnly", "\xEF\xBB\xBF", TextEncoding::Utf8},
        DecisionCase{"MarkBeforeAsciiOnly", "\xFE\xFF", TextEncoding::Utf16Be}),
    [](const testing::TestParamInfo<DecisionCase>& info) { return info.param.name; });

// Whether a file without a byte-order mark is UTF-8 or code page 932 when both readings are
// valid: the UTF-8 reading counts only when it gives text that real Japanese or European quizzes
// hold.
struct PlausibleCase {
    const char* name;
    std::string text;  // UTF-8
    TextEncoding writtenIn;
};

void PrintTo(const PlausibleCase& c, std::ostream* os) { *os << c.name; }

class PlausibleTextTest : public testing::TestWithParam<PlausibleCase> {};

TEST_P(PlausibleTextTest, IsReadInTheEncodingItWasWrittenIn) {
    const PlausibleCase& c = GetParam();
    const std::string bytes = c.writtenIn == TextEncoding::Cp932 ? Cp932(c.text) : c.text;
    // Every case is valid UTF-8, so validity alone would read all of them as UTF-8.
    ASSERT_TRUE(IsUtf8(bytes, false)) << "not a case that validity alone gets wrong";
    const Loaded loaded = Read("Vocabulary\r\n1,1\r\nQ\r\n" + bytes + "\r\n[end]\r\n");
    ASSERT_EQ(loaded.result.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(loaded.result.encoding, c.writtenIn);
    EXPECT_EQ((*loaded.questions)[1].Choices[0], c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlausibleTextTest,
    testing::Values(
        // Real UTF-8 text stays UTF-8.
        PlausibleCase{"Kana", "ひらがなとカタカナ、「かぎ」。", TextEncoding::Utf8},
        PlausibleCase{"Kanji", "漢字の読み方：東京都", TextEncoding::Utf8},
        PlausibleCase{"HalfWidthKatakanaInUtf8", "ｶﾀｶﾅ ＡＢＣ～", TextEncoding::Utf8},
        PlausibleCase{"FrenchAndGerman", "café, über, Straße, naïve", TextEncoding::Utf8},
        PlausibleCase{"PolishAndCzech", "żółć, Dvořák", TextEncoding::Utf8},
        PlausibleCase{"GreekAndMaths", "α + β = γ, μ ≒ 10², ∞, √2, ϕ", TextEncoding::Utf8},
        PlausibleCase{"Russian", "Москва, Київ", TextEncoding::Utf8},
        PlausibleCase{"Punctuation", "“quoted” — so… ※ € ‰", TextEncoding::Utf8},
        PlausibleCase{"NecSpecialsInUtf8", "①②③ Ⅲ ㈱ ㍻ ㎝ ℃ №", TextEncoding::Utf8},
        PlausibleCase{"Shapes", "○×△□ ★☆ ♪ → ✓ ■", TextEncoding::Utf8},
        PlausibleCase{"Emoji", "😀 🍣 ❤️ 👨‍👩‍👧 🇯🇵 1️⃣ ⭐",
                      TextEncoding::Utf8},
        PlausibleCase{"RareKanjiOfNames", "𠮷野家、﨑、𩸽", TextEncoding::Utf8},
        // Code page 932 text stays code page 932, though its bytes are valid UTF-8 by accident.
        // ﾈｺ reads as U+023A (Latin Extended-B), ﾕｷ as Armenian, ﾑｼ and ﾒｲ as historic and
        // Asian Cyrillic, ﾏｽ as a Coptic-era Greek symbol.
        PlausibleCase{"HalfWidthKatakanaWords", "cat ﾈｺ, star ﾎｼ, pear ﾅｼ, snow ﾕｷ",
                      TextEncoding::Cp932},
        PlausibleCase{"HalfWidthKatakanaWord", "ﾈｺ", TextEncoding::Cp932},
        PlausibleCase{"HalfWidthKatakanaOtherWords", "ﾑｼ ﾒｲ ﾏｽ", TextEncoding::Cp932},
        // A level-2 kanji and the character after it read as one character of another script
        // (瘡蓋: Ethiopic) or of CJK Extension A (羞恥, 羚羊, 茫然).
        PlausibleCase{"Level2KanjiAmongRomaji",
                      "kasabuta = 瘡蓋, shuchi = 羞恥, kamoshika = 羚羊, bozen = 茫然",
                      TextEncoding::Cp932},
        // ﾒｲﾝ and ① read as Asian Cyrillic and Syriac.
        PlausibleCase{"NecSpecialAfterHalfWidthKatakana", "ﾒｲﾝ①", TextEncoding::Cp932},
        // Bytes that are half-width katakana throughout stay code page 932, though their UTF-8
        // reading is plausible: ﾎｼ (CE BC) is μ, ﾅｲ (C5 B2) is Ų.
        PlausibleCase{"HalfWidthKatakanaThatReadsAsGreek", "ﾎｼ?", TextEncoding::Cp932},
        PlausibleCase{"HalfWidthKatakanaThatReadsAsLatin", "ﾅｲ", TextEncoding::Cp932},
        // UTF-8 whose letters hold a byte outside A1 to DF stays UTF-8.
        PlausibleCase{"LatinSmallAGrave", "voilà", TextEncoding::Utf8},
        PlausibleCase{"LatinSharpS", "Fuß", TextEncoding::Utf8},
        PlausibleCase{"LatinCapitalEAcute", "École", TextEncoding::Utf8},
        PlausibleCase{"MuBesideKana", "μ と ミュー", TextEncoding::Utf8}),
    [](const testing::TestParamInfo<PlausibleCase>& info) { return info.param.name; });

TEST(PlausibleText, BlocksAtTheirEdges) {
    // Just inside and just outside a few blocks whose edges matter.
    const std::pair<char32_t, bool> cases[] = {
        {0x7F, true},     {0x9F, false},   {0xA0, true},    {0x17F, true},    {0x180, false},
        {0x23A, false},   {0x3BC, true},   {0x3D6, true},   {0x3D7, false},   {0x43F, true},
        {0x47C, false},   {0x577, false},  {0x2027, true},  {0x2460, true},   {0x2800, false},
        {0x2FFF, false},  {0x3000, true},  {0x3400, false}, {0x4DBF, false},  {0x4E00, true},
        {0x9FFF, true},   {0xAC00, false}, {0xE000, false}, {0xF8FF, false},  {0xF900, true},
        {0xFE0F, true},   {0xFEFF, true},  {0xFF76, true},  {0xFFFD, true},   {0x1F600, true},
        {0x1FB00, false}, {0x20BB7, true}, {0xE0100, true}, {0xF0000, false},
    };
    for (const auto& [codePoint, plausible] : cases) {
        EXPECT_EQ(IsPlausibleCharacter(codePoint), plausible)
            << std::hex << static_cast<unsigned>(codePoint);
    }
}

TEST(QuizEncodings, Utf32IsRecognisedAndRefused) {
    const std::string quiz = "T\r\n1,1\r\nQ\r\nA\r\n[end]\r\n";
    const std::pair<std::string, TextEncoding> files[] = {
        {"\xFF\xFE" + std::string("\0\0", 2) + Encoded(quiz, "UTF-32LE"), TextEncoding::Utf32Le},
        {std::string("\0\0", 2) + "\xFE\xFF" + Encoded(quiz, "UTF-32BE"), TextEncoding::Utf32Be},
    };
    for (const auto& [bytes, encoding] : files) {
        const Loaded loaded = Read(bytes);
        EXPECT_EQ(loaded.result.outcome, ReadOutcome::Refused);
        EXPECT_EQ(loaded.result.encoding, encoding);
        ASSERT_EQ(loaded.result.problems.size(), 1u);
        EXPECT_NE(loaded.result.problems[0].message.find("UTF-32 には対応していません"),
                  std::string::npos);
    }
}

// The first bytes of files without a byte-order mark, and whether they look like UTF-16.
struct Utf16LookCase {
    const char* name;
    std::string bytes;
    std::optional<TextEncoding> looks;
};

void PrintTo(const Utf16LookCase& c, std::ostream* os) { *os << c.name; }

class UnmarkedUtf16Test : public testing::TestWithParam<Utf16LookCase> {};

TEST_P(UnmarkedUtf16Test, IsToldFromTheFirstBytes) {
    EXPECT_EQ(UnmarkedUtf16(GetParam().bytes), GetParam().looks);
}

const std::string kAsciiQuiz = "World capitals\r\n1,10\r\nCapital of Japan?\r\nTokyo\r\n[END]\r\n";
const std::string kJapaneseQuiz =
    "日本の地理\r\n1,10\r\n日本でいちばん高い山は？\r\n富士山\r\n1,10\r\n日本でいちばん長い川は？"
    "\r\n信濃川\r\n[END]\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, UnmarkedUtf16Test,
    testing::Values(
        Utf16LookCase{"AsciiLittleEndian", Encoded(kAsciiQuiz, "UTF-16LE"), TextEncoding::Utf16Le},
        Utf16LookCase{"AsciiBigEndian", Encoded(kAsciiQuiz, "UTF-16BE"), TextEncoding::Utf16Be},
        // Kana and kanji have no NUL byte, and 一 (U+4E00) has one on the other side; the line
        // ends and the heads still tell.
        Utf16LookCase{"JapaneseLittleEndian", Encoded("一" + kJapaneseQuiz, "UTF-16LE"),
                      TextEncoding::Utf16Le},
        Utf16LookCase{"JapaneseBigEndian", Encoded("一" + kJapaneseQuiz, "UTF-16BE"),
                      TextEncoding::Utf16Be},
        Utf16LookCase{"TwoUnits", std::string("T\0i\0", 4), TextEncoding::Utf16Le},
        Utf16LookCase{"OneUnit", std::string("T\0", 2), std::nullopt},
        Utf16LookCase{"CodePage932", Cp932(kJapaneseQuiz), std::nullopt},
        Utf16LookCase{"Utf8", kJapaneseQuiz, std::nullopt},
        // A stray NUL or two in a text file, and NULs on both sides as in binary files.
        Utf16LookCase{"FewNulsInText", kAsciiQuiz + std::string("\0x\0", 3) + kAsciiQuiz,
                      std::nullopt},
        Utf16LookCase{"NulsOnBothSides", Repeated(std::string("\0ab\0xy", 6), 40), std::nullopt}),
    [](const testing::TestParamInfo<Utf16LookCase>& info) { return info.param.name; });

// Files in UTF-16 without a byte-order mark are read as any file without one, and refused as
// before; the refusal names the cause, as the one error, at no line, and without a NUL.
struct UnmarkedFileCase {
    const char* name;
    std::string bytes;
    TextEncoding looks;
};

void PrintTo(const UnmarkedFileCase& c, std::ostream* os) { *os << c.name; }

class UnmarkedUtf16FileTest : public testing::TestWithParam<UnmarkedFileCase> {};

TEST_P(UnmarkedUtf16FileTest, IsRefusedNamingTheCause) {
    const UnmarkedFileCase& c = GetParam();
    const Loaded loaded = Read(c.bytes);
    ASSERT_EQ(loaded.result.outcome, ReadOutcome::Refused);
    EXPECT_EQ(loaded.result.encoding, TextEncoding::Cp932);  // read as any file without a mark
    EXPECT_EQ(loaded.result.unmarkedUtf16, c.looks);
    EXPECT_EQ(loaded.result.misshapenHeadLine, 0);
    ASSERT_FALSE(loaded.result.problems.empty());
    const ReadProblem& error = loaded.result.problems.back();
    EXPECT_EQ(error.severity, Severity::Error);
    EXPECT_EQ(error.line, 0);
    EXPECT_EQ(error.message,
              "このファイルは、先頭に BOM（バイト順マーク）のない " +
                  std::string(EncodingWords(c.looks)) +
                  "で書かれているようです。BOM のない UTF-16 は読めません。UTF-8 か Shift_JIS "
                  "で保存し直すか、BOM 付きの UTF-16 で保存してください。");
    for (const ReadProblem& problem : loaded.result.problems) {
        EXPECT_EQ(problem.message.find('\0'), std::string::npos) << problem.line;
        EXPECT_EQ(problem.message.find("NUL"), std::string::npos) << problem.message;
    }
}

// ㄬ (U+312C) is 2C 31 in UTF-16 LE: an ASCII comma and a 1, so that the title ends there and a
// head of 1 follows, which reads as a number.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnmarkedUtf16FileTest,
    testing::Values(
        UnmarkedFileCase{"AsciiLittleEndian", Encoded(kAsciiQuiz, "UTF-16LE"),
                         TextEncoding::Utf16Le},
        UnmarkedFileCase{"AsciiBigEndian", Encoded(kAsciiQuiz, "UTF-16BE"), TextEncoding::Utf16Be},
        UnmarkedFileCase{"JapaneseLittleEndian", Encoded(kJapaneseQuiz, "UTF-16LE"),
                         TextEncoding::Utf16Le},
        UnmarkedFileCase{"JapaneseBigEndian", Encoded(kJapaneseQuiz, "UTF-16BE"),
                         TextEncoding::Utf16Be},
        UnmarkedFileCase{"HeadThatReadsAsANumber", Encoded("Tㄬ\r\n" + kAsciiQuiz, "UTF-16LE"),
                         TextEncoding::Utf16Le},
        UnmarkedFileCase{"EndsAfterTheTitle", Encoded("World capitals\r\n", "UTF-16BE"),
                         TextEncoding::Utf16Be}),
    [](const testing::TestParamInfo<UnmarkedFileCase>& info) { return info.param.name; });

struct InvalidCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    int line;
    const char* answer;  // the first answer, as read
    bool noEndMarker = false;
};

void PrintTo(const InvalidCase& c, std::ostream* os) { *os << c.name; }

class InvalidBytesTest : public testing::TestWithParam<InvalidCase> {};

TEST_P(InvalidBytesTest, BecomeReplacementsAndAWarning) {
    const InvalidCase& c = GetParam();
    const Loaded loaded = Read(c.bytes);
    ASSERT_EQ(loaded.result.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(loaded.result.encoding, c.encoding);
    // A file that ends in half a unit has no end marker either, and hears of that second.
    ASSERT_EQ(loaded.result.problems.size(), c.noEndMarker ? 2u : 1u);
    const ReadProblem& warning = loaded.result.problems[0];
    EXPECT_EQ(warning.severity, Severity::Warning);
    EXPECT_EQ(warning.line, c.line);
    EXPECT_NE(warning.message.find(EncodingWords(c.encoding)), std::string::npos);
    const QuestionTable& q = *loaded.questions;
    EXPECT_EQ(q[loaded.result.recordCount - 1].Choices[0], c.answer);
}

// A UTF-8 quiz whose first non-ASCII byte comes early, and whose last answer, beyond the window
// that decided the encoding, holds a broken byte.
std::string Utf8BrokenBeyondTheWindow() {
    return "日本\r\n" + Questions(Repeated("問", 70), TextUnitSource::kWindowBytes) +
           "1,1\r\n問\r\n答\xFF\xFE\r\n[end]\r\n";
}

int LineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InvalidBytesTest,
    testing::Values(InvalidCase{"Utf8WithMark",
                                "\xEF\xBB\xBFT\r\n1,1\r\nQ\r\n東\x80京\r\n[end]\r\n",
                                TextEncoding::Utf8, 4, "東\uFFFD京"},
                    InvalidCase{"Utf8BeyondTheWindow", Utf8BrokenBeyondTheWindow(),
                                TextEncoding::Utf8, LineCount(Utf8BrokenBeyondTheWindow()) - 1,
                                "答\uFFFD\uFFFD"},
                    InvalidCase{"Cp932", Cp932("題\r\n1,1\r\n問\r\n") + "\x82\r\n[end]\r\n",
                                TextEncoding::Cp932, 4, "\uFFFD"},
                    InvalidCase{"Utf16LoneSurrogate",
                                "\xFF\xFE" + Encoded("T\r\n1,1\r\nQ\r\n", "UTF-16LE") +
                                    std::string("A\0\x00\xD8"
                                                "B\0\r\0\n\0",
                                                10) +
                                    Encoded("[end]\r\n", "UTF-16LE"),
                                TextEncoding::Utf16Le, 4, "A\uFFFDB"},
                    InvalidCase{"Utf16HalfUnitAtTheEnd",
                                "\xFE\xFF" + Encoded("T\r\n1,1\r\nQ\r\nA", "UTF-16BE") + "\x30",
                                TextEncoding::Utf16Be, 4, "A\uFFFD", true}),
    [](const testing::TestParamInfo<InvalidCase>& info) { return info.param.name; });

TEST(QuizEncodings, OneWarningPerLine) {
    // Line 1 holds the title and the head, both broken; line 3 the question text.
    const Loaded loaded = Read("\xEF\xBB\xBF\xFF,1\xFF\r\n5\r\nQ\xFF\r\nA\r\n[end]\r\n");
    ASSERT_EQ(loaded.result.outcome, ReadOutcome::Loaded);
    std::vector<int> lines;
    for (const ReadProblem& problem : loaded.result.problems) lines.push_back(problem.line);
    EXPECT_EQ(lines, (std::vector<int>{1, 3}));
}

}  // namespace
