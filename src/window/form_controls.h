#pragma once

#include "play/window_operations.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class QuizFileList;

// The controls of the quiz window, created in their design state: the question label, the answer
// box and list (hidden), the file list over the label, and the disabled OK button, the default
// one. Each widget's object name is its control's name in the window's design.
struct FormControls {
    explicit FormControls(QWidget& form);

    // The widget of a control.
    QWidget* Of(Control control) const;

    QLabel* questionLabel;
    QLineEdit* answerBox;
    QComboBox* answerList;
    QuizFileList* fileList;
    QPushButton* okButton;
};
