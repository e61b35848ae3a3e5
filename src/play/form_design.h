#pragma once

#include <string>

#include "play/window_operations.h"

// The quiz window as it first appears, before anything is laid out. Lengths in twips, in client
// coordinates.
struct DesignPlace {
    int left, top, width, height;
    bool shown;
};

constexpr DesignPlace DesignPlaceOf(Control control) {
    switch (control) {
        case Control::QuestionLabel:
            return {1080, 120, 3195, 1260, true};  // beneath the file list
        case Control::AnswerBox:
            return {1080, 1080, 3255, 264, false};
        case Control::AnswerList:
            return {1080, 1080, 3255, 300, false};
        case Control::FileList:
            return {1080, 120, 3255, 1170, true};
        case Control::OkButton:
            return {120, 960, 852, 375, true};  // disabled until a file is picked
    }
    return {};
}

inline constexpr Control kAllControls[] = {Control::QuestionLabel, Control::AnswerBox,
                                           Control::AnswerList, Control::FileList,
                                           Control::OkButton};

// The inside of the window at its first showing.
inline constexpr int kDesignClientWidth = 4455;
inline constexpr int kDesignClientHeight = 1470;

// The smallest outer size the layout lets the window have.
inline constexpr int kMinOuterWidth = 4575;
inline constexpr int kMinOuterHeight = 1875;

// The title of the boxes that do not belong to a quiz.
inline const std::string kApplicationTitle = "ブリモラ";
// The window's caption while a quiz file is chosen.
inline const std::string kChoosingCaption = "問題を選んでください";
