#include "play/start_up.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

class RecordingStart : public StartingWindow {
public:
    void PickFile(const std::string& name) override { calls.push_back("PickFile " + name); }
    void ShowOnScreen() override { calls.push_back("ShowOnScreen"); }
    void TellAtStart(const std::string& problem, const std::string& path) override {
        calls.push_back("TellAtStart " + problem + " | " + path);
    }
    void TellSettingsAtStart() override { calls.push_back("TellSettingsAtStart"); }

    std::vector<std::string> calls;
};

struct StartCase {
    const char* name;
    QuizLocation location;
    std::optional<std::string> path;
    std::vector<std::string> calls;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class StartUpTest : public testing::TestWithParam<StartCase> {};

// The file is picked before the window shows, so that it shows picked; a problem is told only
// once the window is on screen, with the path as it was given, and the settings after it in the
// same event; without a problem the settings are asked for alone.
TEST_P(StartUpTest, PicksShowsAndTells) {
    RecordingStart window;
    StartShowing(window, GetParam().location, GetParam().path);
    EXPECT_EQ(window.calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, StartUpTest,
    testing::Values(
        StartCase{"NoPath",
                  {"/opt/burimora", "", ""},
                  std::nullopt,
                  {"ShowOnScreen", "TellSettingsAtStart"}},
        StartCase{
            "AFolder", {"/home/t/quiz", "", ""}, "quiz", {"ShowOnScreen", "TellSettingsAtStart"}},
        StartCase{"AQuizFile",
                  {"/home/t/quiz", "kanji.tst", ""},
                  "quiz/kanji.tst",
                  {"PickFile kanji.tst", "ShowOnScreen", "TellSettingsAtStart"}},
        StartCase{"AMissingPath",
                  {"/opt/burimora", "", "「nowhere」が見つかりません。"},
                  "nowhere",
                  {"ShowOnScreen", "TellAtStart 「nowhere」が見つかりません。 | nowhere"}}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

}  // namespace
