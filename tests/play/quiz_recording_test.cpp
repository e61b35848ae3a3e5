// A [results] folder in the folder's settings file: each finished quiz leaves one record there, the
// name typed before the first quiz when the settings ask for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "play/main_form.h"
#include "play/result_recorder.h"
#include "play/shortened_text.h"
#include "quiz/native_path.h"
#include "results/csv_records.h"
#include "results/local_time.h"
#include "results/result_csv.h"
#include "results/result_file_name.h"
#include "results/result_folder.h"
#include "results/who_and_when.h"
#include "support/fake_window.h"
#include "support/fixed_random.h"
#include "support/quiz_files.h"
#include "support/temp_folder.h"

namespace {

using namespace std::chrono_literals;
using Log = std::vector<std::string>;
using namespace std::string_literals;

// Three questions, asked in file order with the random source below.
const std::string kQuiz = QuizLines({"Capitals",                                      //
                                     "1,2", "Capital of France?", "Paris",            //
                                     "2,3", "Capital of Japan?", "Tokyo", "Osaka",    //
                                     "1,4", "Capital of Italy?\\nIn Europe", "Rome",  //
                                     "[end]"});

class SetClock : public WallClock {
public:
    std::chrono::system_clock::time_point Now() const override { return now; }
    std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point{} + 20000h;
};

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(Utf8FromPath(entry.path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

class QuizRecordingTest : public testing::Test {
protected:
    void Load(const std::string& settings) {
        if (!settings.empty()) folder.Write("burimora.ini", settings);
        folder.Write("capitals.tst", kQuiz);
        form->OnLoad();
    }

    // Picks the quiz and presses OK: the quiz starts, or the name is asked.
    void PickAndOk() {
        window.selectedFile = "capitals.tst";
        form->OnFileSelected();
        form->OnOk();
    }

    void Type(const std::string& answer) {
        window.answerText = answer;
        form->OnOk();
    }

    void Pick(const std::string& answer) {
        ASSERT_TRUE(window.SelectChoice(answer)) << answer << " is not offered";
        form->OnOk();
    }

    // France and Italy missed, Japan right, 95.7 seconds after the start.
    void PlayTwoMissed() {
        clock.now += 60s;
        Type("Pari");
        Pick("Tokyo");
        clock.now += 35700ms;
        Type("Roma");
    }

    std::filesystem::path ResultsFolder() const { return folder.Path() / PathFromUtf8("結果"); }

    std::filesystem::path RecordFile(const std::string& name) const {
        return ResultsFolder() / PathFromUtf8(ResultFileName(name, ComputerName()));
    }

    std::vector<CsvRecord> Records(const std::string& name) const {
        const std::string bytes = TempFolder::ReadFile(RecordFile(name));
        EXPECT_EQ(bytes.rfind(std::string(kUtf8ByteOrderMark) + ResultCsvHeader(), 0), 0u);
        std::vector<CsvRecord> records = ReadCsvRecords(bytes);
        if (!records.empty()) records.erase(records.begin());  // the header
        return records;
    }

    std::vector<FakeWindow::Box> BoxesWith(const std::string& part) const {
        std::vector<FakeWindow::Box> found;
        for (const auto& box : window.boxes) {
            if (box.text.find(part) != std::string::npos) found.push_back(box);
        }
        return found;
    }

    TempFolder folder;
    FakeWindow window;
    FixedRandom random{{0.9}};  // 0.9 leaves every order as it is
    SetClock clock;
    std::unique_ptr<MainForm> form =
        std::make_unique<MainForm>(window, random, folder.WithSeparator(), clock);
};

TEST_F(QuizRecordingTest, AWholeQuizIsRecordedAsItsScoreBoxIsShown) {
    Load("[results]\r\nfolder = 結果\r\n");
    const auto started = clock.now;
    PickAndOk();
    bool writtenWhileShown = false;
    window.onMessageBox = [&](const FakeWindow::Box& box) {
        if (box.text.rfind("あなたの得点は", 0) == 0) {
            writtenWhileShown = std::filesystem::exists(RecordFile(LoginName()));
        }
    };
    PlayTwoMissed();
    EXPECT_TRUE(writtenWhileShown);
    EXPECT_FALSE(form->State().InQuiz);

    const std::vector<CsvRecord> records = Records(LoginName());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(
        records[0].fields,
        (std::vector<std::string>{LocalTimeWithOffset(started + 95700ms), LoginName(),
                                  ComputerName(), "capitals.tst", "Capitals", "3", "9", "33", "95",
                                  "3", "1 3", "Capital of France?\nCapital of Italy? In Europe",
                                  "Pari\nTokyo\nRoma", "×○×", "", ""}));
    EXPECT_TRUE(BoxesWith("保存できません").empty());
}

TEST_F(QuizRecordingTest, NothingIsWrittenWithoutAResultsFolder) {
    for (const std::string& settings :
         {std::string(), std::string("[practice]\r\nretry_missed = no\r\n"),
          std::string("[results]\r\nask_name = yes\r\nfolder =\r\n")}) {
        SCOPED_TRACE(settings);
        Load(settings);
        PickAndOk();
        EXPECT_EQ(window.caption, "Capitals") << "no name is asked where none is recorded";
        PlayTwoMissed();
        EXPECT_FALSE(form->State().InQuiz);
        Log expected = {"capitals.tst"};
        if (!settings.empty()) expected.insert(expected.begin(), "burimora.ini");
        EXPECT_EQ(NamesIn(folder.Path()), expected);
        std::filesystem::remove(folder.Path() / "burimora.ini");
    }
}

TEST_F(QuizRecordingTest, AQuizLeftByClosingTheWindowWritesNothing) {
    Load("[results]\r\nfolder = 結果\r\n");
    window.onMessageBox = [this](const FakeWindow::Box&) {
        if (window.boxes.size() == 2) window.Close();
    };
    PickAndOk();
    PlayTwoMissed();
    EXPECT_TRUE(window.closed);
    EXPECT_FALSE(std::filesystem::exists(ResultsFolder()));
}

// With retry_missed, the first round is recorded at its score box and the rounds after it are not.
// A failed write is told after the score box; the quiz goes on, and the next one writes both.
TEST_F(QuizRecordingTest, AFailedWriteIsToldAndTheNextQuizTriesAgain) {
    Load("[results]\r\nfolder = 結果\r\n[practice]\r\nretry_missed = yes\r\n");
    folder.Write("結果", "a file where the folder should be");
    PickAndOk();
    PlayTwoMissed();
    ASSERT_GE(window.boxes.size(), 6u);
    const FakeWindow::Box& warning = window.boxes[4];
    EXPECT_EQ(warning.title, "ブリモラ");
    EXPECT_EQ(warning.icon, MessageIcon::Exclamation);
    const std::string noticeWithoutReason = RecordNotSavedNotice(form->State().ResultsFolder, "");
    EXPECT_EQ(noticeWithoutReason.rfind("結果を保存できませんでした。次の問題を終えたときに", 0),
              0u);
    EXPECT_NE(warning.text.find(Utf8FromPath(ResultsFolder())), std::string::npos)
        << "the folder is named: " << warning.text;
    EXPECT_EQ(warning.text.rfind(noticeWithoutReason, 0), 0u) << warning.text;
    EXPECT_GT(warning.text.size(), noticeWithoutReason.size()) << "the reason is told";
    EXPECT_EQ(window.boxes[3].text.rfind("あなたの得点は", 0), 0u);
    EXPECT_EQ(window.boxes[5].text, RetryNotice(2));
    Type("Paris");
    Type("Rome");
    EXPECT_FALSE(form->State().InQuiz);
    ASSERT_EQ(BoxesWith("保存できません").size(), 1u);

    std::filesystem::remove(ResultsFolder());
    PickAndOk();
    PlayTwoMissed();
    Type("Paris");
    Type("Rome");
    // The record that could not be written waited for this one; the rounds after a score box are
    // no quiz of their own.
    const std::vector<CsvRecord> records = Records(LoginName());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields.at(10), "1 3");
    EXPECT_EQ(records[1].fields.at(10), "1 3");
    EXPECT_LT(records[0].fields.at(0), records[1].fields.at(0)) << "in the order they finished";
    EXPECT_EQ(BoxesWith("保存できません").size(), 1u);
}

// A results folder given as an absolute path is a share or a drive: when it is away (a share
// lost, leaving its mount point), the box tells that the folder is missing, no folder is made in
// its place, and the record waits for it.
TEST_F(QuizRecordingTest, AnAbsoluteFolderAwayIsToldAndNeverMade) {
    TempFolder share;
    const std::filesystem::path away = share.Path() / PathFromUtf8("結果");
    Load("[results]\r\nfolder = " + Utf8FromPath(away) + "\r\n");
    PickAndOk();
    PlayTwoMissed();
    ASSERT_EQ(BoxesWith("保存できません").size(), 1u);
    EXPECT_NE(BoxesWith("保存できません")[0].text.find(FolderMissingReason()), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(away));

    std::filesystem::create_directory(away);
    PickAndOk();
    PlayTwoMissed();
    EXPECT_EQ(BoxesWith("保存できません").size(), 1u);
    EXPECT_EQ(ReadCsvRecords(TempFolder::ReadFile(
                                 away / PathFromUtf8(ResultFileName(LoginName(), ComputerName()))))
                  .size(),
              3u);
}

class RecordsWaitingTest : public QuizRecordingTest {
protected:
    RecordsWaitingTest() {
        folder.Write("結果", "a file where the folder should be");
        state->QuizFolder = folder.WithSeparator();
        state->ResultsFolder = state->QuizFolder + "結果";
        state->QuizFile = "long.tst";
        state->RecordCount = 1;
    }

    // The titles of the records written, once the folder is back.
    std::vector<std::string> TitlesWritten() {
        std::vector<std::string> titles;
        for (const CsvRecord& record : Records(LoginName())) titles.push_back(record.fields.at(4));
        return titles;
    }

    std::unique_ptr<QuizState> state = std::make_unique<QuizState>();
};

// The records that wait for a folder away are held up to a bound on all they hold, whatever
// holds it: beyond it the oldest give way, and the quiz just finished always stays.
TEST_F(RecordsWaitingTest, AreHeldUpToABoundOnAllTheyHold) {
    constexpr std::size_t kPadding = 10'000;
    const std::size_t emptyMissed = kPadding / sizeof(MissedQuestion) + 1;
    struct Case {
        const char* where;
        std::size_t titleBytes, missedTextBytes, missedCount;
    };
    const Case cases[] = {
        {"title", kPadding, 0, 0},
        {"a missed question's text", 0, kPadding, 1},
        {"empty missed questions", 0, 0, emptyMissed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        folder.Write("結果", "a file where the folder should be");
        state->Missed.clear();
        for (std::size_t q = 1; q <= c.missedCount; ++q) {
            state->Questions[static_cast<int>(q)].QuestionText =
                std::string(c.missedTextBytes, 'x');
            state->Missed.push_back(static_cast<std::int16_t>(q));
        }
        ResultRecorder recorder(clock, 2 * kPadding + kPadding / 2);  // room for two, not three
        for (char quiz = '1'; quiz <= '5'; ++quiz) {
            state->QuizTitle = std::string(1, quiz) + std::string(c.titleBytes, 'x');
            EXPECT_NE(recorder.RecordFinishedQuiz(*state), "");
        }
        std::filesystem::remove(ResultsFolder());
        state->QuizTitle = "6" + std::string(c.titleBytes, 'x');
        EXPECT_EQ(recorder.RecordFinishedQuiz(*state), "");
        EXPECT_EQ(TitlesWritten(),
                  (std::vector<std::string>{"5" + std::string(c.titleBytes, 'x'),
                                            "6" + std::string(c.titleBytes, 'x')}));
        std::filesystem::remove_all(ResultsFolder());
    }
}

// A record larger than the bound is still written: it is the quiz just finished. It gives way to
// the next one only.
TEST_F(RecordsWaitingTest, ARecordLargerThanTheBoundIsWrittenOrGivesWayToTheNext) {
    ResultRecorder recorder(clock, 100);
    state->QuizTitle = "1" + std::string(1000, 'x');
    EXPECT_NE(recorder.RecordFinishedQuiz(*state), "");
    state->QuizTitle = "2";
    EXPECT_NE(recorder.RecordFinishedQuiz(*state), "");
    std::filesystem::remove(ResultsFolder());
    state->QuizTitle = "3" + std::string(1000, 'x');
    EXPECT_EQ(recorder.RecordFinishedQuiz(*state), "");
    EXPECT_EQ(TitlesWritten(), (std::vector<std::string>{"3" + std::string(1000, 'x')}));
}

// A folder path of any length leaves the reason in the box: the path is shortened as in every
// other message, keeping its beginning and its end.
TEST(RecordNotSavedNoticeTest, ALongFolderIsShortenedAndTheReasonStays) {
    const std::string folder = "/mnt/" + std::string(60'000, 'a') + "/3年1組";
    const std::string notice = RecordNotSavedNotice(folder, "理由の言葉");
    EXPECT_LT(CharacterCount(notice), 1000u);
    EXPECT_EQ(notice.substr(notice.size() - std::string("3年1組\r\n理由：理由の言葉").size()),
              "3年1組\r\n理由：理由の言葉");
    EXPECT_NE(notice.find("保存先：/mnt/aaa"), std::string::npos) << notice;
    const std::string shortFolder = "/mnt/結果";
    EXPECT_NE(RecordNotSavedNotice(shortFolder, "x").find("保存先：/mnt/結果\r\n理由：x"),
              std::string::npos);
}

TEST_F(QuizRecordingTest, TheNameIsAskedOnceAndAnEmptyOneRefused) {
    Load("[results]\r\nfolder = 結果\r\nask_name = yes\r\n");
    window.log.clear();
    PickAndOk();
    EXPECT_EQ(window.log, (Log{"EnableOK", "Hide FileList", "SetCaption ブリモラ",
                               "SetLabelText 名前を入力してください", "SetAnswerText ",
                               "Show AnswerBox", "EnableOK", "SetFocus AnswerBox"}));
    for (const char* empty : {"", " \t", "\u3000 "}) {
        window.log.clear();
        Type(empty);
        EXPECT_EQ(window.log, (Log{"MessageBox Exclamation [ブリモラ] " + kEmptyNameNotice,
                                   "SetFocus AnswerBox"}));
    }
    Type(" 山田, \"花子\" ");
    EXPECT_EQ(window.caption, "Capitals");
    PlayTwoMissed();

    // Kept for the session, in another folder too.
    TempFolder other;
    other.Write("burimora.ini", "[results]\r\nfolder = 結果\r\nask_name = yes\r\n");
    other.Write("capitals.tst", kQuiz);
    window.folderToChoose = other.WithSeparator();
    form->OnOpenFolder();
    PickAndOk();
    EXPECT_EQ(window.caption, "Capitals");
    PlayTwoMissed();

    // The file is named by the name without its blanks.
    const std::vector<CsvRecord> records = Records("山田,\"花子\"");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fields.at(1), " 山田, \"花子\" ") << "recorded as typed";
    const std::filesystem::path otherFile =
        other.Path() / PathFromUtf8("結果") /
        PathFromUtf8(ResultFileName("山田,\"花子\"", ComputerName()));
    EXPECT_EQ(ReadCsvRecords(TempFolder::ReadFile(otherFile)).size(), 2u);
}

TEST_F(QuizRecordingTest, ClosingTheWindowWhileTheNameIsAskedEndsEverything) {
    Load("[results]\r\nfolder = 結果\r\nask_name = yes\r\n");
    PickAndOk();
    window.onMessageBox = [this](const FakeWindow::Box&) { window.Close(); };
    Type("");
    EXPECT_TRUE(window.closed);
    EXPECT_EQ(window.LinesAfterClosing(), Log{});
    form->OnOpenFolder();
    EXPECT_FALSE(std::filesystem::exists(ResultsFolder()));
}

// Each quiz's record names only its own misses, also after a quiz of other misses.
TEST_F(QuizRecordingTest, EachQuizRecordsOnlyItsOwnMisses) {
    Load("[results]\r\nfolder = 結果\r\n");
    PickAndOk();
    PlayTwoMissed();
    PickAndOk();
    Type("Paris");
    Pick("Osaka");
    Type("Rome");
    const std::vector<CsvRecord> records = Records(LoginName());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields.at(10), "1 3");
    EXPECT_EQ(records[1].fields.at(10), "2");
    EXPECT_EQ(records[1].fields.at(12), "Paris\nOsaka\nRome");
    EXPECT_EQ(records[1].fields.at(13), "○×○");
}

// The answers are recorded in file order whatever order they were asked in, a line break typed
// as a space, nothing picked as nothing; the rounds of retry_missed change none of them.
TEST_F(QuizRecordingTest, TheAnswersAreRecordedInFileOrder) {
    Load("[results]\r\nfolder = 結果\r\n[practice]\r\nretry_missed = yes\r\n");
    random = FixedRandom{{0.0}};  // every question drawn to the front: asked Italy, France, Japan
    PickAndOk();
    ASSERT_NE(window.labelText.find("Italy"), std::string::npos) << window.labelText;
    Type("Ro\r\nme");
    Type("Paris");
    window.selectedChoice = -1;
    form->OnOk();  // nothing picked for Japan
    Pick("Tokyo");
    Type("Rome");
    const std::vector<CsvRecord> records = Records(LoginName());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].fields.at(12), "Paris\n\nRo me");
    EXPECT_EQ(records[0].fields.at(13), "○××");
}

}  // namespace

namespace {

// A shared computer: with every_quiz each quiz asks the name afresh, in an empty box, and each
// student's records go to their own file.
TEST_F(QuizRecordingTest, EveryQuizAsksTheNameAgainForTheNextStudent) {
    Load("[results]\r\nfolder = 結果\r\nask_name = every_quiz\r\n");
    for (const std::string student : {"佐藤", "鈴木", "佐藤"}) {
        SCOPED_TRACE(student);
        window.answerText = "the last answer typed";
        PickAndOk();
        EXPECT_EQ(window.labelText, kNamePrompt);
        EXPECT_EQ(window.answerText, "") << "the box is empty for the next student";
        Type(student);
        EXPECT_EQ(window.caption, "Capitals");
        PlayTwoMissed();
    }
    EXPECT_EQ(Records("佐藤").size(), 2u);
    EXPECT_EQ(Records("鈴木").size(), 1u);
    EXPECT_EQ(Records("鈴木")[0].fields.at(1), "鈴木");
}

// Typed names that differ only in blanks and in the width of their letters name one file; each
// record keeps the name as it was typed.
TEST_F(QuizRecordingTest, TypedNamesThatMeanOneStudentAreOneFile) {
    Load("[results]\r\nfolder = 結果\r\nask_name = every_quiz\r\n");
    const std::vector<std::string> typed = {"山田花子",      "山田 花子", "山田\u3000花子",
                                            " 山田　 花子 ", "ﾔﾏﾀﾞ ﾊﾅｺ",  "ヤマダハナコ",
                                            "Ｈａｎａ ２",   "Hana2"};
    for (const std::string& name : typed) {
        PickAndOk();
        Type(name);
        PlayTwoMissed();
    }
    EXPECT_EQ(NamesIn(ResultsFolder()), (Log{ResultFileName("Hana2", ComputerName()),
                                             ResultFileName("ヤマダハナコ", ComputerName()),
                                             ResultFileName("山田花子", ComputerName())}));
    std::vector<std::string> recorded;
    for (const char* file : {"山田花子", "ヤマダハナコ", "Hana2"}) {
        for (const CsvRecord& record : Records(file)) recorded.push_back(record.fields.at(1));
    }
    EXPECT_EQ(recorded, typed);
}

// A [results] section that cannot record says so in the settings box, and why; one that records
// says nothing of the kind.
TEST_F(QuizRecordingTest, TheSettingsBoxSaysWhenNothingWillBeRecorded) {
    struct Case {
        std::string settings;
        bool recorded;
        const char* why;  // a part of the box's text
    };
    const Case cases[] = {
        {"[results]\r\nfolder =\r\n", false, "「folder」の値が空です"},
        {"[results]\r\nask_name = yes\r\n", false, "使える folder"},
        {"[results]\r\nfolder = a\0b\r\n"s, false, "NUL"},
        {"[results]\r\nfolder = 結果\r\nask_name = はい\r\n", true, "名前を問題ごとに尋ねます"},
        {"[results]\r\nfolder = 結果\r\nfolder =\r\n", true, "「folder」の値が空です"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        window.boxes.clear();
        Load(c.settings);
        form->OnTellSettings();
        ASSERT_EQ(window.boxes.size(), 1u);
        EXPECT_NE(window.boxes[0].text.find(c.why), std::string::npos) << window.boxes[0].text;
        EXPECT_EQ(window.boxes[0].text.find("結果は記録されません") == std::string::npos,
                  c.recorded)
            << window.boxes[0].text;
    }
}

}  // namespace

namespace {

// The class list as Excel saves it on a Japanese system: code page 932, CR LF.
const std::string kRoster = Cp932(
    "出席番号,名前,クラス\r\n1,青木 一郎,3年1組\r\n2,井上 花子,3年1組\r\n"
    "1,上田 三郎,3年2組\r\n12,江藤 四郎,3年2組\r\n");

class RosterRecordingTest : public QuizRecordingTest {
protected:
    void LoadWithRoster(const std::string& askName) {
        folder.Write("名簿.csv", kRoster);
        Load("[results]\r\nfolder = 結果\r\nroster = 名簿.csv\r\n" + askName);
    }

    // The record of the file named by class, number and name.
    std::vector<std::string> OnlyRecord(const std::string& fileName) const {
        const std::vector<CsvRecord> records = Records(fileName);
        EXPECT_EQ(records.size(), 1u) << fileName;
        return records.empty() ? std::vector<std::string>{} : records[0].fields;
    }
};

// The number is typed (full-width digits as well), or the name picked from the list after OK on
// an empty box; a number not on the list is refused with a box and asked again, and a number of
// several students offers the list. The record holds the list's name, number and class.
TEST_F(RosterRecordingTest, TheStudentIsFoundByNumberOrPickedAndNoOneElseIsTaken) {
    LoadWithRoster("ask_name = every_quiz\r\n");
    EXPECT_TRUE(window.boxes.empty());

    PickAndOk();
    EXPECT_EQ(window.labelText, kNumberPrompt);
    window.log.clear();
    Type("99");
    EXPECT_EQ(window.log, (Log{"MessageBox Exclamation [ブリモラ] " + NotOnRosterNotice("99"),
                               "SetAnswerText ", "SetFocus AnswerBox"}));
    Type("山田");
    EXPECT_EQ(window.boxes.back().text, NotOnRosterNotice("山田"));
    EXPECT_EQ(window.labelText, kNumberPrompt) << "still asked";
    Type("１２");
    EXPECT_EQ(window.caption, "Capitals");
    PlayTwoMissed();

    PickAndOk();
    EXPECT_EQ(window.answerText, "") << "the next student's box is empty";
    Type("");
    EXPECT_EQ(window.labelText, kPickNamePrompt);
    EXPECT_EQ(window.choices, (Log{"1 青木 一郎（3年1組）", "2 井上 花子（3年1組）",
                                   "1 上田 三郎（3年2組）", "12 江藤 四郎（3年2組）"}));
    form->OnOk();  // nothing picked: back to the number
    EXPECT_EQ(window.labelText, kNumberPrompt);
    Type("1");
    EXPECT_EQ(window.boxes.back().text, SeveralOnRosterNotice("1"));
    EXPECT_EQ(window.labelText, kPickNamePrompt);
    Pick("1 上田 三郎（3年2組）");
    EXPECT_EQ(window.caption, "Capitals");
    PlayTwoMissed();

    const std::vector<std::string> eto = OnlyRecord("3年2組_12_江藤四郎");
    ASSERT_EQ(eto.size(), 16u);
    EXPECT_EQ(eto[1], "江藤 四郎");
    EXPECT_EQ(eto[14], "12");
    EXPECT_EQ(eto[15], "3年2組");
    const std::vector<std::string> ueda = OnlyRecord("3年2組_1_上田三郎");
    ASSERT_EQ(ueda.size(), 16u);
    EXPECT_EQ(ueda[1], "上田 三郎");
    EXPECT_EQ(ueda[14], "1");
    EXPECT_EQ(NamesIn(ResultsFolder()).size(), 2u);
}

// A class list asks once a session unless every quiz asks; one that cannot be read is told in
// the settings box, and names are then typed and recorded as without one.
TEST_F(RosterRecordingTest, AListThatCannotBeReadIsToldAndNamesAreTyped) {
    struct Case {
        const char* what;
        std::string roster;
    };
    const Case cases[] = {{"no student", Cp932("出席番号,名前\r\n")},
                          {"a header without names", Cp932("番号,ふりがな\r\n1,あおき\r\n")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.boxes.clear();
        folder.Write("名簿.csv", c.roster);
        Load("[results]\r\nfolder = 結果\r\nroster = 名簿.csv\r\nask_name = yes\r\n");
        form->OnTellSettings();
        ASSERT_EQ(window.boxes.size(), 1u);
        EXPECT_NE(window.boxes[0].text.find("名簿「名簿.csv」を使えません"), std::string::npos)
            << window.boxes[0].text;
        EXPECT_NE(window.boxes[0].text.find("名前を入力してもらって記録します"), std::string::npos);
    }
    std::filesystem::remove(folder.Path() / PathFromUtf8("名簿.csv"));
    window.boxes.clear();
    Load("[results]\r\nfolder = 結果\r\nroster = 名簿.csv\r\nask_name = yes\r\n");
    form->OnTellSettings();
    ASSERT_EQ(window.boxes.size(), 1u) << "a list that is not there is told too";
    PickAndOk();
    EXPECT_EQ(window.labelText, kNamePrompt);
    Type("山田 花子");
    PlayTwoMissed();
    EXPECT_EQ(Records("山田花子").at(0).fields.at(14), "");

    // With the list back, the name is asked once a session, by number.
    folder.Write("名簿.csv", kRoster);
    Load("[results]\r\nfolder = 結果\r\nroster = 名簿.csv\r\n");
    PickAndOk();
    Type("2");
    PlayTwoMissed();
    PickAndOk();
    EXPECT_EQ(window.caption, "Capitals") << "asked once";
    PlayTwoMissed();
    EXPECT_EQ(Records("3年1組_2_井上花子").size(), 2u);
}

// Another class, where 12 is someone else.
const std::string kOtherRoster = Cp932("出席番号,名前,クラス\r\n12,佐藤 五郎,3年3組\r\n");

// The folder listed after student 12 of kRoster did a quiz, and what happens there.
struct RosterChange {
    const char* name;
    // Writes what the folder holds; returns the folder to open, `main` being the first one.
    std::string (*setUp)(const TempFolder& main);
    const std::string* prompt;  // what the next quiz asks first; none when it starts at once
    const char* typed;          // the answer given to it
    const char* recordFile;     // the file the next quiz is recorded in
    std::size_t records;        // how many records that file holds then
};

void PrintTo(const RosterChange& c, std::ostream* os) { *os << c.name; }

// A folder of the second class beside the first one's quizzes, its records kept with theirs;
// `roster` is the class list it holds, if any.
std::string SubFolder(const TempFolder& main, const std::string& rosterLine,
                      const std::string& roster = "") {
    const std::string sub = "二組";
    std::filesystem::create_directory(main.Path() / PathFromUtf8(sub));
    main.Write(sub + "/capitals.tst", kQuiz);
    if (!roster.empty()) main.Write(sub + "/名簿.csv", roster);
    main.Write(sub + "/burimora.ini",
               "[results]\r\nfolder = ../結果\r\nask_name = yes\r\n" + rosterLine);
    return main.WithSeparator() + sub;
}

const RosterChange kRosterChanges[] = {
    {"AnotherListWhereTheNumberIsAnotherStudent",
     [](const TempFolder& main) { return SubFolder(main, "roster = 名簿.csv\r\n", kOtherRoster); },
     &kNumberPrompt, "12", "3年3組_12_佐藤五郎", 1},
    {"ACopyOfTheListElsewhere",
     [](const TempFolder& main) { return SubFolder(main, "roster = 名簿.csv\r\n", kRoster); },
     &kNumberPrompt, "12", "3年2組_12_江藤四郎", 2},
    {"NoListThere", [](const TempFolder& main) { return SubFolder(main, ""); }, &kNamePrompt,
     "山田 花子", "山田花子", 1},
    {"TheListSavedOverWithAnotherClass",
     [](const TempFolder& main) {
         main.Write("名簿.csv", kOtherRoster);
         return main.WithSeparator();
     },
     &kNumberPrompt, "12", "3年3組_12_佐藤五郎", 1},
    {"TheSameListNamedFromAnotherFolder",
     [](const TempFolder& main) { return SubFolder(main, "roster = ../名簿.csv\r\n"); }, nullptr,
     "", "3年2組_12_江藤四郎", 2},
    {"TheSameFolderAgain", [](const TempFolder& main) { return main.WithSeparator(); }, nullptr, "",
     "3年2組_12_江藤四郎", 2},
};

class RosterChangeTest : public RosterRecordingTest,
                         public testing::WithParamInterface<RosterChange> {};

// With ask_name = yes the student is asked once a session, but only while the list they were
// picked from is the one in force: the same file, holding the same students.
TEST_P(RosterChangeTest, AStudentPickedFromAnotherListIsAskedAgain) {
    const RosterChange& c = GetParam();
    LoadWithRoster("ask_name = yes\r\n");
    PickAndOk();
    Type("12");
    PlayTwoMissed();

    window.folderToChoose = c.setUp(folder);
    form->OnOpenFolder();
    EXPECT_TRUE(window.boxes.empty() || window.boxes.back().text.find("名簿") == std::string::npos);
    PickAndOk();
    if (c.prompt) {
        EXPECT_EQ(window.labelText, *c.prompt);
        Type(c.typed);
    }
    EXPECT_EQ(window.caption, "Capitals");
    PlayTwoMissed();
    EXPECT_EQ(Records(c.recordFile).size(), c.records);
}

INSTANTIATE_TEST_SUITE_P(Folders, RosterChangeTest, testing::ValuesIn(kRosterChanges),
                         [](const testing::TestParamInfo<RosterChange>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

namespace {

// Whatever is typed for a number, the refusal box stays short.
TEST(RosterNoticeTest, ARefusedNumberIsQuotedShort) {
    const std::string typed(30000, '9');
    EXPECT_LT(NotOnRosterNotice(typed).size(), 200u);
    EXPECT_NE(NotOnRosterNotice("12a").find("「12a」"), std::string::npos);
}

}  // namespace
