#include "play/form_layout.h"

namespace {

// The gap kept around the inside of the window and between the controls.
constexpr int kMargin = 120;

void KeepMinimumSize(WindowOperations& window) {
    // Each change raises a further resize, which lays the window out again.
    if (window.OuterWidth() < kMinOuterWidth) window.SetOuterWidth(kMinOuterWidth);
    if (window.OuterHeight() < kMinOuterHeight) window.SetOuterHeight(kMinOuterHeight);
}

}  // namespace

void LayOutForm(WindowOperations& window) {
    // A minimized window has no client area worth laying out; restoring it raises a resize.
    if (window.IsMinimized()) return;
    KeepMinimumSize(window);

    // Every length is read at the moment it is used, so each step builds on the ones before it.
    window.Move(Control::OKButton, kMargin,
                window.ClientHeight() - kMargin - window.Height(Control::OKButton));
    window.Move(Control::Label1, window.Width(Control::OKButton) + 2 * kMargin, kMargin,
                window.ClientWidth() - 3 * kMargin - window.Width(Control::OKButton),
                window.ClientHeight() - 3 * kMargin - window.Height(Control::Text1));
    window.Move(Control::Combo1, window.Left(Control::Label1),
                2 * kMargin + window.Height(Control::Label1), window.Width(Control::Label1));
    window.Move(Control::Text1, window.Left(Control::Label1), window.Top(Control::Combo1),
                window.Width(Control::Label1));
    window.Move(Control::File1, window.Left(Control::Label1), kMargin,
                window.Width(Control::Label1), window.ClientHeight() - 2 * kMargin);
}
