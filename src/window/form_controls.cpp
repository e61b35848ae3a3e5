#include "window/form_controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "window/quiz_file_list.h"
#include "window/twips.h"

namespace {

struct DesignPlace {
    int left, top, width, height;
};

// Places the control at its design place, given in twips. The answer box, the list and the
// button are never made lower than their font needs, so large fonts stay readable.
void PlaceControl(QWidget& control, const char* name, DesignPlace place, bool fitFont = false) {
    control.setObjectName(QString::fromLatin1(name));
    const int dpiX = control.logicalDpiX();
    const int dpiY = control.logicalDpiY();
    int height = TwipsToPixels(place.height, dpiY);
    if (fitFont) height = std::max(height, control.sizeHint().height());
    control.setGeometry(TwipsToPixels(place.left, dpiX), TwipsToPixels(place.top, dpiY),
                        TwipsToPixels(place.width, dpiX), height);
}

}  // namespace

FormControls::FormControls(QWidget& form)
    : label1(new QLabel(&form)),
      text1(new QLineEdit(&form)),
      combo1(new QComboBox(&form)),
      file1(new QuizFileList(&form)),
      okButton(new QPushButton(QStringLiteral("OK"), &form)) {
    // The label is read by its text: in Qt 6.4 an accessible name on a QLabel would hide the
    // question from screen readers, so it has none.
    label1->setWordWrap(true);
    label1->setTextFormat(Qt::PlainText);
    label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceControl(*label1, "Label1", {1080, 120, 3195, 1260});

    text1->setAccessibleName(QStringLiteral("答えの入力"));
    PlaceControl(*text1, "Text1", {1080, 1080, 3255, 264}, true);
    text1->hide();

    combo1->setEditable(false);
    combo1->setAccessibleName(QStringLiteral("答えの選択"));
    PlaceControl(*combo1, "Combo1", {1080, 1080, 3255, 300}, true);
    combo1->hide();

    // Created after the label, the file list lies over it.
    file1->setAccessibleName(QStringLiteral("問題ファイルの一覧"));
    PlaceControl(*file1, "File1", {1080, 120, 3255, 1170});

    okButton->setDefault(true);
    okButton->setEnabled(false);
    okButton->setAccessibleName(QStringLiteral("OK（決定）"));
    PlaceControl(*okButton, "OKButton", {120, 960, 852, 375}, true);

    QWidget::setTabOrder(file1, text1);
    QWidget::setTabOrder(text1, combo1);
    QWidget::setTabOrder(combo1, okButton);
}

QWidget* FormControls::Widget(Control control) const {
    switch (control) {
        case Control::Label1:
            return label1;
        case Control::Text1:
            return text1;
        case Control::Combo1:
            return combo1;
        case Control::File1:
            return file1;
        case Control::OKButton:
            return okButton;
    }
    return nullptr;
}
