// The pointer over the window while a quiz file loads and after. A pointer is the shape of the
// thread that owns the window under it, and under Wine another process reads only an opaque
// handle of it; here it is the test's own thread, and its cursors are the test's.
#include <gtest/gtest.h>

#include <string>

#include "queued_calls.h"
#include "win32/control_ids.h"
#include "window_in_process.h"

namespace {

enum class Pointer { Arrow, ArrowWithHourglass, TextBeam, Other };

Pointer PointerNow() {
    HCURSOR cursor = GetCursor();
    if (cursor == LoadCursorW(nullptr, IDC_ARROW)) return Pointer::Arrow;
    if (cursor == LoadCursorW(nullptr, IDC_APPSTARTING)) return Pointer::ArrowWithHourglass;
    if (cursor == LoadCursorW(nullptr, IDC_IBEAM)) return Pointer::TextBeam;
    return Pointer::Other;
}

const char* NameOf(Pointer pointer) {
    switch (pointer) {
        case Pointer::Arrow:
            return "arrow";
        case Pointer::ArrowWithHourglass:
            return "arrow with hourglass";
        case Pointer::TextBeam:
            return "text beam";
        case Pointer::Other:
            return "other";
    }
    return "";
}

void PrintTo(Pointer pointer, std::ostream* out) { *out << NameOf(pointer); }

struct PointerCase {
    const char* place;
    int control;  // 0 for the window itself
    int hitTest;  // where on it the pointer stands
    Pointer whileLoading;
    Pointer afterwards;
};

void PrintTo(const PointerCase& c, std::ostream* out) { *out << c.place; }

class BusyPointerTest : public WindowInProcessTest,
                        public testing::WithParamInterface<PointerCase> {
protected:
    // The pointer the window shows when the mouse moves over this place, as the system asks it.
    Pointer PointerOver(const PointerCase& place) {
        SetCursor(nullptr);
        HWND target = place.control ? Control(place.control) : Window();
        SendMessageW(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
                     MAKELPARAM(place.hitTest, WM_MOUSEMOVE));
        return PointerNow();
    }
};

TEST_P(BusyPointerTest, IsTheArrowWithTheHourglassOverTheWindowWhileAFileLoads) {
    WriteQuiz("q.tst", {"足し算", "1,10", "1 + 1 は？", "2", "[END]"});
    Open();
    // Run by the load's event pump, after the first question is read.
    QueuedCalls calls;
    Pointer whileLoading = Pointer::Other;
    bool ran = false;
    calls.Post([&] {
        whileLoading = PointerOver(GetParam());
        ran = true;
    });
    StartQuiz("q.tst");
    ASSERT_TRUE(ran) << "the load ran no event pump";
    EXPECT_EQ(whileLoading, GetParam().whileLoading);
    EXPECT_EQ(PointerOver(GetParam()), GetParam().afterwards);
}

// The answer box is hidden while the file loads and the OK button disabled; the pointer over
// them still must not show their own.
INSTANTIATE_TEST_SUITE_P(
    Places, BusyPointerTest,
    testing::Values(PointerCase{"Inside", 0, HTCLIENT, Pointer::ArrowWithHourglass, Pointer::Arrow},
                    PointerCase{"AnswerBox", kAnswerBoxId, HTCLIENT, Pointer::ArrowWithHourglass,
                                Pointer::TextBeam},
                    PointerCase{"FileListScrollBar", kFileListId, HTVSCROLL,
                                Pointer::ArrowWithHourglass, Pointer::Arrow},
                    PointerCase{"OkButton", kOkButtonId, HTCLIENT, Pointer::ArrowWithHourglass,
                                Pointer::Arrow},
                    // The frame keeps the system's pointers, for moving and sizing.
                    PointerCase{"TitleBar", 0, HTCAPTION, Pointer::Arrow, Pointer::Arrow}),
    [](const testing::TestParamInfo<PointerCase>& info) { return std::string(info.param.place); });

// The mouse need not move for the pointer to change: a file is started by Enter as often as by a
// click.
using PointerInPlaceTest = WindowInProcessTest;

TEST_F(PointerInPlaceTest, ChangesWithoutTheMouseMoving) {
    WriteQuiz("q.tst", {"足し算", "1,10", "1 + 1 は？", "2", "[END]"});
    Open();
    RECT label{};
    GetWindowRect(Control(kQuestionLabelId), &label);
    ASSERT_TRUE(SetCursorPos((label.left + label.right) / 2, (label.top + label.bottom) / 2));
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    QueuedCalls calls;
    Pointer whileLoading = Pointer::Other;
    calls.Post([&] { whileLoading = PointerNow(); });
    StartQuiz("q.tst");
    EXPECT_EQ(whileLoading, Pointer::ArrowWithHourglass);
    EXPECT_EQ(PointerNow(), Pointer::Arrow);
}

}  // namespace
