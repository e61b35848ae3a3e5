/*
 * Imports GIFT and Moodle XML files through the checker and examines the quizzes that come out.
 * Each row of kFiles pairs a file's bytes with the title, questions and skipped entries expected
 * of it. The table's test writes the bytes to a temporary folder, runs --import with --json,
 * compares the skipped list in the report, then reads the written quiz back. Two further tests
 * hand over XML that must be refused whole, and check that no quiz file appears.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "quiz/native_path.h"
#include "support/temp_folder.h"
#include "tests/check/checker_run.h"
#include "tests/check/read_back.h"

namespace {

using Questions = std::vector<ReadBackQuestion>;

// A file from a learning platform, and the quiz it must become.
struct PlatformCase {
    const char* name;
    // The extension goes with the format, and the stem serves as the title when the bytes give
    // none, as in both rows that expect "skip".
    const char* fileName;
    std::string bytes;
    std::string title;
    // Each question is its text, its answer lines and its points. With several lines the right one
    // stands first, wherever the source had it; accepted alternatives share one line, joined by |.
    // The points are 10 where the source states none.
    Questions expected;
    // In the source's order. GIFT entries give the line on which the question starts, XML entries
    // the question's number, and both end with its name in 「」. An empty list also means that the
    // run must end with status 0.
    std::vector<std::string> skipped;  // where each skipped question is, in the report
};

void PrintTo(const PlatformCase& file, std::ostream* out) { *out << file.name; }

// The rows with every kind taken show how text is converted. In GIFT a line break inside a
// question becomes a blank while the escape \n becomes a line break, # comments and the weight
// %-50% fall away, and {T} gives ○ before ×. In XML the end of one paragraph and the start of the
// next make a line break and other tags vanish, so H<sub>2</sub>O becomes H2O; the plain_text
// question keeps its <b> as text. A grade of 2.0000000 becomes 2 points, and a short answer worth
// 0 is left out.
const PlatformCase kFiles[] = {
    {"GiftEveryKindTaken",
     "gift.gift",
     "// 単語のテスト\n"
     "$CATEGORY: $course$/秋の言葉\n"
     "\n"
     "::紅葉:: 秋に赤くなる葉は？ {=もみじ =モミジ =紅葉}\n"
     "\n"
     "::首都::[html]日本の\n首都は？ {\n  =東京 #正解\n  ~大阪 #ちがう\n  ~%-50%京都\n}\n"
     "\n"
     "太陽は東から昇る。{T}\n"
     "\n"
     "月は西から昇る。{FALSE#いいえ}\n"
     "\n"
     "記号 \\= \\~ \\{\\} \\: \\\\ と\\n改行 {=a\\=b}\n",
     "秋の言葉",
     {{"秋に赤くなる葉は？", {"もみじ|モミジ|紅葉"}, 10},
      {"日本の 首都は？", {"東京", "大阪", "京都"}, 10},
      {"太陽は東から昇る。", {"○", "×"}, 10},
      {"月は西から昇る。", {"×", "○"}, 10},
      {"記号 = ~ {} : \\ と\n改行", {"a=b"}, 10}},
     {}},
    {"GiftKindsWithoutRoomAreSkippedByName",
     "skip.gift",
     "::数値:: 2+2? {#4}\n\n"
     "::記述:: 感想は？ {}\n\n"
     "::組:: 組み合わせ {=a -> 1 =b -> 2}\n\n"
     "::複数:: 二つ正解 {=a =b ~c}\n\n"
     "::部分:: 部分点 {=a ~%50%b}\n\n"
     "::半分:: 正解に部分点 {=%50%a}\n\n"
     "::多い:: 六つ {=1 ~2 ~3 ~4 ~5 ~6}\n\n"
     "残る {=はい}\n",
     "skip",
     {{"残る", {"はい"}, 10}},
     {"1 行目の「数値」", "3 行目の「記述」", "5 行目の「組」", "7 行目の「複数」",
      "9 行目の「部分」", "11 行目の「半分」", "13 行目の「多い」"}},
    {"MoodleXmlEveryKindTaken",
     "moodle.xml",
     R"(<?xml version="1.0" encoding="UTF-8"?>
<quiz>
  <question type="category"><category><text>$course$/理科</text></category></question>
  <question type="multichoice">
    <name><text>水</text></name>
    <questiontext format="html"><text><![CDATA[<p>水の<b>化学式</b>は？</p><p>&lt;一つ&gt; &amp;&#x3000;選ぶ</p>]]></text></questiontext>
    <defaultgrade>2.0000000</defaultgrade>
    <single>true</single>
    <answer fraction="0" format="html"><text>CO2</text></answer>
    <answer fraction="100" format="html"><text><![CDATA[<p>H<sub>2</sub>O</p>]]></text></answer>
  </question>
  <question type="shortanswer">
    <name><text>紅葉</text></name>
    <questiontext format="plain_text"><text>赤い葉 &lt;b&gt;</text></questiontext>
    <answer fraction="100"><text>もみじ</text></answer>
    <answer fraction="100"><text>紅葉</text></answer>
    <answer fraction="0"><text>いちょう</text></answer>
  </question>
  <question type="truefalse">
    <name><text>地球</text></name>
    <questiontext format="html"><text>地球は丸い。</text></questiontext>
    <defaultgrade>1</defaultgrade>
    <answer fraction="0"><text>true</text></answer>
    <answer fraction="100"><text>false</text></answer>
  </question>
</quiz>
)",
     "理科",
     {{"水の化学式は？\n<一つ> &　選ぶ", {"H2O", "CO2"}, 2},
      {"赤い葉 <b>", {"もみじ|紅葉"}, 10},
      {"地球は丸い。", {"×", "○"}, 1}},
     {}},
    {"MoodleXmlKindsWithoutRoomAreSkippedByName",
     "skip.xml",
     R"(<quiz>
  <question type="essay"><name><text>作文</text></name><questiontext><text>書け</text></questiontext></question>
  <question type="multichoice"><name><text>複数</text></name><questiontext><text>Q</text></questiontext>
    <single>false</single><answer fraction="50"><text>a</text></answer><answer fraction="50"><text>b</text></answer></question>
  <question type="shortanswer"><name><text>半端</text></name><questiontext><text>Q</text></questiontext>
    <defaultgrade>0.5</defaultgrade><answer fraction="100"><text>a</text></answer></question>
  <question type="shortanswer"><name><text>良い</text></name><questiontext><text>Q</text></questiontext>
    <answer fraction="100"><text>a</text></answer></question>
</quiz>)",
     "skip",
     {{"Q", {"a"}, 10}},
     {"1 問目「作文」", "2 問目「複数」", "3 問目「半端」"}},
};

class PlatformImportTest : public testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformImportTest, ReadsBackAsTheQuestions) {
    const PlatformCase& file = GetParam();
    TempFolder folder;
    const auto source = folder.Write(file.fileName, file.bytes);
    const CheckerRun run = RunChecker({"--import", Utf8FromPath(source), "--json"});
    // Skipped questions turn the status into 1, yet the rest of the file is still written, so the
    // checks below hold for both kinds of row.
    ASSERT_EQ(run.status, file.skipped.empty() ? 0 : 1) << run.err;
    std::vector<std::string> skipped;
    const nlohmann::json report = run.Report();
    for (const auto& item : report["skipped"]) skipped.push_back(item["where"]);
    // Comparing the whole list checks the order too, and shows a question skipped without being
    // expected.
    EXPECT_EQ(skipped, file.skipped);

    // replace_extension changes the path it is called on, hence the copy. Without -o the quiz lies
    // beside its source: gift.gift gives gift.tst.
    auto written = source;
    const ReadBackQuiz quiz = ReadBack(written.replace_extension(".tst"));
    // Stops here if the quiz did not load, since comparing its title and questions would then tell
    // nothing more.
    ASSERT_TRUE(quiz.loaded);
    EXPECT_TRUE(quiz.withoutProblems);
    EXPECT_EQ(quiz.title, file.title);
    EXPECT_EQ(quiz.questions, file.expected);
}

// The row's name becomes part of the test's name, so a new row needs one that is unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Files, PlatformImportTest, testing::ValuesIn(kFiles),
                         [](const testing::TestParamInfo<PlatformCase>& info) {
                             return std::string(info.param.name);
                         });

// A hostile document: an entity that would read a file of the system, or grow without bound.
// Nothing of it may be expanded, and a document type is refused outright on both systems: even
// the question left without the entities ("Q") is not taken.
TEST(MoodleXmlImport, RefusesADocumentTypeAndWritesNothing) {
    TempFolder folder;
    // The entity secret points at a file of the system and a at a text held in the document; the
    // question uses both.
    const auto source = folder.Write("hostile.xml", R"(<?xml version="1.0"?>
<!DOCTYPE quiz [<!ENTITY secret SYSTEM "file:///etc/passwd"><!ENTITY a "aaaaaaaaaa">]>
<quiz><question type="shortanswer"><questiontext><text>Q&secret;&a;</text></questiontext>
<answer fraction="100"><text>x</text></answer></question></quiz>)");
    const CheckerRun run = RunChecker({"--import", Utf8FromPath(source)});
    // Status 2 stands for a refused import, unlike the 1 of an import that skipped some questions
    // and wrote the others.
    EXPECT_EQ(run.status, 2);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "hostile.tst"));
}

TEST(MoodleXmlImport, BrokenXmlIsNamedAndWritesNothing) {
    TempFolder folder;
    // Neither element is closed, so the document ends too early to be well formed.
    const auto source = folder.Write("broken.xml", "<quiz><question>");
    const CheckerRun run = RunChecker({"--import", Utf8FromPath(source)});
    EXPECT_EQ(run.status, 2);
    // The message must say that the file cannot be read as XML; a bare failure would not tell the
    // teacher what to mend.
    EXPECT_NE(run.err.find("XML として読めません"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "broken.tst"));
}

}  // namespace
