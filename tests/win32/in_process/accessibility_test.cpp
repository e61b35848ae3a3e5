// What a screen reader hears of each control, read through the system's accessibility interface
// as a screen reader reads it.
#include <gtest/gtest.h>
#include <ole2.h>
#include <oleacc.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "message_box_answerer.h"
#include "program_under_test.h"
#include "win32/control_ids.h"
#include "window_in_process.h"

namespace {

struct Heard {
    std::optional<std::string> name;
    std::optional<std::string> description;
};

// One text of the control itself; nothing when the system has none for it.
std::optional<std::string> Read(IAccessible& object,
                                HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    const HRESULT result = (object.*get)(self, &text);
    if (result != S_OK || !text) return std::nullopt;
    std::string read = Narrow(std::wstring(text, SysStringLen(text)));
    SysFreeString(text);
    return read;
}

Heard HeardOf(HWND control) {
    IAccessible* object = nullptr;
    const HRESULT result = AccessibleObjectFromWindow(control, OBJID_CLIENT, __uuidof(IAccessible),
                                                      reinterpret_cast<void**>(&object));
    if (FAILED(result) || !object) {
        ADD_FAILURE() << "no accessible object for " << ClassName(control) << ": " << std::hex
                      << result;
        return {};
    }
    Heard heard{Read(*object, &IAccessible::get_accName),
                Read(*object, &IAccessible::get_accDescription)};
    object->Release();
    return heard;
}

const char kQuestion[] = "1 & 1 は？(10点)";

struct ControlCase {
    const char* control;
    int id;
    // nullptr: the name the system gives the control is kept, and not checked here.
    const char* name;
    std::optional<std::string> description;
};

void PrintTo(const ControlCase& c, std::ostream* out) { *out << c.control; }

class ControlTextsTest : public WindowInProcessTest,
                         public testing::WithParamInterface<ControlCase> {};

// The names and descriptions of the Qt window's controls. The question keeps its "&".
TEST_P(ControlTextsTest, AreThoseOfTheQtWindow) {
    WriteQuiz("q.tst", {"足し算", "1,10", "1 & 1 は？", "2", "[END]"});
    Open();
    StartQuiz("q.tst");
    ASSERT_EQ(WindowText(Control(kQuestionLabelId)), kQuestion);

    const Heard heard = HeardOf(Control(GetParam().id));
    if (GetParam().name) {
        EXPECT_EQ(heard.name, GetParam().name);
    }
    EXPECT_EQ(heard.description, GetParam().description);
}

INSTANTIATE_TEST_SUITE_P(Controls, ControlTextsTest,
                         testing::Values(ControlCase{"FileList", kFileListId, "問題ファイルの一覧",
                                                     "問題ファイルを選んで Enter で始めます"},
                                         ControlCase{"QuestionLabel", kQuestionLabelId, kQuestion,
                                                     std::nullopt},
                                         ControlCase{"AnswerBox", kAnswerBoxId, kQuestion,
                                                     "答えを入力して Enter で決定します"},
                                         ControlCase{"AnswerList", kAnswerListId, nullptr,
                                                     "答えを一覧から選んで Enter で決定します"},
                                         ControlCase{"OkButton", kOkButtonId, "OK",
                                                     "答えを決定します。選んだ問題を始めます"}),
                         [](const testing::TestParamInfo<ControlCase>& info) {
                             return std::string(info.param.control);
                         });

// The answer box's names as screen readers are told of them: each time its name changes, an
// event says so, and the name read then is the new one.
std::vector<std::string>* namesTold = nullptr;
HWND toldOf = nullptr;

void CALLBACK OnNameChange(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD,
                           DWORD) {
    if (namesTold && window == toldOf && object == OBJID_CLIENT && child == CHILDID_SELF)
        namesTold->push_back(HeardOf(window).name.value_or("(none)"));
}

using AnswerBoxNameTest = WindowInProcessTest;

TEST_F(AnswerBoxNameTest, FollowsTheQuestionShownAndScreenReadersAreTold) {
    WriteQuiz("q.tst", {"足し算", "1,10", "1 + 1 は？", "2", "1,20", "2 + 2 は？", "4", "[END]"});
    Open();
    HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, OnNameChange,
                        GetCurrentProcessId(), GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    std::vector<std::string> told;
    namesTold = &told;
    toldOf = Control(kAnswerBoxId);
    MessageBoxAnswerer answerer;

    StartQuiz("q.tst");
    const std::string first = WindowText(Control(kQuestionLabelId));
    EXPECT_EQ(HeardOf(Control(kAnswerBoxId)).name, first);
    AnswerTyped(first == "1 + 1 は？(10点)" ? "2" : "4");
    const std::string second = WindowText(Control(kQuestionLabelId));
    EXPECT_EQ(HeardOf(Control(kAnswerBoxId)).name, second);
    // The events come through the thread's message queue.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);

    UnhookWinEvent(hook);
    namesTold = nullptr;
    // In either order.
    EXPECT_EQ((std::set<std::string>{first, second}),
              (std::set<std::string>{"1 + 1 は？(10点)", "2 + 2 は？(20点)"}));
    // The loading text comes first, then each question.
    EXPECT_EQ(told,
              (std::vector<std::string>{"ファイルを読み込んでいます・・・・", first, second}));
}

}  // namespace
