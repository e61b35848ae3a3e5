// The window once closed: the logic asks for nothing after a box or the event pump has said so;
// should it ask all the same, nothing shows and nothing runs, as in the Qt window.
#include <gtest/gtest.h>

#include <vector>

#include "message_box_answerer.h"
#include "window_in_process.h"

namespace {

TEST_F(WindowInProcessTest, AfterClosingNoBoxShowsAndNoEventPumpRuns) {
    WriteQuiz("q.tst", {"T", "1,1", "Q", "A", "[END]"});
    Open();
    MessageBoxAnswerer answerer;
    SendMessageW(Window(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(window_->IsClosed());
    EXPECT_FALSE(window_->ShowMessage("後から", "題", MessageIcon::Stop));
    EXPECT_FALSE(window_->ProcessPendingEvents());
    EXPECT_EQ(answerer.boxes, std::vector<MessageBoxAnswerer::Box>{});
}

}  // namespace
