// The settings file beside the quizzes of a folder, in every encoding a quiz file may have.
#include "quiz/folder_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/quiz_files.h"
#include "support/quiz_writings.h"

namespace {

// A problem as "line severity: start of message", enough to tell which rule found it.
struct Found {
    int line;
    Severity severity;
    // The message is compared only as far as this text goes, so advice that follows it may be
    // reworded without breaking the case.
    std::string start;
};

// One settings text with everything that reading it must give. The name becomes part of a
// GoogleTest name, so it has to be unique and made of letters, digits or underscores.
struct SettingsCase {
    const char* name;
    // A std::string and not a char pointer, because one case holds NUL characters; that case needs
    // the s suffix on its literal, or the text would end at the first NUL.
    std::string text;  // UTF-8, lines ended as the case has them
    // The braces give retryMissed, lenientAnswers and ignoreCase in that order.
    PracticeSettings expected;
    std::vector<Found> problems;
    // The braces give folder, askName, askEveryQuiz and roster in that order. every_quiz turns on
    // both flags, and a later yes leaves only askName on. Cases that leave this field out expect
    // the defaults.
    ResultsSettings results = {};
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SettingsCase; a failure then shows the case's name and not a dump of its fields.
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

using namespace std::string_literals;

constexpr Severity kError = Severity::Error;
constexpr Severity kWarning = Severity::Warning;

const SettingsCase kCases[] = {
    {"AllOnWithComments",
     "; 先生用の設定\r\n[practice]\r\n; 間違えた問題をもう一度\r\nretry_missed = yes\r\n"
     "lenient_answers=yes\r\n  ignore_case\t=\tyes  \r\n",
     {true, true, true},
     {}},
    {"NamesAndValuesInAnyCaseWithLf",
     "[Practice]\nRETRY_MISSED = Yes\nLenient_Answers = NO\n\n",
     {true, false, false},
     {}},
    {"EmptyFile", "", {}, {}},
    {"LastValueOfARepeatedKeyCounts",
     "[practice]\r\nretry_missed = yes\r\nretry_missed = no\r\n[PRACTICE]\r\nretry_missed = "
     "yes\r\n",
     {true, false, false},
     {{3, kWarning, "「retry_missed」は 2 行目にも"},
      {5, kWarning, "「retry_missed」は 3 行目にも"}}},
    {"UnknownKeyAndBadValuesAreSkipped",
     "[practice]\r\nshuffle = yes\r\nretry_missed = はい\r\nlenient_answers =\r\n"
     "ignore_case = yes ; 大文字も\r\nlenient_answers = yes\r\n",
     {false, true, false},
     {{2, kError, "「shuffle」は [practice] にない"},
      {3, kError, "「retry_missed」の値「はい」は yes か no"},
      {4, kError, "「lenient_answers」の値「」は"},
      {5, kError, "「ignore_case」の値「yes ; 大文字も」は"}}},
    {"UnknownSectionIsNamedOnceAndItsKeysIgnored",
     "[sounds]\r\nfolder = 結果\r\nretry_missed = yes\r\n[practice]\r\nignore_case = yes\r\n",
     {false, false, true},
     {{1, kError, "「[sounds]」は知らない区分"}}},
    {"ResultsFolderIsFreeTextAndAskNameYesOrNo",
     "[results]\r\nfolder = ../結果 2026; 1組\r\nAsk_Name = YES\r\n",
     {},
     {},
     {"../結果 2026; 1組", true}},
    {"ResultsUncFolder",
     "[Results]\nfolder=\\\\server\\share\\結果\n",
     {},
     {},
     {"\\\\server\\share\\結果", false}},
    {"ResultsMistakesAreToldLikePractice",
     "[results]\r\nfolder =\r\nask_name = はい\r\nname = 太郎\r\nretry_missed = yes\r\n"
     "folder = a\r\nfolder = b\r\nask_name = yes\r\n[practice]\r\nfolder = c\r\n",
     {},
     {{2, kError, "「folder」の値が空です"},
      {3, kError, "「ask_name」の値「はい」は yes、no か every_quiz"},
      {4, kError, "「name」は [results] にない"},
      {5, kError, "「retry_missed」は [results] にない"},
      {7, kWarning, "「folder」は 6 行目にも"},
      {10, kError, "「folder」は [practice] にない"}},
     {"b", true}},
    {"TheSameKeyInTwoSectionsIsNoRepeat",
     "[practice]\r\nretry_missed = yes\r\n[results]\r\nask_name = no\r\n[practice]\r\n"
     "retry_missed = no\r\n",
     {false, false, false},
     {{3, kWarning, "結果は記録されません。[results] に、使える folder"},
      {6, kWarning, "「retry_missed」は 2 行目にも"}}},
    // every_quiz asks before every quiz; a value not known asks so too, and the line is told.
    {"AskNameEveryQuizOrAValueNotKnown",
     "[results]\r\nfolder = r\r\nask_name = Every_Quiz\r\n",
     {},
     {},
     {"r", true, true}},
    {"AskNameNotKnownAsksBeforeEveryQuiz",
     "[results]\r\nfolder = r\r\nask_name = yes\r\nask_name = every quiz\r\n",
     {},
     {{4, kError,
       "「ask_name」の値「every quiz」は yes、no か every_quiz "
       "にしてください。この行は使わず、名前を問題ごとに尋ねます"}},
     {"r", true, true}},
    {"RosterIsAPathAsWritten",
     "[results]\r\nfolder = r\r\nroster =\r\nRoster = ..\\名簿 3年.csv\r\n",
     {},
     {{3, kError, "「roster」の値が空です。名簿のファイルを書いてください"}},
     {"r", false, false, "..\\名簿 3年.csv"}},
    {"AskNameYesAfterEveryQuizAsksOnce",
     "[results]\r\nfolder = r\r\nask_name = every_quiz\r\nask_name = yes\r\n",
     {},
     {{4, kWarning, "「ask_name」は 3 行目にも"}},
     {"r", true, false}},
    {"LinesThatAreNoSetting",
     "retry_missed = yes\r\n[practice\r\nretry_missed\r\n= yes\r\n[practice]\r\nlenient_answers "
     "= yes\r\n",
     {false, true, false},
     {{1, kError, "区分（[practice] など）より前"},
      {2, kError, "「[practice」は「項目 = 値」の形"},
      {3, kError, "「retry_missed」は「項目 = 値」の形"},
      {4, kError, "「= yes」は「項目 = 値」の形"}}},
    // A NUL would end a path for the system, and a folder named by what comes before it be made.
    {"ANulInAValueMakesTheLineUnusable",
     "[results]\r\nfolder = ok\r\nfolder = res\0ults\r\nask_name = yes\0\r\n[practice]\r\n"
     "retry_missed = \0yes\r\nignore_case = yes\r\n"s,
     {false, false, true},
     {{3, kError, "「folder」の値に NUL 文字"},
      {4, kError, "「ask_name」の値に NUL 文字"},
      {6, kError, "「retry_missed」の値に NUL 文字"}},
     {"ok", false}},
    {"FullWidthKeyIsUnknown",
     "［practice］\r\n[practice]\r\nｒｅｔｒｙ_missed = yes\r\n",
     {},
     {{1, kError, "「［practice］」は「項目 = 値」の形"},
      {3, kError, "「ｒｅｔｒｙ_missed」は [practice] にない"}}},
};

// The parameter pairs a case with a way of writing its text as bytes, so each rule is tried in
// each encoding.
class FolderSettingsTest : public testing::TestWithParam<std::tuple<SettingsCase, Written>> {};

// The case's UTF-8 text is turned into the bytes of one encoding and read from a stream, without
// the disk. Line numbers, values and messages must come out the same whatever the encoding was.
TEST_P(FolderSettingsTest, ReadsWhatCanBeUsedAndNamesTheRest) {
    const auto& [c, written] = GetParam();
    std::istringstream in(written.write(c.text));
    const SettingsReadResult result = ReadSettings(in);
    // A stream that could be read counts as found even when it is empty, as in EmptyFile; only
    // ReadSettingsFile can meet a missing file.
    EXPECT_TRUE(result.found);
    EXPECT_FALSE(result.openFailure);
    // Plain ASCII without a mark is code page 932 as much as UTF-8, and reads the same either way.
    const bool ascii = std::all_of(c.text.begin(), c.text.end(),
                                   [](char b) { return static_cast<unsigned char>(b) < 0x80; });
    // Only the writing named Utf8 is excused, and only for ASCII text; the others must be
    // recognised even then. all_of holds for an empty text, so EmptyFile is excused too.
    if (!ascii || std::string_view(written.name) != "Utf8") {
        EXPECT_EQ(result.encoding, written.encoding);
    }
    EXPECT_EQ(result.practice.retryMissed, c.expected.retryMissed);
    EXPECT_EQ(result.practice.lenientAnswers, c.expected.lenientAnswers);
    EXPECT_EQ(result.practice.ignoreCase, c.expected.ignoreCase);
    EXPECT_EQ(result.results.folder, c.results.folder);
    EXPECT_EQ(result.results.askName, c.results.askName);
    EXPECT_EQ(result.results.askEveryQuiz, c.results.askEveryQuiz);
    EXPECT_EQ(result.results.roster, c.results.roster);
    // This stops the test on a mismatch, since the loop below indexes both lists by the same i and
    // would run past the end of the shorter one.
    ASSERT_EQ(result.problems.size(), c.problems.size());
    for (std::size_t i = 0; i < c.problems.size(); ++i) {
        SCOPED_TRACE(result.problems[i].message);
        EXPECT_EQ(result.problems[i].line, c.problems[i].line);
        EXPECT_EQ(result.problems[i].severity, c.problems[i].severity);
        // With 0 as its last argument rfind tries position 0 alone, so the result is 0 only if the
        // message begins with the expected text; a match further in gives npos.
        EXPECT_EQ(result.problems[i].message.rfind(c.problems[i].start, 0), 0u);
    }
}

// Combine makes the full product, so a new case runs once for each writing and a new writing once
// for each case.
INSTANTIATE_TEST_SUITE_P(Files, FolderSettingsTest,
                         testing::Combine(testing::ValuesIn(kCases), testing::ValuesIn(kWritings)),
                         [](const testing::TestParamInfo<std::tuple<SettingsCase, Written>>& info) {
                             // Joins both names, as in EmptyFileInUtf8; without the second part
                             // the instances of one case would share a name, which GoogleTest
                             // refuses.
                             return std::string(std::get<0>(info.param).name) + "In" +
                                    std::get<1>(info.param).name;
                         });

// Having no settings file is the ordinary state of a folder, so it is no problem to tell; found is
// what sets it apart from a file that sets nothing.
TEST(FolderSettingsFileTest, NoFileMeansEverythingOffAndNothingToTell) {
    TempFolder folder;
    const SettingsReadResult result = ReadSettingsFile(folder.Path() / kSettingsFileName);
    EXPECT_FALSE(result.found);
    EXPECT_TRUE(result.problems.empty());
    EXPECT_FALSE(result.practice.retryMissed || result.practice.lenientAnswers ||
                 result.practice.ignoreCase);
}

// Something does bear the file's name here, so found is true, unlike with no file at all, and the
// reason it could not be opened is kept.
TEST(FolderSettingsFileTest, AFolderInItsPlaceIsTold) {
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / kSettingsFileName);
    const SettingsReadResult result = ReadSettingsFile(folder.Path() / kSettingsFileName);
    EXPECT_TRUE(result.found);
    EXPECT_EQ(result.openFailure, OpenFailure::Folder);
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(result.problems[0].line, 0);
}

TEST(FolderSettingsFileTest, Utf32IsToldAndNothingIsSet) {
    // The UTF-32LE mark begins with FF FE, which is the whole mark of UTF-16LE, so the reader must
    // look at four bytes to tell them apart. The length 4 is given because the mark itself
    // contains NULs.
    std::istringstream in(std::string("\xFF\xFE\0\0", 4) +
                          Encoded("[practice]\r\nretry_missed = yes\r\n", "UTF-32LE"));
    const SettingsReadResult result = ReadSettings(in);
    // The text does say yes; the value stays off because nothing is taken from an encoding that is
    // refused.
    EXPECT_FALSE(result.practice.retryMissed);
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_NE(result.problems[0].message.find("UTF-32"), std::string::npos);
}

// The other tests that set a value from their own text go through a stream; this one takes the
// same content through opening a real file.
TEST(FolderSettingsFileTest, AFileFromTheDiskIsRead) {
    TempFolder folder;
    folder.Write(kSettingsFileName, Cp932("[practice]\r\nretry_missed = yes\r\n"));
    const SettingsReadResult result = ReadSettingsFile(folder.Path() / kSettingsFileName);
    EXPECT_TRUE(result.found);
    EXPECT_TRUE(result.practice.retryMissed);
    EXPECT_TRUE(result.problems.empty());
}

// The commented example for teachers reads without a problem, as UTF-8 without a mark (as
// today's Notepad saves it), and means what its comments say.
TEST(FolderSettingsFileTest, TheExampleReadsWithoutProblems) {
    const SettingsReadResult result =
        ReadSettingsFile(std::filesystem::path(BURIMORA_EXAMPLES) / "burimora.ini.example");
    EXPECT_TRUE(result.found);
    EXPECT_EQ(result.encoding, TextEncoding::Utf8);
    EXPECT_TRUE(result.problems.empty());
    EXPECT_TRUE(result.practice.retryMissed);
    EXPECT_TRUE(result.practice.lenientAnswers);
    EXPECT_FALSE(result.practice.ignoreCase);
    // Results are kept off in the example: nothing is written unless a teacher asks.
    EXPECT_TRUE(result.results.folder.empty());
    EXPECT_FALSE(result.results.askName);
}

// A relative folder lies beside the quizzes; an absolute one is used as it is.
TEST(ResultsFolderPathTest, RelativeToTheSettingsFolderOrAsWritten) {
    // preferred_separator is a wchar_t on Windows; as a one-character std::string it lets the
    // expected paths below be built the same way on both systems.
    const std::string sep(1, std::filesystem::path::preferred_separator);
    // An empty folder means that no results are kept, so it must stay empty and not turn into the
    // settings folder itself.
    EXPECT_EQ(ResultsFolderPath("anywhere" + sep, ""), "");
    // The settings folder is passed with its separator at the end, and the expected paths simply
    // append to it.
    const std::string quizzes = (std::filesystem::temp_directory_path() / "quiz").string() + sep;
    EXPECT_EQ(ResultsFolderPath(quizzes, "結果"), quizzes + "結果");
    // The \"..\" is kept as written and not resolved against the quiz folder.
    EXPECT_EQ(ResultsFolderPath(quizzes, ".." + sep + "結果"), quizzes + ".." + sep + "結果");
    // As written for Windows, on a stick that both systems use: the same folder on both.
    EXPECT_EQ(ResultsFolderPath(quizzes, "..\\結果"), quizzes + ".." + sep + "結果");
    // Built from the temporary folder because what counts as absolute differs between systems: a
    // path such as /x has no drive on Windows.
    const std::string elsewhere = (std::filesystem::temp_directory_path() / "結果").string();
    EXPECT_EQ(ResultsFolderPath(quizzes, elsewhere), elsewhere);
}

}  // namespace
