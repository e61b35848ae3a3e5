// Another folder of quizzes, asked for while a quiz file is chosen (Ctrl+O or the file list's menu
// in the window).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "play/main_form.h"
#include "support/form_fixture.h"
#include "support/quiz_files.h"

namespace {

using Log = std::vector<std::string>;

class OpenFolderTest : public FormFixture {
protected:
    OpenFolderTest() {
        form->OnLoad();
        window.log.clear();
    }

    TempFolder teachersFolder;
};

// The folder chosen is listed as a folder given at start is, whether or not its path ends with a
// separator, with no file picked; the chooser starts in the folder listed so far.
TEST_F(OpenFolderTest, AChosenFolderIsListedAsAtStart) {
    for (const char* name : {"b.tst", "A.qz", "notes.txt"}) teachersFolder.Write(name, "T\r\n");
    for (const std::string& chosen :
         {teachersFolder.Path().string(), teachersFolder.WithSeparator()}) {
        SCOPED_TRACE(chosen);
        const std::string listedBefore = form->State().QuizFolder;
        window.log.clear();
        window.okEnabled = true;  // a file of the old folder was picked
        window.folderToChoose = chosen;
        form->OnOpenFolder();
        EXPECT_EQ(window.log, Log({"ChooseFolder " + listedBefore, "SetFileNames A.qz b.tst",
                                   "DisableOK", "SetFocus FileList"}));
        EXPECT_EQ(form->State().QuizFolder, teachersFolder.WithSeparator());
        EXPECT_FALSE(window.okEnabled);
        EXPECT_FALSE(form->State().InQuiz);
    }
}

TEST_F(OpenFolderTest, NoFolderChosenChangesNothing) {
    window.folderToChoose = std::nullopt;
    form->OnOpenFolder();
    EXPECT_EQ(window.log, Log({"ChooseFolder " + folder.WithSeparator()}));
    EXPECT_EQ(form->State().QuizFolder, folder.WithSeparator());
}

// During a quiz (from the OK press that starts the load to the report's dismissal) the folder is
// not asked for, and the quiz goes on from the folder it came from.
TEST_F(OpenFolderTest, DuringAQuizNothingIsAsked) {
    folder.Write("q.tst", QuizLines({"T", "1,1", "Q1", "A", "1,1", "Q2", "A", "[END]"}));
    window.selectedFile = "q.tst";
    window.folderToChoose = teachersFolder.Path().string();
    form->OnFileSelected();
    form->OnOk();
    ASSERT_TRUE(form->State().InQuiz);
    window.log.clear();
    form->OnOpenFolder();
    EXPECT_TRUE(window.log.empty());

    // Asked for again while the box of an answer is open.
    window.onMessageBox = [this](const FakeWindow::Box&) { form->OnOpenFolder(); };
    form->OnOk();
    EXPECT_TRUE(window.LogLines("ChooseFolder").empty());
    EXPECT_EQ(form->State().QuizFolder, folder.WithSeparator());
}

// While the student's name is asked (a results folder, ask_name = yes) no quiz file is chosen: the
// folder is not asked for, and the name is still asked in the same folder.
TEST_F(OpenFolderTest, WhileTheNameIsAskedNothingIsAsked) {
    folder.Write("burimora.ini", "[results]\r\nfolder = results\r\nask_name = yes\r\n");
    folder.Write("q.tst", QuizLines({"T", "1,1", "Q1", "A", "[END]"}));
    form->OnLoad();
    window.selectedFile = "q.tst";
    window.folderToChoose = teachersFolder.Path().string();
    form->OnFileSelected();
    form->OnOk();
    ASSERT_EQ(window.labelText, kNamePrompt);
    window.log.clear();
    form->OnOpenFolder();
    EXPECT_TRUE(window.log.empty());
    EXPECT_EQ(form->State().QuizFolder, folder.WithSeparator());

    // The name given, the quiz starts from the folder it was picked in.
    window.answerText = "生徒";
    form->OnOk();
    EXPECT_TRUE(form->State().InQuiz);
    EXPECT_EQ(window.labelText, "Q1(1点)");
}

}  // namespace
