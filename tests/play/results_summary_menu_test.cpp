// The class summary from the file list's menu: the records of the folder's results folder made
// into a page in the temporary folder and handed to the browser, only while a quiz file is chosen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "play/main_form.h"
#include "quiz/native_path.h"
#include "support/form_fixture.h"
#include "support/quiz_files.h"
#include "support/temp_folder.h"

namespace {

const std::string kQuiz = QuizLines({"題", "1,10", "Q1", "A1", "[end]"});
const std::string kResultsSettings = "[results]\r\nfolder = 結果\r\nask_name = yes\r\n";

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files.push_back(entry.path());
    }
    return files;
}

class ResultsSummaryMenuTest : public FormFixture {
protected:
    ResultsSummaryMenuTest() { form->SetPageFolder(pages.Path()); }

    void Load(const std::string& settings) {
        if (!settings.empty()) folder.Write("burimora.ini", settings);
        folder.Write("q.tst", kQuiz);
        form->OnLoad();
    }

    // The student gives a name and answers the one question right.
    void PlayAsStudent(const std::string& name) {
        Choose("q.tst");
        PressOk();
        Type(name);
        Type("A1");
        ASSERT_FALSE(State().InQuiz);
    }

    TempFolder pages;
};

TEST_F(ResultsSummaryMenuTest, ARecordedQuizIsSummedUpInAPageHandedToTheBrowser) {
    Load(kResultsSettings);
    PlayAsStudent("山田花子");
    window.log.clear();
    form->OnShowResultsSummary();

    ASSERT_EQ(window.pagesOpened.size(), 1u) << "boxes: " << window.boxes.size();
    const std::filesystem::path page = PathFromUtf8(window.pagesOpened[0]);
    EXPECT_EQ(page.parent_path(), pages.Path());
    const std::string name = Utf8FromPath(page.filename());
    EXPECT_EQ(name.rfind("burimora-結果-", 0), 0u) << name;
    EXPECT_EQ(page.extension(), ".html");
    EXPECT_NE(TempFolder::ReadFile(page).find("山田花子"), std::string::npos);
    EXPECT_EQ(window.log, (std::vector<std::string>{"BusyPointer", "NormalPointer",
                                                    "OpenInBrowser " + window.pagesOpened[0]}));

    // A second page is a new file: the first may still be open in the browser.
    form->OnShowResultsSummary();
    ASSERT_EQ(window.pagesOpened.size(), 2u);
    EXPECT_NE(window.pagesOpened[1], window.pagesOpened[0]);
    EXPECT_EQ(FilesIn(pages.Path()).size(), 2u);
}

// With the folder's class list, the page also shows who on it has not done the quiz yet.
TEST_F(ResultsSummaryMenuTest, ThePageHoldsTheClassListOfTheFolder) {
    folder.Write("名簿.csv", "出席番号,名前\r\n1,山田花子\r\n2,佐藤太郎\r\n");
    Load("[results]\r\nfolder = 結果\r\nroster = 名簿.csv\r\n");
    Choose("q.tst");
    PressOk();
    Type("1");  // the number of 山田花子
    Type("A1");
    ASSERT_FALSE(State().InQuiz);
    form->OnShowResultsSummary();
    ASSERT_EQ(window.pagesOpened.size(), 1u) << "boxes: " << window.boxes.size();
    // 佐藤太郎 did no quiz: only the class list can name him.
    EXPECT_NE(TempFolder::ReadFile(PathFromUtf8(window.pagesOpened[0])).find("佐藤太郎"),
              std::string::npos);
}

// A results folder that cannot be read (here a file stands where it should be) is told with the
// system's reason, and no page is left.
TEST_F(ResultsSummaryMenuTest, AFolderThatCannotBeReadIsToldAndLeavesNoPage) {
    Load(kResultsSettings);
    folder.Write("結果", "a file where the folder should be");
    form->OnShowResultsSummary();

    EXPECT_TRUE(window.pagesOpened.empty());
    ASSERT_EQ(window.boxes.size(), 1u);
    const FakeWindow::Box& box = window.boxes[0];
    EXPECT_EQ(box.title, kResultsSummaryTitle);
    EXPECT_EQ(box.icon, MessageIcon::Stop);
    EXPECT_NE(box.text.find(State().ResultsFolder), std::string::npos) << box.text;
    const std::size_t open = box.text.find("（");
    ASSERT_NE(open, std::string::npos) << box.text;
    EXPECT_NE(box.text.substr(open, std::string("（）").size()), "（）") << "the reason is told";
    EXPECT_TRUE(FilesIn(pages.Path()).empty());
    EXPECT_FALSE(window.busy);
}

TEST_F(ResultsSummaryMenuTest, APageNoBrowserTookIsRemovedAndTold) {
    Load(kResultsSettings);
    PlayAsStudent("山田花子");
    window.browserOpens = false;
    form->OnShowResultsSummary();
    ASSERT_EQ(window.pagesOpened.size(), 1u);
    ASSERT_EQ(window.boxes.size(), 3u);
    EXPECT_EQ(window.boxes.back().title, kResultsSummaryTitle);
    EXPECT_EQ(window.boxes.back().icon, MessageIcon::Stop);
    EXPECT_TRUE(FilesIn(pages.Path()).empty());
}

// During a quiz and while the name is asked the item does nothing, as the other menu commands.
TEST_F(ResultsSummaryMenuTest, NothingHappensDuringAQuizOrWhileTheNameIsAsked) {
    Load(kResultsSettings);
    EXPECT_TRUE(form->CanShowResultsSummary());
    Choose("q.tst");
    PressOk();  // the name is asked
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step == 0 ? "name asked" : "in the quiz");
        EXPECT_FALSE(form->CanShowResultsSummary());
        const std::size_t before = window.log.size();
        form->OnShowResultsSummary();
        EXPECT_EQ(window.log.size(), before);
        Type("山田花子");
    }
    EXPECT_TRUE(window.pagesOpened.empty());
    EXPECT_TRUE(FilesIn(pages.Path()).empty());
}

TEST_F(ResultsSummaryMenuTest, TheItemIsOfferedOnlyWhereResultsAreRecorded) {
    struct Case {
        const char* settings;
        bool offered;
    };
    for (const Case& c : {Case{"", false}, Case{"[results]\r\nfolder =\r\n", false},
                          Case{"[practice]\r\nretry_missed = no\r\n", false},
                          Case{"[results]\r\nfolder = 結果\r\n", true}}) {
        SCOPED_TRACE(c.settings);
        Load(c.settings);
        EXPECT_EQ(form->CanShowResultsSummary(), c.offered);
        const std::size_t before = window.log.size();
        if (!c.offered) form->OnShowResultsSummary();
        EXPECT_EQ(window.log.size(), before);
        std::filesystem::remove(folder.Path() / "burimora.ini");
    }
}

}  // namespace
