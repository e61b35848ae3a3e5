// Making a quiz file from a spreadsheet, and checking a quiz file, from the file list's menu: the
// teacher needs no command prompt for either.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "play/main_form.h"
#include "quiz/native_path.h"
#include "support/form_fixture.h"
#include "support/quiz_files.h"
#include "support/temp_folder.h"

namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class QuizFileMenuTest : public FormFixture {
protected:
    QuizFileMenuTest() {
        folder.Write("old.tst", QuizLines({"T", "1,1", "Q", "A", "[END]"}));
        form->OnLoad();
        window.log.clear();
    }

    std::vector<std::string> FilesListed() const { return window.fileNames; }

    TempFolder sources;
};

// The quiz is made in the listed folder, listed with the other files and picked, so that OK
// starts it at once; the box counts the questions and names the row skipped.
TEST_F(QuizFileMenuTest, TheQuizMadeIsListedPickedAndPlayable) {
    const auto source = sources.Write("単語.csv", "犬,dog\n猫,cat\n問題だけ,\n");
    window.sourceToChoose = Utf8FromPath(source);
    form->OnMakeQuizFile();

    EXPECT_EQ(window.LogLines("ChooseQuizSource"),
              std::vector<std::string>({"ChooseQuizSource " + folder.WithSeparator()}));
    EXPECT_EQ(FilesListed(), std::vector<std::string>({"old.tst", "単語.tst"}));
    EXPECT_EQ(window.selectedFile, "単語.tst");
    EXPECT_TRUE(window.okEnabled);
    ASSERT_EQ(window.boxes.size(), 1u);
    EXPECT_EQ(window.boxes[0].title, kMakeQuizTitle);
    EXPECT_EQ(window.boxes[0].icon, MessageIcon::Information);
    EXPECT_TRUE(Contains(window.boxes[0].text, "「単語.tst」を作りました（2 問）"))
        << window.boxes[0].text;
    EXPECT_TRUE(Contains(window.boxes[0].text, "3 行目 取り込めません: ")) << window.boxes[0].text;

    form->OnOk();
    EXPECT_TRUE(form->State().InQuiz);
    EXPECT_EQ(window.labelText, "犬(10点)");
}

// Never over a file already there: the first free number is added.
TEST_F(QuizFileMenuTest, ANameTakenGetsTheFirstFreeNumber) {
    const auto source = sources.Write("単語.csv", "犬,dog\n");
    window.sourceToChoose = Utf8FromPath(source);
    struct Case {
        std::vector<std::string> taken;
        std::string made;
    };
    for (const Case& c :
         {Case{{"単語.tst"}, "単語 (2).tst"}, Case{{"単語.tst", "単語 (2).tst"}, "単語 (3).tst"},
          Case{{"単語.tst", "単語 (3).tst"}, "単語 (2).tst"}}) {
        SCOPED_TRACE(c.made);
        TempFolder folder;
        for (const std::string& name : c.taken) folder.Write(name, "先生のファイル");
        MainForm other(window, random, folder.Path().string());
        other.OnLoad();
        other.OnMakeQuizFile();
        EXPECT_EQ(window.selectedFile, c.made);
        for (const std::string& name : c.taken)
            EXPECT_EQ(TempFolder::ReadFile(folder.Path() / PathFromUtf8(name)), "先生のファイル");
        EXPECT_TRUE(Contains(TempFolder::ReadFile(folder.Path() / PathFromUtf8(c.made)), "dog"));
    }
}

// Nothing made: a box says why (and names the rows skipped), and the list stays as it was.
TEST_F(QuizFileMenuTest, NothingMadeTellsWhyAndLeavesTheList) {
    struct Case {
        std::string source;
        std::string why;
    };
    const auto empty = sources.Write("空.csv", "問題,正解\n問題だけ,\n");
    for (const Case& c :
         {Case{Utf8FromPath(empty), "2 行目 取り込めません: "},
          Case{Utf8FromPath(sources.Path() / "none.csv"), "ファイルを読めません"}}) {
        SCOPED_TRACE(c.source);
        window.boxes.clear();
        window.log.clear();
        window.sourceToChoose = c.source;
        form->OnMakeQuizFile();
        EXPECT_TRUE(window.LogLines("SetFileNames").empty());
        ASSERT_EQ(window.boxes.size(), 1u);
        EXPECT_EQ(window.boxes[0].icon, MessageIcon::Stop);
        EXPECT_TRUE(Contains(window.boxes[0].text, "問題ファイルを作れませんでした"));
        EXPECT_TRUE(Contains(window.boxes[0].text, c.why)) << window.boxes[0].text;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                                std::filesystem::directory_iterator()),
                  1);
    }
}

TEST_F(QuizFileMenuTest, NoSourceChosenChangesNothing) {
    form->OnMakeQuizFile();
    EXPECT_EQ(window.log, std::vector<std::string>({"ChooseQuizSource " + folder.WithSeparator()}));
}

// A clean file is said to be so with its questions counted; a broken one has its report, lines
// and all, in a box; a report too long for a box goes to the scrolling view.
TEST_F(QuizFileMenuTest, TheReportOfThePickedFile) {
    folder.Write("good.tst", QuizLines({"T", "1,5", "Q1", "A", "1,5", "Q2", "B", "[END]"}));
    folder.Write("bad.tst", QuizLines({"T", "7,1", "Q"}));
    const std::string longTitle(kReportBoxLength.characters, 'x');
    folder.Write("long.tst", QuizLines({longTitle, "7,1", "Q"}));
    form->OnLoad();
    window.selectedFile = "good.tst";
    EXPECT_TRUE(form->CanCheckQuizFile());
    form->OnCheckQuizFile();
    ASSERT_EQ(window.boxes.size(), 1u);
    EXPECT_EQ(window.boxes[0].title, kCheckQuizTitle);
    EXPECT_EQ(window.boxes[0].text, "「good.tst」: 問題は見つかりませんでした（2 問）。");

    window.selectedFile = "bad.tst";
    form->OnCheckQuizFile();
    ASSERT_EQ(window.boxes.size(), 2u);
    EXPECT_EQ(window.boxes[1].icon, MessageIcon::Exclamation);
    EXPECT_TRUE(Contains(window.boxes[1].text, "bad.tst: 読み込めません")) << window.boxes[1].text;
    EXPECT_TRUE(Contains(window.boxes[1].text, "2 行目 エラー")) << window.boxes[1].text;

    window.selectedFile = "long.tst";
    form->OnCheckQuizFile();
    EXPECT_EQ(window.boxes.size(), 2u);
    ASSERT_EQ(window.reports.size(), 1u);
    EXPECT_EQ(window.reports[0].title, kCheckQuizTitle);
    EXPECT_TRUE(Contains(window.reports[0].text, longTitle));
    EXPECT_TRUE(Contains(window.reports[0].text, "2 行目 エラー"));
    EXPECT_TRUE(window.LogLines("SetFileNames").size() == 1u);  // only the load's
}

TEST_F(QuizFileMenuTest, NothingToCheckWithNoFilePicked) {
    window.selectedFile = "";
    EXPECT_FALSE(form->CanCheckQuizFile());
    form->OnCheckQuizFile();
    EXPECT_TRUE(window.log.empty());
}

// During a quiz, and while the student's name is asked, no file is chosen: neither item does
// anything, as the folder chooser does not.
TEST_F(QuizFileMenuTest, NeitherDuringAQuizNorWhileTheNameIsAsked) {
    const auto source = sources.Write("単語.csv", "犬,dog\n");
    const std::vector<std::function<void(MainForm&)>> items = {
        [](MainForm& f) { f.OnMakeQuizFile(); }, [](MainForm& f) { f.OnCheckQuizFile(); }};
    for (const bool askName : {false, true}) {
        SCOPED_TRACE(askName ? "name asked" : "in a quiz");
        TempFolder folder;
        if (askName)
            folder.Write("burimora.ini", "[results]\r\nfolder = results\r\nask_name = yes\r\n");
        folder.Write("q.tst", QuizLines({"T", "1,1", "Q1", "A", "1,1", "Q2", "A", "[END]"}));
        MainForm other(window, random, folder.Path().string());
        other.OnLoad();
        window.selectedFile = "q.tst";
        window.sourceToChoose = Utf8FromPath(source);
        other.OnFileSelected();
        other.OnOk();
        ASSERT_TRUE(askName ? window.labelText == kNamePrompt : other.State().InQuiz);
        EXPECT_FALSE(other.CanCheckQuizFile());
        window.log.clear();
        for (const auto& item : items) item(other);
        EXPECT_TRUE(window.log.empty());
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / PathFromUtf8("単語.tst")));
    }
}

}  // namespace
