// Events × the phases the form rests in between events: the file list's menu items are taken only
// while a quiz file is chosen, the about box and a click in the file list in every phase, and none
// of them moves the form out of its phase. (While an event is handled, every event is dropped:
// one_event_at_a_time_test.)
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "play/form_phase.h"
#include "play/main_form.h"
#include "support/cp932_text.h"
#include "support/form_fixture.h"
#include "support/quiz_files.h"

namespace {

const std::string kResults = "[results]\r\nfolder = 結果\r\n";
const std::string kRoster = "roster = 名簿.csv\r\n";

struct PhaseCase {
    const char* name;
    FormPhase phase;
    std::string settings;
    // What the student does after picking the file: answers typed, each followed by OK.
    std::vector<std::string> typed;
};

const PhaseCase kPhases[] = {
    {"Choosing", FormPhase::Choosing, kResults, {}},
    {"TypingName", FormPhase::TypingName, kResults + "ask_name = yes\r\n", {""}},
    {"TypingNumber", FormPhase::TypingNumber, kResults + kRoster, {""}},
    {"PickingName", FormPhase::PickingName, kResults + kRoster, {"", ""}},
    {"Asking", FormPhase::Asking, kResults, {""}},
    {"Retrying",
     FormPhase::Retrying,
     kResults + "[practice]\r\nretry_missed = yes\r\n",
     {"", "wrong"}},
};

void PrintTo(const PhaseCase& c, std::ostream* os) { *os << c.name; }

struct PhaseEvent {
    const char* name;
    std::function<void(MainForm&)> send;
    bool onlyWhileChoosing;
};

const PhaseEvent kEvents[] = {
    {"OpenFolder", [](MainForm& f) { f.OnOpenFolder(); }, true},
    {"MakeQuizFile", [](MainForm& f) { f.OnMakeQuizFile(); }, true},
    {"CheckQuizFile", [](MainForm& f) { f.OnCheckQuizFile(); }, true},
    {"ResultsSummary", [](MainForm& f) { f.OnShowResultsSummary(); }, true},
    {"About", [](MainForm& f) { f.OnShowAbout(); }, false},
    {"FileClick", [](MainForm& f) { f.OnFileSelected(); }, false},
};

class FormPhaseTest : public FormFixtureWithParam<PhaseCase> {
protected:
    // Brings the form to the case's phase as a student would: the file picked, OK pressed, and
    // each answer of the case typed with OK.
    void ReachThePhase() {
        const PhaseCase& c = GetParam();
        folder.Write("burimora.ini", c.settings);
        folder.Write("名簿.csv", Cp932("出席番号,名前\r\n1,青木 一郎\r\n"));
        folder.Write("q.tst", QuizLines({"T", "1,1", "Q1", "A", "[end]"}));
        form->SetPageFolder(pages.Path());
        form->OnLoad();
        Choose("q.tst");
        for (const std::string& answer : c.typed) Type(answer);
    }

    TempFolder pages;
};

TEST_P(FormPhaseTest, EachEventIsTakenOnlyWhereItBelongsAndLeavesThePhase) {
    ReachThePhase();
    const PhaseCase& c = GetParam();
    ASSERT_EQ(State().Phase(), c.phase);
    const bool choosing = c.phase == FormPhase::Choosing;
    EXPECT_EQ(form->CanCheckQuizFile(), choosing);
    EXPECT_EQ(form->CanShowResultsSummary(), choosing);
    for (const PhaseEvent& event : kEvents) {
        SCOPED_TRACE(event.name);
        const std::size_t before = window.log.size();
        event.send(*form);
        EXPECT_EQ(window.log.size() > before, choosing || !event.onlyWhileChoosing);
        EXPECT_EQ(State().Phase(), c.phase);
    }
}

INSTANTIATE_TEST_SUITE_P(Phases, FormPhaseTest, testing::ValuesIn(kPhases),
                         [](const testing::TestParamInfo<PhaseCase>& info) {
                             return info.param.name;
                         });

}  // namespace
