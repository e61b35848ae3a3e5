#include "window/form_controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "play/form_design.h"
#include "window/quiz_file_list.h"
#include "window/twips.h"

namespace {

// Places the control at its design place, given in twips. The answer box, the list and the
// button are never made lower than their font needs, so large fonts stay readable.
void PlaceControl(QWidget& control, Control role, const char* name, bool fitFont = false) {
    control.setObjectName(QString::fromLatin1(name));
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
    // The label is read by its text: in Qt 6.4 an accessible name on a QLabel would hide the
    // question from screen readers, so it has none.
    questionLabel->setWordWrap(true);
    questionLabel->setTextFormat(Qt::PlainText);
    questionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceControl(*questionLabel, Control::QuestionLabel, "Label1");

    answerBox->setAccessibleName(QStringLiteral("答えの入力"));
    PlaceControl(*answerBox, Control::AnswerBox, "Text1", true);

    answerList->setEditable(false);
    answerList->setAccessibleName(QStringLiteral("答えの選択"));
    PlaceControl(*answerList, Control::AnswerList, "Combo1", true);

    // Created after the label, the file list lies over it.
    fileList->setAccessibleName(QStringLiteral("問題ファイルの一覧"));
    PlaceControl(*fileList, Control::FileList, "File1");

    okButton->setDefault(true);
    okButton->setEnabled(false);
    okButton->setAccessibleName(QStringLiteral("OK（決定）"));
    PlaceControl(*okButton, Control::OkButton, "OKButton", true);

    QWidget::setTabOrder(fileList, answerBox);
    QWidget::setTabOrder(answerBox, answerList);
    QWidget::setTabOrder(answerList, okButton);
}

QWidget* FormControls::Widget(Control control) const {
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
