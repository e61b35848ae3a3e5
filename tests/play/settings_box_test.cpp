// The settings file of a listed folder: what cannot be used is told once, in one warning box, and
// the quizzes are listed all the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "play/main_form.h"
#include "quiz/character_boundaries.h"
#include "quiz/utf8.h"
#include "support/fixed_random.h"
#include "support/form_fixture.h"
#include "support/quiz_files.h"

namespace {

using Log = std::vector<std::string>;

const std::string kBadSettings =
    Cp932("[practice]\r\nretry_missed = はい\r\nshuffle = yes\r\nlenient_answers = yes\r\n");
const std::string kBadSettingsBox =
    "MessageBox Exclamation [ブリモラ] "
    "設定ファイル「burimora.ini」に使えない行があります。その行は使わずに続けます。\r\n"
    "\r\n2 行目：「retry_missed」の値「はい」は yes か no にしてください。この行は使いません。"
    "\r\n3 行目：「shuffle」は [practice] にない項目です。この行は使いません。";

class SettingsBoxTest : public FormFixture {
protected:
    SettingsBoxTest() { folder.Write("q.tst", QuizLines({"T", "1,1", "Q", "A", "[end]"})); }

    void Load() {
        form->OnLoad();
        window.log.clear();
    }
};

TEST_F(SettingsBoxTest, AtStartTheBoxWaitsForTheWindowAndShowsOnce) {
    folder.Write("burimora.ini", kBadSettings);
    form->OnLoad();
    EXPECT_EQ(window.log, Log{"SetFileNames q.tst"}) << "no box before the window is on screen";
    EXPECT_TRUE(form->State().Practice.lenientAnswers) << "the lines that can be used count";
    EXPECT_FALSE(form->State().Practice.retryMissed);

    window.log.clear();
    form->OnTellSettings();
    form->OnTellSettings();
    EXPECT_EQ(window.log, Log{kBadSettingsBox});
}

// Where the path given at start cannot be used, the settings box follows the box about it, in the
// same event; a request for it while that box is open is dropped, as every other event.
TEST_F(SettingsBoxTest, AfterAProblemAtStartTheBoxStillShows) {
    folder.Write("burimora.ini", kBadSettings);
    form->OnLoad();
    window.log.clear();
    window.onMessageBox = [&](const FakeWindow::Box& box) {
        if (box.icon == MessageIcon::Stop) form->OnTellSettings();
    };
    form->OnStartProblem("「x」が見つかりません。");
    EXPECT_EQ(window.log,
              Log({"MessageBox Stop [ブリモラ] 「x」が見つかりません。", kBadSettingsBox}));
}

TEST_F(SettingsBoxTest, ClosingFromTheBoxAboutAProblemAtStartTellsNothingMore) {
    folder.Write("burimora.ini", kBadSettings);
    form->OnLoad();
    window.onMessageBox = [&](const FakeWindow::Box&) { window.Close(); };
    form->OnStartProblem("「x」が見つかりません。");
    EXPECT_EQ(window.LinesAfterClosing(), Log{});
}

TEST_F(SettingsBoxTest, WithoutASettingsFileThereIsNothingToTell) {
    Load();
    form->OnTellSettings();
    EXPECT_TRUE(window.log.empty());
    const PracticeSettings& practice = form->State().Practice;
    EXPECT_FALSE(practice.retryMissed || practice.lenientAnswers || practice.ignoreCase);
}

TEST_F(SettingsBoxTest, AFolderInThePlaceOfTheFileIsToldAndTheQuizzesListed) {
    std::filesystem::create_directory(folder.Path() / "burimora.ini");
    form->OnLoad();
    EXPECT_EQ(window.fileNames, Log{"q.tst"});
    form->OnTellSettings();
    ASSERT_EQ(window.boxes.size(), 1u);
    EXPECT_EQ(window.boxes[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(window.boxes[0].text.rfind("設定ファイル「burimora.ini」を読めません。", 0), 0u)
        << window.boxes[0].text;
}

// A file of many mistakes (something else saved under the name, say) keeps the box short; the
// checker lists them all.
TEST_F(SettingsBoxTest, ABoxOfManyMistakesNamesTheFirstTenAndCountsTheRest) {
    std::string lines = "[practice]\r\n";
    for (int i = 0; i < 12; ++i) lines += "what\r\n";
    folder.Write("burimora.ini", lines);
    form->OnLoad();
    form->OnTellSettings();
    ASSERT_EQ(window.boxes.size(), 1u);
    const std::string& text = window.boxes[0].text;
    EXPECT_NE(text.find("\r\n11 行目："), std::string::npos) << text;
    EXPECT_EQ(text.find("12 行目"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nほかに 2 件あります。"), std::string::npos) << text;
}

// A chosen folder is read afresh: its box comes once the folder is listed, and another folder's
// settings no longer count.
TEST_F(SettingsBoxTest, AChosenFolderIsReadAfreshAndToldAtOnce) {
    folder.Write("burimora.ini", Cp932("[practice]\r\nretry_missed = yes\r\n"));
    Load();
    ASSERT_TRUE(form->State().Practice.retryMissed);

    TempFolder teachers;
    teachers.Write("burimora.ini", kBadSettings);
    window.folderToChoose = teachers.Path().string();
    form->OnOpenFolder();
    EXPECT_EQ(window.log, Log({"ChooseFolder " + folder.WithSeparator(), "SetFileNames",
                               kBadSettingsBox, "DisableOK", "SetFocus FileList"}));
    EXPECT_FALSE(form->State().Practice.retryMissed);
    EXPECT_TRUE(form->State().Practice.lenientAnswers);

    // Closing the window from the box ends everything.
    window.onMessageBox = [&](const FakeWindow::Box&) { window.Close(); };
    form->OnOpenFolder();
    EXPECT_EQ(window.LinesAfterClosing(), Log{});
}

// A teacher's file is found under its name in any letter case, as on Windows, where names are;
// where the system holds the exact name too, that one counts.
TEST_F(SettingsBoxTest, TheFileIsFoundInAnyLetterCaseAndTheExactNameComesFirst) {
    folder.Write("BURIMORA.INI", "[PRACTICE]\r\nRETRY_MISSED = YES\r\n");
    Load();
    EXPECT_TRUE(form->State().Practice.retryMissed);
    EXPECT_EQ(window.fileNames, Log{"q.tst"});

    folder.Write("burimora.ini", "[practice]\r\nretry_missed = no\r\n");
    Load();
    // Linux holds both files now; on Windows the second write went into the one file.
    EXPECT_FALSE(form->State().Practice.retryMissed);
}

// The box names the file as the folder has it, for the teacher to find.
TEST_F(SettingsBoxTest, TheBoxNamesTheFileAsTheFolderHasIt) {
    folder.Write("Burimora.INI", "[practice]\r\nretry = yes\r\n");
    form->OnLoad();
    form->OnTellSettings();
    ASSERT_EQ(window.boxes.size(), 1u);
    EXPECT_EQ(window.boxes[0].text.rfind("設定ファイル「Burimora.INI」に使えない行があります。", 0),
              0u)
        << window.boxes[0].text;
}

// A long line is quoted cut where a character ends: never inside a kanji's bytes, nor between a
// kanji and the variation selector that picks its form.
TEST_F(SettingsBoxTest, ALongLineOfKanjiIsCutBetweenCharacters) {
    for (const std::string kanji : {"漢", "葛\U000E0100"}) {
        std::string line;
        for (int i = 0; i < 30; ++i) line += kanji;
        folder.Write("burimora.ini", "\xEF\xBB\xBF[practice]\r\n" + line + "\r\n");
        Load();
        form->OnTellSettings();
        ASSERT_EQ(window.boxes.size(), 1u);
        const std::string& text = window.boxes[0].text;
        const std::size_t start = text.find("2 行目：「");
        ASSERT_NE(start, std::string::npos) << text;
        const std::size_t from = start + std::string("2 行目：「").size();
        const std::size_t end = text.find("…」", from);
        ASSERT_NE(end, std::string::npos) << text;
        const std::string quoted = text.substr(from, end - from);
        EXPECT_FALSE(quoted.empty());
        EXPECT_EQ(line.rfind(quoted, 0), 0u) << "a piece of the line, from its start";
        EXPECT_EQ(Utf8CodePoints(quoted).find(U'\uFFFD'), std::u32string::npos) << quoted;
        EXPECT_TRUE(IsCharacterBoundary(line, quoted.size())) << quoted;
        window.boxes.clear();
    }
}

// An entry of the name that is no file is told, not passed over in silence: alone, it is what
// cannot be read; beside a file, the file is read and the box names what was left.
TEST_F(SettingsBoxTest, AFolderOfTheNameInAnyLetterCaseIsTold) {
    std::filesystem::create_directory(folder.Path() / "BURIMORA.INI");
    form->OnLoad();
    form->OnTellSettings();
    ASSERT_EQ(window.boxes.size(), 1u);
    EXPECT_EQ(window.boxes[0].text.rfind("設定ファイル「BURIMORA.INI」を読めません。", 0), 0u)
        << window.boxes[0].text;
}

// Where the file system tells names apart by case, two entries may bear the name: a regular
// file is read, the exact name first, and the box says which one that is.
TEST_F(SettingsBoxTest, OfTwoEntriesOfTheNameTheBoxNamesTheOneRead) {
    struct Case {
        std::string fileName;
        std::string otherName;
        bool otherIsFile;
        std::string told;
    };
    const Case cases[] = {
        {"burimora.ini", "BURIMORA.ini", true,
         "「BURIMORA.ini」は大文字と小文字が違うだけの同じ名前のファイルです。使うのは"
         "「burimora.ini」だけです。"},
        {"burimora.ini", "BURIMORA.ini", false,
         "「BURIMORA.ini」は設定ファイルと同じ名前ですが、ファイルではない（フォルダーなど）"
         "ので使いません。"},
        {"BURIMORA.ini", "burimora.ini", false,
         "「burimora.ini」は設定ファイルと同じ名前ですが、ファイルではない（フォルダーなど）"
         "ので使いません。"},
    };
    for (const Case& c : cases) {
        TempFolder here;
        here.Write("q.tst", QuizLines({"T", "1,1", "Q", "A", "[end]"}));
        here.Write(c.fileName, "[practice]\r\nretry_missed = yes\r\n");
        if (c.otherIsFile) {
            here.Write(c.otherName, "[practice]\r\nretry_missed = no\r\n");
        } else {
            std::filesystem::create_directory(here.Path() / c.otherName);
        }
        const auto entries = std::distance(std::filesystem::directory_iterator(here.Path()),
                                           std::filesystem::directory_iterator());
        if (entries < 3) GTEST_SKIP() << "the file system holds a name in one letter case only";
        FakeWindow hereWindow;
        MainForm hereForm(hereWindow, random, here.WithSeparator());
        hereForm.OnLoad();
        hereForm.OnTellSettings();
        EXPECT_TRUE(hereForm.State().Practice.retryMissed) << c.fileName << " is read";
        ASSERT_EQ(hereWindow.boxes.size(), 1u);
        EXPECT_EQ(hereWindow.boxes[0].text,
                  "設定ファイル「" + c.fileName + "」を使います。\r\n\r\n" + c.told);
    }
}

}  // namespace
