#include "window/form_controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "play/form_design.h"
#include "play/twips.h"
#include "quiz/answer_box.h"
#include "window/quiz_file_list.h"

namespace {

// Places the control at its design place, given in twips. The answer box, the list and the
// button are never made lower than their font needs, so large fonts stay readable.
void PlaceControl(QWidget& control, Control role, bool fitFont = false) {
    control.setObjectName(QString::fromLatin1(DesignName(role)));
    const DesignPlace place = DesignPlaceOf(role);
    const int dpiX = control.logicalDpiX();
    const int dpiY = control.logicalDpiY();
    int height = TwipsToPixels(place.height, dpiY);
    if (fitFont) height = std::max(height, control.sizeHint().height());
    control.setGeometry(TwipsToPixels(place.left, dpiX), TwipsToPixels(place.top, dpiY),
                        TwipsToPixels(place.width, dpiX), height);
    if (!place.shown) control.hide();
}

}  // namespace

FormControls::FormControls(QWidget& form)
    : questionLabel(new QLabel(&form)),
      answerBox(new QLineEdit(&form)),
      answerList(new QComboBox(&form)),
      fileList(new QuizFileList(&form)),
      okButton(new QPushButton(QStringLiteral("OK"), &form)) {
    // A screen reader hears what a sighted user sees: each control keeps the name Qt gives it
    // from what it shows (the label its text, the list its chosen answer, the button "OK"), and
    // says what it is for in its description. An accessible name would hide the label's question
    // and the list's choice, so only the file list, which shows no name of its own, and the
    // answer box, named by the question, have one.
    questionLabel->setWordWrap(true);
    questionLabel->setTextFormat(Qt::PlainText);
    questionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceControl(*questionLabel, Control::QuestionLabel);

    // The box is named by the question it answers (see MainWindow::SetLabelText). Not by making the
    // label its buddy: that would turn on mnemonics, and the label would eat the question's "&".
    answerBox->setAccessibleDescription(QStringLiteral("答えを入力して Enter で決定します"));
    // Qt's default, set all the same: the practice rounds count on it.
    answerBox->setMaxLength(static_cast<int>(kAnswerBoxCapacity));
    PlaceControl(*answerBox, Control::AnswerBox, true);

    answerList->setEditable(false);
    answerList->setAccessibleDescription(QStringLiteral("答えを一覧から選んで Enter で決定します"));
    PlaceControl(*answerList, Control::AnswerList, true);

    // Created after the label, the file list lies over it.
    fileList->setAccessibleName(QStringLiteral("問題ファイルの一覧"));
    fileList->setAccessibleDescription(QStringLiteral("問題ファイルを選んで Enter で始めます"));
    PlaceControl(*fileList, Control::FileList);

    okButton->setDefault(true);
    okButton->setEnabled(false);
    okButton->setAccessibleDescription(QStringLiteral("答えを決定します。選んだ問題を始めます"));
    PlaceControl(*okButton, Control::OkButton, true);

    QWidget::setTabOrder(fileList, answerBox);
    QWidget::setTabOrder(answerBox, answerList);
    QWidget::setTabOrder(answerList, okButton);
}

QWidget* FormControls::Of(Control control) const {
    switch (control) {
        case Control::QuestionLabel:
            return questionLabel;
        case Control::AnswerBox:
            return answerBox;
        case Control::AnswerList:
            return answerList;
        case Control::FileList:
            return fileList;
        case Control::OkButton:
            return okButton;
    }
    return nullptr;
}
