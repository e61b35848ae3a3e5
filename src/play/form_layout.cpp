#include "play/form_layout.h"

#include "play/form_design.h"

namespace {

// The gap kept around the inside of the window and between the controls.
constexpr int kMargin = 120;

void KeepMinimumSize(WindowGeometry& window) {
    // Each change raises a further resize, which lays the window out again.
    if (window.OuterWidth() < kMinOuterWidth) window.SetOuterWidth(kMinOuterWidth);
    if (window.OuterHeight() < kMinOuterHeight) window.SetOuterHeight(kMinOuterHeight);
}

}  // namespace

void LayOutForm(WindowGeometry& window) {
    // A minimized window has no client area worth laying out; restoring it raises a resize.
    if (window.IsMinimized()) return;
    // The window first shows at its design size. Held against an outer size that does not yet
    // count the frame, the minimum would widen the client area itself, and the frame would then
    // come on top of it; so the minimum waits until the real outer size is known.
    if (window.IsOuterSizeKnown()) KeepMinimumSize(window);

    // Every length is read at the moment it is used, so each step builds on the ones before it.
    window.Move(Control::OkButton, kMargin,
                window.ClientHeight() - kMargin - window.Height(Control::OkButton));
    window.Move(Control::QuestionLabel, window.Width(Control::OkButton) + 2 * kMargin, kMargin,
                window.ClientWidth() - 3 * kMargin - window.Width(Control::OkButton),
                window.ClientHeight() - 3 * kMargin - window.Height(Control::AnswerBox));
    window.Move(Control::AnswerList, window.Left(Control::QuestionLabel),
                2 * kMargin + window.Height(Control::QuestionLabel),
                window.Width(Control::QuestionLabel));
    window.Move(Control::AnswerBox, window.Left(Control::QuestionLabel),
                window.Top(Control::AnswerList), window.Width(Control::QuestionLabel));
    window.Move(Control::FileList, window.Left(Control::QuestionLabel), kMargin,
                window.Width(Control::QuestionLabel), window.ClientHeight() - 2 * kMargin);
}
