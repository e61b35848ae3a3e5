// Quiz files as people really have them: empty, damaged, huge, oddly named or gone. Each is chosen
// in the window and started with OK. It either loads and can be played to its end, or it is
// refused with a stop box that names it; and either way the next quiz starts as usual.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>

#include "play/main_form.h"
#include "quiz/native_path.h"
#include "support/fixed_random.h"
#include "support/form_fixture.h"
#include "support/play_through.h"
#include "support/quiz_files.h"
#include "support/repeated.h"

namespace {

using namespace std::string_literals;

// LoadsOrRefused is for bytes whose fate is not fixed: the test takes either end, but still checks
// that the one taken is complete.
enum class Outcome { Loads, Refused, LoadsOrRefused };

// Where the file is when OK is pressed.
enum class Placement {
    // The only placement besides RemovedAfterChoosing that makes a plain file in the quiz folder;
    // the other two make links.
    InFolder,
    SymlinkToFileElsewhere,
    SymlinkToNothing,
    RemovedAfterChoosing,
};

// One case of the table. The bytes are a function, so the ten-megabyte contents are built only
// when their case runs and not along with the table. The count of questions is read only for files
// that must load.
struct HostileFile {
    std::string name;  // of the test case
    std::string fileName;
    std::function<std::string()> bytes;
    Outcome outcome;
    int questions = 0;  // when it loads
    Placement placement = Placement::InFolder;
};

// Keeps failure messages to the case's name.
void PrintTo(const HostileFile& file, std::ostream* os) { *os << file.name; }

std::ostream& operator<<(std::ostream& out, const HostileFile& file) { return out << file.name; }

// The engine starts from a fixed number and its sequence is set by the C++ standard, so each run
// gets the same 64 KiB and a failure can be repeated.
std::string Garbage() {
    std::mt19937 engine(932);
    std::string bytes(64 * 1024, '\0');
    for (char& c : bytes) c = static_cast<char>(engine() & 0xFF);
    return bytes;
}

// あ takes two bytes in code page 932, so the title repeats it half this often: 5,242,880 times 2
// gives 10,485,760 bytes.
constexpr std::size_t kTenMegabytes = 10 * 1024 * 1024;

// Cases that load without questions, such as Empty, must still reach the results box. In NulBytes
// the s suffix keeps the whole literal; without it the string would end at the first NUL, after
// "N".
const HostileFile kHostileFiles[] = {
    {"Empty", "empty.tst", [] { return std::string(); }, Outcome::Loads, 0},
    {"OnlyATitle", "title.tst", [] { return QuizLines({"題名だけ"}); }, Outcome::Loads, 0},
    {"BinaryGarbage", "garbage.qz", Garbage, Outcome::LoadsOrRefused},
    {"NulBytes", "nul-bytes.tst", [] { return "N\0L\r\n1,5\r\nQ\0\0\r\n\0A\r\n[end]\r\n"s; },
     Outcome::Loads, 1},
    {"InvalidCodePage932", "invalid.tst",
     [] {
         // Lead bytes without a trail byte, unassigned pairs, lone bytes Windows maps itself, and
         // a lead byte right before the comma and the line end that end a field.
         return std::string(
             "T\x81\r\n1,5\r\n\x81\x20\xEF\xFC\x85\x40 \xA0\xFD\r\n\xFF\x81\r\n"
             "\x82,3\r\nQ\x81\r\n[end]\r\n");
     },
     Outcome::Loads, 2},
    {"BareLineFeeds", "lf.tst", [] { return std::string("LF\n1,5\nQ\nA\n2,3\nQ2\nA\nB\n[end]\n"); },
     Outcome::Loads, 2},
    {"CarriageReturnsOnly", "cr.tst",
     [] { return std::string("CR\r1,5\rQ\rA\r2,3\rQ2\rA\rB\r[end]\r"); }, Outcome::Loads, 2},
    // Far past the line limit.
    {"TenMegabyteLineOfTitle", "longtitle.tst",
     [] { return Repeated(Cp932("あ"), kTenMegabytes / 2); }, Outcome::Refused},
    {"TenMegabyteLineEndingInsideAQuestion", "longline.tst",
     [] { return "T,1,5," + Repeated("x", kTenMegabytes); }, Outcome::Refused},
    {"UnterminatedDoubleQuote", "quote.tst",
     [] {
         // Stray quotes in the title, the points and the question must still leave one question.
         return QuizLines({"\"Open title", "1,\"5", "He said \"hi", "A", "[end]"});
     },
     Outcome::Loads, 1},
    {"HeadOf99999", "head.tst",
     [] {
         // Apart from this number the lines form a playable question, so the refusal is due to it
         // alone.
         return QuizLines({"T", "99999,5", "Q", "A", "[end]"});
     },
     Outcome::Refused},
    {"PointsOf40000", "points.tst",
     [] {
         // Here only the points are out of range; the same lines with 5 load in other cases.
         return QuizLines({"T", "1,40000", "Q", "A", "[end]"});
     },
     Outcome::Refused},
    // Just within the line limit: 60,000 bytes as UTF-8.
    {"TitleOf20000Characters", "bigtitle.tst",
     [] {
         // The empty first line gives the long title its line end; without it "1,5" would become
         // part of the title.
         return Cp932(Repeated("問", 20000)) + QuizLines({"", "1,5", "Q", "A", "[end]"});
     },
     Outcome::Loads, 1},
    {"NameWithSpacesAndJapanese", "my 日本語 クイズ.tst",
     [] {
         return QuizLines({"名前", "1,5", "Q", "A", "[end]"});
     },
     Outcome::Loads, 1},
    {"SymlinkToAFileOutsideTheFolder", "link.tst",
     [] {
         return QuizLines({"外", "1,5", "Q", "A", "[end]"});
     },
     Outcome::Loads, 1, Placement::SymlinkToFileElsewhere},
    {"SymlinkToNothing", "dangling.tst", [] { return std::string(); }, Outcome::Refused, 0,
     Placement::SymlinkToNothing},
    {"VanishesBetweenListingAndLoading", "vanishing.tst",
     [] {
         // A good quiz, so that only its absence can be the reason for the refusal.
         return QuizLines({"T", "1,5", "Q", "A", "[end]"});
     },
     Outcome::Refused, 0, Placement::RemovedAfterChoosing},
};

class HostileFileTest : public FormFixtureWithParam<HostileFile> {
protected:
    HostileFileTest() {
        // Fixed numbers make the order of questions and choices the same in each run.
        random = FixedRandom{{0.0, 0.37, 0.81, 0.5}};
        form->OnLoad();
    }

    // False when the system cannot place it so: Windows makes symbolic links only for the
    // privileged, and Wine not at all.
    bool Place(const HostileFile& file) {
        // The name is UTF-8. A path made straight from the string would be read in the system's
        // code page on Windows and could name another file.
        const std::filesystem::path path = folder.Path() / PathFromUtf8(file.fileName);
        std::error_code error;
        switch (file.placement) {
            case Placement::InFolder:
            // Written like any other file; the test itself deletes it once it is chosen.
            case Placement::RemovedAfterChoosing:
                folder.Write(file.fileName, file.bytes());
                break;
            case Placement::SymlinkToFileElsewhere:
                // With an error code the call does not throw, so a system without links can be
                // told from a broken test below.
                std::filesystem::create_symlink(elsewhere.Write("outside.tst", file.bytes()), path,
                                                error);
                break;
            case Placement::SymlinkToNothing:
                std::filesystem::create_symlink(elsewhere.Path() / "never-written.tst", path,
                                                error);
                break;
        }
#ifdef _WIN32
        return !error;
#else
        // Elsewhere links are expected to work, so a failure stops the test instead of letting the
        // case be skipped unnoticed.
        if (error) throw std::filesystem::filesystem_error("cannot make a link", path, error);
        return true;
#endif
    }

    // Asks for the stop icon and the quoted file name in the same box, so a refusal that names
    // another file does not count.
    bool RefusedWithItsName(const std::string& fileName) const {
        for (const FakeWindow::Box& box : window.boxes) {
            if (box.icon == MessageIcon::Stop &&
                box.text.find("「" + fileName + "」を読み込めません") != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // The state in which the next file can be picked. It must hold after a refusal as well as
    // after the results, with nothing left over from loading, such as the busy sign or a disabled
    // OK.
    void ExpectChoosing() const {
        EXPECT_FALSE(form->State().InQuiz);
        EXPECT_TRUE(window.IsVisible(Control::FileList));
        EXPECT_EQ(window.focus, Control::FileList);
        EXPECT_TRUE(window.okEnabled);
        EXPECT_FALSE(window.busy);
        EXPECT_EQ(window.caption, "問題を選んでください");
    }

    void ExpectPlayedToTheResults() {
        PressOkUntilChoosing(*form);
        // Guards back() below, which must not be called on an empty list. It leaves only this
        // helper, so the test still goes on to the good quiz.
        ASSERT_FALSE(window.boxes.empty()) << "no results box";
        EXPECT_EQ(window.boxes.back().icon, MessageIcon::Information);
        EXPECT_TRUE(window.boxes.back().text.starts_with("あなたの得点は、"));
        ExpectChoosing();
    }

    // A second folder, so that the links point outside the one the form lists.
    TempFolder elsewhere;
};

TEST_P(HostileFileTest, LoadsOrIsRefusedAndTheNextQuizStarts) {
    const HostileFile& file = GetParam();
    // Has to come before choosing: without the link there is nothing to test.
    if (!Place(file)) GTEST_SKIP() << "this system makes no symbolic links here";
    Choose(file.fileName);
    if (file.placement == Placement::RemovedAfterChoosing) {
        // Between the choice and OK, so the form holds a name whose file is gone.
        std::filesystem::remove(folder.Path() / PathFromUtf8(file.fileName));
    }
    form->OnOk();

    const bool refused = RefusedWithItsName(file.fileName);
    if (file.outcome != Outcome::LoadsOrRefused) {
        EXPECT_EQ(refused, file.outcome == Outcome::Refused);
    }
    if (refused) {
        EXPECT_EQ(window.boxes.size(), 1u);
        ExpectChoosing();
    } else {
        if (file.outcome == Outcome::Loads) {
            // The count is one above the questions: 3 for a file of two, 1 for an empty one.
            EXPECT_EQ(form->State().RecordCount, file.questions + 1);
        }
        ExpectPlayedToTheResults();
    }

    // A good quiz after it: started, answered right, finished.
    folder.Write("good.tst", QuizLines({"良いクイズ", "1,10", "首都は？", "東京", "[end]"}));
    Choose("good.tst");
    // Boxes of the first file stay in the list, so the good quiz is counted from here. After a
    // refusal this is 1, its verdict is box 1 and its results box 2.
    const std::size_t boxesBefore = window.boxes.size();
    form->OnOk();
    // A good file starts without any box.
    EXPECT_EQ(window.boxes.size(), boxesBefore);
    EXPECT_TRUE(form->State().InQuiz);
    EXPECT_EQ(window.caption, "良いクイズ");
    EXPECT_TRUE(window.IsVisible(Control::AnswerBox));
    window.answerText = "東京";
    form->OnOk();
    ASSERT_EQ(window.boxes.size(), boxesBefore + 2);
    EXPECT_EQ(window.boxes[boxesBefore].text, "正解です！");
    EXPECT_NE(window.boxes.back().text.find("100点満点中：100点"), std::string::npos);
    ExpectChoosing();
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFileTest, testing::ValuesIn(kHostileFiles),
                         [](const testing::TestParamInfo<HostileFile>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ, so the case's name is used and not the file's, which can
                             // have spaces and dots.
                             return info.param.name;
                         });

}  // namespace
