#pragma once

#include "play/window_operations.h"
#include "win32/windows_api.h"

// The controls of the quiz window, the system's own, created in their design state: the file
// list over the question label, the answer box and list (hidden), and the disabled OK button, the
// default one. Their order is the Tab order: file list, answer box, answer list, OK; the label
// comes just before the answer box, so that the box is named by the question.
class FormControls {
public:
    explicit FormControls(HWND form);

    HWND Handle(Control control) const;
    // The control behind a window handle, if it is one of them.
    bool Find(HWND handle, Control& control) const;

    // Shows every control's text in `font` (whose lines are `textHeight` pixels high) and puts
    // each control at its design place at `dpi`, no lower than its text needs.
    void PlaceAtDesign(HFONT font, int textHeight, UINT dpi);
    // The height to give the answer list when it is moved: its box and its open list together.
    int DroppedHeight() const;

    // Created in this order, which is also the order of Tab and of the controls' stacking: the
    // file list lies over the label.
    HWND fileList;
    HWND questionLabel;
    HWND answerBox;
    HWND answerList;
    HWND okButton;
};
