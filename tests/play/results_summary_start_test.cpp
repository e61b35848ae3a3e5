// 「結果のまとめ」 with no quiz window: the folder chooser opens where the quiz folder's settings
// record results, and the folder chosen is made into a page handed to the browser; a failure is
// told, and cancelling does nothing.
#include "play/results_summary_start.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "play/results_page_showing.h"
#include "quiz/native_path.h"
#include "support/fake_window.h"
#include "support/temp_folder.h"

namespace {

// One record of 山田花子, in the columns of a file begun before the answers were recorded.
const std::string kRecordFile =
    "\xEF\xBB\xBF"
    "日時,名前,コンピューター,問題ファイル,題名,得点,配点の合計,100点満点中,かかった時間（秒）,"
    "問題数,間違えた問題の番号,間違えた問題\r\n"
    "2026-04-06T10:00:00+09:00,山田花子,PC-01,q.tst,題,10,10,100,30,1,,\r\n";
const std::string kRoster = "出席番号,名前\r\n1,山田花子\r\n2,佐藤太郎\r\n";
const std::string kSettings = "[results]\r\nfolder = 結果\r\nroster = 名簿.csv\r\n";

bool IsEmptyFolder(const std::filesystem::path& folder) {
    return std::filesystem::directory_iterator(folder) == std::filesystem::directory_iterator();
}

class ResultsSummaryStartTest : public testing::Test {
protected:
    ResultsSummaryStartTest() {
        start.quizFolder = Utf8FromPath(quizzes.Path());
        start.otherwiseFolder = Utf8FromPath(documents.Path());
        start.pageFolder = pages.Path();
    }

    // The quiz folder set up as the guide says: its settings name the results folder and the
    // class list, and one student has done a quiz.
    void SetUpClass() {
        quizzes.Write("burimora.ini", kSettings);
        quizzes.Write("名簿.csv", kRoster);
        std::filesystem::create_directory(ResultsFolder());
        TempFolder::WriteFile(ResultsFolder() / PathFromUtf8("山田花子@PC-01.csv"), kRecordFile);
    }

    std::filesystem::path ResultsFolder() const { return quizzes.Path() / PathFromUtf8("結果"); }

    // The page the browser was given, read; fails when none was.
    std::string PageOpened() {
        EXPECT_EQ(window.pagesOpened.size(), 1u) << testing::PrintToString(window.log);
        if (window.pagesOpened.size() != 1) return "";
        const std::filesystem::path page = PathFromUtf8(window.pagesOpened[0]);
        EXPECT_EQ(page.parent_path(), pages.Path());
        return TempFolder::ReadFile(page);
    }

    TempFolder quizzes;
    TempFolder documents;
    TempFolder pages;
    FakeWindow window;
    ResultsSummaryStart start;
};

TEST_F(ResultsSummaryStartTest, TheChooserOpensAtTheResultsFolderTheSettingsNameIfItIsThere) {
    struct Case {
        const char* what;
        const char* settings;  // nullptr: no settings file
        bool resultsThere;
        bool opensAtResults;
    };
    for (const Case& c : {Case{"recorded", "[results]\r\nfolder = 結果\r\n", true, true},
                          Case{"not there", "[results]\r\nfolder = 結果\r\n", false, false},
                          Case{"no results", "[practice]\r\nretry_missed = yes\r\n", true, false},
                          Case{"no settings", nullptr, true, false}}) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(ResultsFolder());
        std::filesystem::remove(quizzes.Path() / "burimora.ini");
        if (c.settings) quizzes.Write("burimora.ini", c.settings);
        if (c.resultsThere) std::filesystem::create_directory(ResultsFolder());
        window.log.clear();
        EXPECT_TRUE(ShowChosenResultsSummary(window, start));
        const std::string expected =
            c.opensAtResults ? Utf8FromPath(ResultsFolder()) : start.otherwiseFolder;
        // Cancelled: nothing more is asked, told or made.
        EXPECT_EQ(window.log, std::vector<std::string>{"ChooseResultsFolder " + expected});
        EXPECT_TRUE(IsEmptyFolder(pages.Path()));
    }
}

// The results folder, or the quiz folder standing for it, comes with the class list: 佐藤太郎
// has done no quiz, and only the class list names him. Another folder has none.
TEST_F(ResultsSummaryStartTest, TheFolderChosenIsSummedUpWithItsClassList) {
    SetUpClass();
    TempFolder other;
    TempFolder::WriteFile(other.Path() / PathFromUtf8("山田花子@PC-01.csv"), kRecordFile);
    struct Case {
        const char* what;
        std::filesystem::path chosen;
        bool withRoster;
    };
    for (const Case& c :
         {Case{"results folder", ResultsFolder(), true}, Case{"quiz folder", quizzes.Path(), true},
          Case{"another folder", other.Path(), false}}) {
        SCOPED_TRACE(c.what);
        window.pagesOpened.clear();
        window.folderToChoose = Utf8FromPath(c.chosen);
        EXPECT_TRUE(ShowChosenResultsSummary(window, start));
        const std::string page = PageOpened();
        EXPECT_NE(page.find("山田花子"), std::string::npos);
        EXPECT_EQ(page.find("佐藤太郎") != std::string::npos, c.withRoster);
    }
    EXPECT_TRUE(window.boxes.empty());
}

TEST_F(ResultsSummaryStartTest, AClassListThatCannotBeReadIsToldAndThePageMadeWithoutIt) {
    SetUpClass();
    std::filesystem::remove(quizzes.Path() / PathFromUtf8("名簿.csv"));
    window.folderToChoose = Utf8FromPath(ResultsFolder());
    EXPECT_TRUE(ShowChosenResultsSummary(window, start));
    ASSERT_EQ(window.boxes.size(), 1u);
    EXPECT_EQ(window.boxes[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(window.boxes[0].text.rfind("名簿「名簿.csv」を使えません：", 0), 0u)
        << window.boxes[0].text;
    EXPECT_NE(PageOpened().find("山田花子"), std::string::npos);
}

// What stops the page is told in a stop box, and no page is left behind.
TEST_F(ResultsSummaryStartTest, AFolderThatCannotBeReadOrABrowserThatWontOpenIsTold) {
    SetUpClass();
    struct Case {
        const char* what;
        std::string chosen;
        bool browserOpens;
        std::string told;  // how the box begins
    };
    const std::string notAFolder = Utf8FromPath(documents.Path() / "file.txt");
    TempFolder::WriteFile(PathFromUtf8(notAFolder), "a file where a folder should be");
    for (const Case& c : {Case{"not a folder", notAFolder, true,
                               "結果のフォルダー「" + notAFolder + "」を読めません（"},
                          Case{"no browser", Utf8FromPath(ResultsFolder()), false,
                               "まとめのページをブラウザーで開けませんでした。"}}) {
        SCOPED_TRACE(c.what);
        window.boxes.clear();
        window.folderToChoose = c.chosen;
        window.browserOpens = c.browserOpens;
        EXPECT_FALSE(ShowChosenResultsSummary(window, start));
        ASSERT_EQ(window.boxes.size(), 1u);
        EXPECT_EQ(window.boxes[0].title, kResultsSummaryTitle);
        EXPECT_EQ(window.boxes[0].icon, MessageIcon::Stop);
        EXPECT_EQ(window.boxes[0].text.rfind(c.told, 0), 0u) << window.boxes[0].text;
        EXPECT_TRUE(IsEmptyFolder(pages.Path()));
        EXPECT_FALSE(window.busy);
    }
}

}  // namespace
