// Message boxes of any text lie within the screen with their OK button, at every DPI the tests
// run at: opened by the window in the test's own process (a box of 2,000 lines comes from no
// quiz file), found by a hook as they open, measured, and closed by pressing the OK found on
// the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "play/quiz_player.h"
#include "program_under_test.h"
#include "queued_calls.h"
#include "support/repeated.h"
#include "window_in_process.h"

namespace {

// A box as it stood on the screen.
struct MeasuredBox {
    RECT box{};
    RECT ok{};
    RECT workArea{};
    RECT textPlace{};
    std::string text;
    // What the screen holds at the middle of the OK button.
    HWND atOkCentre = nullptr;
    HWND okButton = nullptr;
};

bool Within(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

std::string Describe(const RECT& rect) {
    std::ostringstream text;
    text << "(" << rect.left << ", " << rect.top << ")–(" << rect.right << ", " << rect.bottom
         << ")";
    return text.str();
}

// Measures every message box this thread opens while it lives, then presses its OK.
class BoxMeasurer {
public:
    BoxMeasurer() {
        measurer = this;
        hook_ = SetWindowsHookExW(WH_CBT, OnWindowCreated, nullptr, GetCurrentThreadId());
    }
    ~BoxMeasurer() {
        UnhookWindowsHookEx(hook_);
        measurer = nullptr;
    }
    BoxMeasurer(const BoxMeasurer&) = delete;
    BoxMeasurer& operator=(const BoxMeasurer&) = delete;

    std::vector<MeasuredBox> boxes;

private:
    static LRESULT CALLBACK OnWindowCreated(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_CREATEWND && measurer) {
            HWND window = reinterpret_cast<HWND>(wParam);
            if (ClassName(window) == "#32770") {
                // Once the box's own loop runs, it has its size and place.
                measurer->calls_.Post([window] {
                    if (measurer) measurer->MeasureAndPress(window);
                });
            }
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    void MeasureAndPress(HWND box) {
        MeasuredBox seen;
        seen.okButton = GetDlgItem(box, IDOK);
        GetWindowRect(box, &seen.box);
        GetWindowRect(seen.okButton, &seen.ok);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTONEAREST), &monitor);
        seen.workArea = monitor.rcWork;
        seen.text = WindowText(GetDlgItem(box, 0xFFFF));
        GetWindowRect(GetDlgItem(box, 0xFFFF), &seen.textPlace);
        const POINT centre{(seen.ok.left + seen.ok.right) / 2, (seen.ok.top + seen.ok.bottom) / 2};
        seen.atOkCentre = WindowFromPoint(centre);
        boxes.push_back(seen);
        SendMessageW(seen.okButton, BM_CLICK, 0, 0);
    }

    static inline BoxMeasurer* measurer = nullptr;
    HHOOK hook_ = nullptr;
    QueuedCalls calls_;
};

struct LongText {
    const char* what;
    std::string text;
    std::string begins;
    std::string ends;
    std::string title = "題";
};

void PrintTo(const LongText& c, std::ostream* out) { *out << c.what; }

class BoxFittingTest : public WindowInProcessTest, public testing::WithParamInterface<LongText> {};

TEST_P(BoxFittingTest, TheBoxAndItsOkLieWithinTheScreen) {
    Open();
    BoxMeasurer measurer;
    EXPECT_TRUE(window_->ShowMessage(GetParam().text, GetParam().title, MessageIcon::Stop));
    ASSERT_EQ(measurer.boxes.size(), 1u);
    const MeasuredBox& seen = measurer.boxes[0];
    std::cout << "[ info     ] " << GetDpiForWindow(Window()) << " dpi: box " << Describe(seen.box)
              << ", OK " << Describe(seen.ok) << ", work area " << Describe(seen.workArea)
              << ", text " << Describe(seen.textPlace) << ", " << seen.text.size()
              << " bytes shown\n";
    EXPECT_TRUE(Within(seen.box, seen.workArea)) << "box " << Describe(seen.box);
    EXPECT_TRUE(Within(seen.ok, seen.workArea)) << "OK " << Describe(seen.ok);
    EXPECT_EQ(seen.atOkCentre, seen.okButton) << "the OK button is covered or off the screen";
    EXPECT_TRUE(seen.text.starts_with(GetParam().begins)) << seen.text.substr(0, 60);
    EXPECT_TRUE(seen.text.ends_with(GetParam().ends))
        << seen.text.substr(seen.text.size() - std::min<std::size_t>(seen.text.size(), 60));
    EXPECT_EQ(seen.text.find("…") != std::string::npos, GetParam().text != seen.text)
        << "the text shown is not the whole text, and shows no cut";
    EXPECT_TRUE(IsWindowEnabled(Window())) << "the window stays disabled after the box";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BoxFittingTest,
    testing::Values(LongText{"AnswerOfOneLetter", WrongAnswerNotice(std::string(65'000, 'a')),
                             "残念！　正解は、\n\"aaa", "aaa\"でした。"},
                    LongText{"AnswerOfKanji", WrongAnswerNotice(Repeated("漢", 21'800)),
                             "残念！　正解は、\n\"漢漢漢", "漢漢\"でした。"},
                    LongText{"ShortLines", Repeated("短い行\r\n", 2'000) + "終わり",
                             "短い行\r\n短い行", "…終わり"},
                    LongText{"LongTitle", "正解です！", "正解です！", "正解です！",
                             Repeated("題", 21'800)}),
    [](const testing::TestParamInfo<LongText>& info) { return std::string(info.param.what); });

}  // namespace
