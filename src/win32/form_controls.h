#pragma once

#include <string>

#include "play/window_operations.h"
#include "win32/control_annotation.h"
#include "win32/windows_api.h"

// The controls of the quiz window, the system's own, created in their design state: the file
// list over the question label, the answer box and list (hidden), and the disabled OK button, the
// default one. Their order is the Tab order: file list, answer box, answer list, OK; the label
// comes just before the answer box. A screen reader hears the names and descriptions the Qt
// window gives its controls.
class FormControls {
public:
    explicit FormControls(HWND form);

    // The window of a control.
    HWND Of(Control control) const;
    // False when the system failed to make one of them.
    bool AllCreated() const;

    // Shows every control's text in `font` (whose lines are `textHeight` pixels high) and puts
    // each control at its design place at `dpi`, no lower than its text needs.
    void PlaceAtDesign(HFONT font, int textHeight, UINT dpi);
    // The height to give the answer list when it is moved: its box and its open list together.
    int DroppedHeight() const;
    // Names the question label and the answer box for a screen reader by the question, exactly as
    // the label shows it.
    void NameByQuestion(const std::wstring& shownQuestion);

    // Created in this order, which is also the order of Tab and of the controls' stacking: the
    // file list lies over the label.
    HWND fileList;
    HWND questionLabel;
    HWND answerBox;
    HWND answerList;
    HWND okButton;

private:
    // What a screen reader announces for each control besides what it shows.
    ControlAnnotation questionLabelAnnotation_;
    ControlAnnotation answerBoxAnnotation_;
    ControlAnnotation answerListAnnotation_;
    ControlAnnotation fileListAnnotation_;
    ControlAnnotation okButtonAnnotation_;
};
