#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "check/base64.h"
#include "check/folder_page.h"
#include "quiz/native_path.h"
#include "quiz/read_limits.h"
#include "support/cp932_text.h"
#include "support/quiz_files.h"
#include "support/temp_folder.h"
#include "tests/check/checker_run.h"
#include "tests/check/page_folder.h"

// `burimora-check --web`: the page with a folder inside it, copied from a small stand-in for the
// browser page that holds only what the checker looks for.
namespace {

const std::string kElement =
    "<script type=\"application/json\" id=\"burimora-folder\">{\"files\":[]}</script>";
const std::string kStandIn =
    "<!DOCTYPE html>\n<title>ブリモラ</title>\n" + kElement + "\n<script>/* the page */</script>\n";

std::string GoodQuiz() { return QuizLines({"地理", "1,5", "首都は？", "東京", "[END]"}); }

// A folder as a teacher has it: quizzes in two spellings of the extensions, a settings file
// naming its class list, and files and a folder the page has no use for.
class WebPageTest : public testing::Test {
protected:
    WebPageTest() {
        page_ = folder_.Write("page.html", kStandIn);
        std::filesystem::create_directory(quizzes_);
        Put("burimora.ini", "[results]\r\nfolder = 結果\r\nroster = 名簿.csv\r\n");
        Put("名簿.csv", "出席番号,名前\r\n1,山田\r\n");
        Put("日本の地理.tst", GoodQuiz());
        Put("READING.QZ", "\xEF\xBB\xBF題\r\n1,1\r\n問\r\n答\r\n[end]\r\n");
        Put("notes.txt", "先生のメモ");
        std::filesystem::create_directory(quizzes_ / PathFromUtf8("結果"));
    }

    void Put(const std::string& name, const std::string& bytes) {
        TempFolder::WriteFile(quizzes_ / PathFromUtf8(name), bytes);
        if (name.find(".txt") == std::string::npos) expected_[name] = bytes;
    }

    CheckerRun Web(std::vector<std::string> more = {}) const {
        std::vector<std::string> args = {"--web",      Utf8FromPath(quizzes_),
                                         "-o",         Utf8FromPath(output_),
                                         "--template", Utf8FromPath(page_)};
        args.insert(args.end(), more.begin(), more.end());
        return RunChecker(args);
    }

    TempFolder folder_;
    std::filesystem::path quizzes_ = folder_.Path() / PathFromUtf8("3年2組");
    std::filesystem::path page_;
    std::filesystem::path output_ = folder_.Path() / "quizzes.html";
    std::map<std::string, std::string> expected_;
};

TEST_F(WebPageTest, ThePageHoldsExactlyTheFolderFiles) {
    const CheckerRun run = Web();
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const PageFolder read = ReadPageFolder(output_);
    ASSERT_TRUE(read.found);
    EXPECT_EQ(read.folder, "3年2組");
    EXPECT_EQ(read.files, expected_);
    // Nothing of the page but the element's text has changed.
    EXPECT_EQ(read.around, kStandIn.substr(0, kStandIn.find("{\"files\"")) +
                               kStandIn.substr(kStandIn.find("</script>")));
    EXPECT_NE(run.out.find("問題ファイル 2 個"), std::string::npos) << run.out;
}

TEST_F(WebPageTest, NeverOverwritesWithoutForce) {
    TempFolder::WriteFile(output_, "先生のページ");
    const CheckerRun refused = Web();
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("--force"), std::string::npos) << refused.err;
    EXPECT_EQ(TempFolder::ReadFile(output_), "先生のページ");

    ASSERT_EQ(Web({"--force"}).status, 0);
    EXPECT_EQ(ReadPageFolder(output_).files, expected_);
    // The page, the output, the folder: no temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()),
                            std::filesystem::directory_iterator()),
              3);
}

// A quiz file the program would refuse goes in all the same, since the page lists the folder as
// the program does and refuses it in the same way; the teacher is told, with status 1.
TEST_F(WebPageTest, AQuizTheProgramRefusesIsToldAndKept) {
    Put("壊れた.tst", "Broken\r\n9,1\r\nQ\r\n[END]\r\n");
    const CheckerRun run = Web();
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("壊れた.tst: 読み込めません"), std::string::npos) << run.out;
    EXPECT_EQ(ReadPageFolder(output_).files, expected_);
}

struct UnusableCase {
    const char* name;
    const char* settings;  // the folder's burimora.ini
    const char* told;      // what the report says
    bool rosterKept;
};

void PrintTo(const UnusableCase& c, std::ostream* out) { *out << c.name; }

class WebPageToldTest : public WebPageTest, public testing::WithParamInterface<UnusableCase> {};

// What the page does otherwise than the folder would, written all the same, with status 1.
TEST_P(WebPageToldTest, IsWrittenWithStatusOne) {
    const UnusableCase& c = GetParam();
    Put("burimora.ini", c.settings);
    if (!c.rosterKept) expected_.erase("名簿.csv");
    TempFolder::WriteFile(folder_.Path() / PathFromUtf8("外の名簿.csv"),
                          "出席番号,名前\r\n1,山田\r\n");
    const CheckerRun run = Web();
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE(run.out.find(c.told), std::string::npos) << run.out;
    EXPECT_EQ(ReadPageFolder(output_).files, expected_);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebPageToldTest,
    testing::Values(UnusableCase{"SettingsLineUnused",
                                 "[practice]\r\nretry = yes\r\nroster = x\r\n",
                                 "設定ファイルに使えない行があります", false},
                    UnusableCase{"RosterOutsideTheFolder",
                                 "[results]\r\nfolder = 結果\r\nroster = ../外の名簿.csv\r\n",
                                 "名簿「../外の名簿.csv」がこのフォルダーの中にない", false},
                    UnusableCase{"RosterMissing",
                                 "[results]\r\nfolder = 結果\r\nroster = 無い.csv\r\n",
                                 "名簿「無い.csv」がこのフォルダーの中にない", false}),
    [](const testing::TestParamInfo<UnusableCase>& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    std::string page;  // the template; none when it is not there at all
    const char* told;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class WebPageTemplateTest : public WebPageTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(WebPageTemplateTest, OneThatCannotBeFilledIsRefused) {
    const RefusalCase& c = GetParam();
    std::filesystem::remove(page_);
    if (!c.page.empty()) TempFolder::WriteFile(page_, c.page);
    const CheckerRun run = Web();
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.told), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(output_));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebPageTemplateTest,
    testing::Values(RefusalCase{"Missing", "", "ひな形のページがありません"},
                    RefusalCase{"WithoutTheElement", "<html><body></body></html>",
                                "ブリモラのページではありません"},
                    RefusalCase{"WithTheElementTwice", kElement + kElement,
                                "ブリモラのページではありません"},
                    RefusalCase{"WithTheElementFilledAlready",
                                "<script type=\"application/json\" id=\"burimora-folder\">"
                                "{\"files\":[{\"name\":\"a.tst\",\"data\":\"\"}]}</script>",
                                "ブリモラのページではありません"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(WebPageTest, AFolderWithoutQuizzesOrMissingWritesNothing) {
    const std::filesystem::path empty = folder_.Path() / PathFromUtf8("空");
    std::filesystem::create_directory(empty);
    TempFolder::WriteFile(empty / "burimora.ini", "");
    for (const auto& [folder, told] : std::vector<std::pair<std::filesystem::path, std::string>>{
             {empty, "問題ファイル（.tst か .qz）がない"},
             {folder_.Path() / PathFromUtf8("無いフォルダー"), "フォルダーがありません"},
             {page_, "フォルダーではありません"}}) {
        SCOPED_TRACE(Utf8FromPath(folder));
        const CheckerRun run =
            RunChecker({"--web", Utf8FromPath(folder), "-o", Utf8FromPath(output_), "--template",
                        Utf8FromPath(page_)});
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(told), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(output_));
    }
}

// A file beyond what the program reads of one quiz file would only make the page heavy.
TEST_F(WebPageTest, AFileBeyondTheReadLimitWritesNothing) {
    const std::filesystem::path big = quizzes_ / "big.tst";
    TempFolder::WriteFile(big, GoodQuiz());
    std::filesystem::resize_file(big, ReadLimits{}.totalBytes);
    EXPECT_EQ(Web().status, 0);  // exactly at the limit it goes in
    std::filesystem::resize_file(big, ReadLimits{}.totalBytes + 1);
    const CheckerRun run = Web({"--force"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("big.tst: ファイルが大きすぎます"), std::string::npos) << run.err;
    EXPECT_EQ(ReadPageFolder(output_).files.count("big.tst"), 1u);  // the page before, unchanged
    EXPECT_EQ(ReadPageFolder(output_).files.at("big.tst").size(), ReadLimits{}.totalBytes);
}

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
};

void PrintTo(const UsageCase& c, std::ostream* out) { *out << c.name; }

class WebPageUsageTest : public testing::TestWithParam<UsageCase> {};

TEST_P(WebPageUsageTest, IsAUsageError) {
    const CheckerRun run = RunChecker(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("burimora-check: "), std::string::npos);
    EXPECT_NE(run.err.find("--help"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebPageUsageTest,
    testing::Values(UsageCase{"NoOutput", {"--web", "examples"}},
                    UsageCase{"NoFolder", {"-o", "x.html", "--web"}},
                    UsageCase{"TwoFolders", {"--web", "a", "b", "-o", "x.html"}},
                    UsageCase{"OtherOption", {"--web", "a", "-o", "x.html", "--json"}},
                    UsageCase{"OutputTwice", {"--web", "a", "-o", "x.html", "-o", "y.html"}}),
    [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

// The test vectors of RFC 4648, section 10.
TEST(Base64, GivesTheStandardEncoding) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xFF\xFE\x00\xFB", 4), "//4A+w=="}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(Base64Of(bytes), text) << text;
}

// No name can end the script element or open a comment in it: every "<" is \u003c, and the JSON
// reads back to the very name.
TEST(FolderJson, WritesEveryLessThanSignEscaped) {
    const std::string name = "</script><!--ひな形.tst";
    const std::string json = FolderJson("<b>", {{name, "<&>"}});
    EXPECT_EQ(json.find('<'), std::string::npos) << json;
    EXPECT_NE(json.find("\\u003c/script>\\u003c!--"), std::string::npos) << json;
    const nlohmann::json read = nlohmann::json::parse(json);
    EXPECT_EQ(read["folder"], "<b>");
    EXPECT_EQ(read["files"][0]["name"], name);
    EXPECT_EQ(BytesOfBase64(read["files"][0]["data"]), "<&>");
}

TEST(WebPageHelp, NamesTheOptions) {
    const CheckerRun run = RunChecker({"--help"});
    for (const char* words :
         {"--web フォルダー -o ページ.html", "--template", "--web の終了ステータス"})
        EXPECT_NE(run.out.find(words), std::string::npos) << words;
}

}  // namespace
