/*
 * Runs LayOutForm on a fake window and checks where the controls end up. A case sets the outer
 * size, lays the window out, then reads the recorded geometry or the log of calls. Expected places
 * are counted from the client area, which is the outer size less the frame. Together the cases
 * hold the margins of 120, the smallest outer size of 4575 x 1875, and the two states in which
 * that size is not enforced: before the window is framed and while it is minimized.
 */
#include "play/form_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>

#include "support/fake_window.h"

namespace {

struct Edges {
    int left, top, right, bottom;
};

// Right and bottom lie just past the control: a left of 120 and a width of 852 give a right of
// 972.
Edges EdgesOf(const FakeWindow& window, Control control) {
    const FakeWindow::Geometry& g = window.geometry.at(control);
    return {g.left, g.top, g.left + g.width, g.top + g.height};
}

// The frame stays as the fake window sets it, so the client area comes out smaller than the size
// given here.
FakeWindow WindowOfOuterSize(int width, int height) {
    FakeWindow window;
    window.outerWidth = width;
    window.outerHeight = height;
    return window;
}

TEST(FormLayoutTest, LaysOutTheSmallestWindow) {
    FakeWindow window = WindowOfOuterSize(4575, 1875);  // client 4455 x 1470
    LayOutForm(window);
    // Down, the button starts at 1470 - 120 - 375 = 975 and the answer box at 1470 - 120 - 264 =
    // 1086, which leaves the label 1086 - 120 - 120 = 846. Across, the right column starts at 120
    // + 852 + 120 = 1092 and is 4455 - 1092 - 120 = 3243 wide. The whole log is compared, so the
    // order of the moves counts as well.
    const std::vector<std::string> expected = {
        "Move OkButton 120 975 852 375", "Move QuestionLabel 1092 120 3243 846",
        "Move AnswerList 1092 1086 3243 300", "Move AnswerBox 1092 1086 3243 264",
        "Move FileList 1092 120 3243 1230"};
    EXPECT_EQ(window.log, expected);
}

class FormLayoutEdgesTest : public testing::TestWithParam<std::pair<int, int>> {};

// "Outer4575x1875": the outer size a case starts from.
std::string OuterSizeName(const testing::TestParamInfo<std::pair<int, int>>& info) {
    return "Outer" + std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
}

TEST_P(FormLayoutEdgesTest, KeepsTheMarginsAtEverySize) {
    FakeWindow window = WindowOfOuterSize(GetParam().first, GetParam().second);
    LayOutForm(window);
    const int right = window.ClientWidth() - 120;
    const int bottom = window.ClientHeight() - 120;

    const Edges ok = EdgesOf(window, Control::OkButton);
    EXPECT_EQ(ok.left, 120);
    EXPECT_EQ(ok.bottom, bottom);
    EXPECT_EQ(ok.right - ok.left, 852);  // the button keeps its size
    EXPECT_EQ(ok.bottom - ok.top, 375);

    const Edges label = EdgesOf(window, Control::QuestionLabel);
    const Edges text = EdgesOf(window, Control::AnswerBox);
    const Edges combo = EdgesOf(window, Control::AnswerList);
    const Edges files = EdgesOf(window, Control::FileList);
    EXPECT_EQ(label.left, ok.right + 120);
    EXPECT_EQ(label.top, 120);
    EXPECT_EQ(text.top, label.bottom + 120);
    EXPECT_EQ(text.bottom, bottom);
    EXPECT_EQ(text.bottom - text.top, 264);
    // The list shares the box's top but not its bottom: at 300 against 264 it reaches 36 into the
    // lower margin.
    EXPECT_EQ(combo.top, text.top);
    EXPECT_EQ(combo.bottom - combo.top, 300);
    EXPECT_EQ(files.top, 120);
    EXPECT_EQ(files.bottom, bottom);
    for (const Edges& e : {label, text, combo, files}) {
        EXPECT_EQ(e.left, label.left);
        EXPECT_EQ(e.right, right);
    }
}

// The smallest window, then one grown only in height, one only in width and one in both, so that
// mixing up the two dimensions shows.
INSTANTIATE_TEST_SUITE_P(Sizes, FormLayoutEdgesTest,
                         testing::Values(std::pair{4575, 1875}, std::pair{4575, 6000},
                                         std::pair{9000, 1875}, std::pair{15000, 11000}),
                         OuterSizeName);

TEST(FormLayoutTest, GrowingTheWindowGrowsTheRightColumnAndMovesTheEntryDown) {
    // Both sizes are above the minimum, so no correction gets into the differences of 700 and 450.
    FakeWindow small = WindowOfOuterSize(6000, 3000);
    FakeWindow large = WindowOfOuterSize(6000 + 700, 3000 + 450);
    LayOutForm(small);
    LayOutForm(large);
    for (Control c :
         {Control::QuestionLabel, Control::AnswerBox, Control::AnswerList, Control::FileList}) {
        EXPECT_EQ(large.Width(c), small.Width(c) + 700) << ControlName(c);
        EXPECT_EQ(large.Left(c), small.Left(c)) << ControlName(c);
    }
    for (Control c : {Control::OkButton, Control::AnswerBox, Control::AnswerList})
        EXPECT_EQ(large.Top(c), small.Top(c) + 450) << ControlName(c);
    for (Control c : {Control::QuestionLabel, Control::FileList})
        EXPECT_EQ(large.Height(c), small.Height(c) + 450) << ControlName(c);
}

struct TooSmall {
    int width, height;
    std::vector<std::string> sizing;  // the size changes the layout asks for, in order
};

// GoogleTest finds this overload by the type's namespace and describes a failing case with it.
void PrintTo(const TooSmall& size, std::ostream* out) {
    *out << "outer " << size.width << " x " << size.height;
}

class FormLayoutMinimumTest : public testing::TestWithParam<TooSmall> {};

TEST_P(FormLayoutMinimumTest, BringsBackTheDimensionThatWasTooSmall) {
    FakeWindow window = WindowOfOuterSize(GetParam().width, GetParam().height);
    LayOutForm(window);
    // Only the size changes are compared here, not the moves; an empty list means that the layout
    // must ask for none.
    EXPECT_EQ(window.LogLines("SetOuter"), GetParam().sizing);
    // A dimension that is large enough must stay as it was: 4574 x 3000 becomes 4575 x 3000.
    EXPECT_EQ(window.outerWidth, std::max(GetParam().width, 4575));
    EXPECT_EQ(window.outerHeight, std::max(GetParam().height, 1875));
    // The controls are laid out for the corrected size.
    EXPECT_EQ(EdgesOf(window, Control::OkButton).bottom, window.ClientHeight() - 120);
    EXPECT_EQ(EdgesOf(window, Control::FileList).right, window.ClientWidth() - 120);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FormLayoutMinimumTest,
                         testing::Values(TooSmall{4574, 3000, {"SetOuterWidth 4575"}},
                                         TooSmall{8000, 1874, {"SetOuterHeight 1875"}},
                                         TooSmall{
                                             0, 0, {"SetOuterWidth 4575", "SetOuterHeight 1875"}},
                                         TooSmall{4575, 1875, {}}),
                         [](const testing::TestParamInfo<TooSmall>& info) {
                             // GoogleTest takes only letters, digits and underscores in a case
                             // name, so the spaced text of PrintTo would not do.
                             return "Outer" + std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// A window shown at its design size before the window manager has framed it, and then framed.
struct Framing {
    int frameWidth, frameHeight;
    std::vector<std::string> sizing;  // the size changes the layout asks for once framed
    int clientWidth, clientHeight;    // the client area it ends with
};

void PrintTo(const Framing& framing, std::ostream* out) {
    *out << "frame " << framing.frameWidth << " x " << framing.frameHeight;
}

class FormLayoutFramingTest : public testing::TestWithParam<Framing> {};

TEST_P(FormLayoutFramingTest, ShowsTheDesignSizeFirstAndKeepsTheMinimumOnceFramed) {
    FakeWindow window = WindowOfOuterSize(4455, 1470);
    window.frameWidth = window.frameHeight = 0;  // as read before the frame exists
    // Both dimensions are below the minimum here, yet the layout must leave them alone while the
    // outer size is not known.
    window.outerSizeKnown = false;
    LayOutForm(window);
    EXPECT_EQ(window.LogLines("SetOuter"), std::vector<std::string>{});
    EXPECT_EQ(EdgesOf(window, Control::OkButton).bottom, 1470 - 120);
    EXPECT_EQ(EdgesOf(window, Control::FileList).right, 4455 - 120);

    window.log.clear();
    window.frameWidth = GetParam().frameWidth;
    window.frameHeight = GetParam().frameHeight;
    // The frame goes around the client area, which therefore is still 4455 x 1470 when the second
    // layout begins.
    window.outerWidth += window.frameWidth;
    window.outerHeight += window.frameHeight;
    window.outerSizeKnown = true;
    LayOutForm(window);
    // A frame of 30 x 375 makes the outer size 4485 x 1845; both are raised, to 4575 x 1875, and
    // the client area ends as 4545 x 1500. A frame of 150 x 600 makes it 4605 x 2070, which is
    // enough, so nothing changes.
    EXPECT_EQ(window.LogLines("SetOuter"), GetParam().sizing);
    EXPECT_EQ(window.ClientWidth(), GetParam().clientWidth);
    EXPECT_EQ(window.ClientHeight(), GetParam().clientHeight);
    EXPECT_EQ(EdgesOf(window, Control::OkButton).bottom, window.ClientHeight() - 120);
    EXPECT_EQ(EdgesOf(window, Control::FileList).right, window.ClientWidth() - 120);
}

// At 96 dpi a pixel is 15 twips: a frame of 1, 1, 20 and 5 pixels is 30 twips across and 375 down.
INSTANTIATE_TEST_SUITE_P(
    Frames, FormLayoutFramingTest,
    testing::Values(Framing{30, 375, {"SetOuterWidth 4575", "SetOuterHeight 1875"}, 4545, 1500},
                    Framing{0, 0, {"SetOuterWidth 4575", "SetOuterHeight 1875"}, 4575, 1875},
                    Framing{120, 375, {"SetOuterHeight 1875"}, 4455, 1500},
                    Framing{150, 600, {}, 4455, 1470}),
    [](const testing::TestParamInfo<Framing>& info) {
        return "Frame" + std::to_string(info.param.frameWidth) + "x" +
               std::to_string(info.param.frameHeight);
    });

TEST(FormLayoutTest, MinimizedWindowMovesNothing) {
    // Below the minimum in both dimensions, so a layout that overlooked the minimized state would
    // give itself away by a size change.
    FakeWindow window = WindowOfOuterSize(1000, 500);
    window.minimized = true;
    // A copy, not a reference, which would follow the window and compare it with itself.
    const auto before = window.geometry;
    LayOutForm(window);
    EXPECT_TRUE(window.log.empty());
    EXPECT_EQ(window.outerWidth, 1000);
    for (const auto& [control, g] : before) {
        EXPECT_EQ(window.Left(control), g.left);
        EXPECT_EQ(window.Top(control), g.top);
    }

    // The correction held back so far must come with the first layout after restoring.
    window.minimized = false;  // restored
    LayOutForm(window);
    EXPECT_EQ(window.outerWidth, 4575);
    EXPECT_EQ(EdgesOf(window, Control::OkButton).bottom, window.ClientHeight() - 120);
}

}  // namespace
