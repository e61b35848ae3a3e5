// A quiz's "&" is a character like any other: the question shows every one of them, and a screen
// reader hears the same text, for the label and for the answer box it names.
#include <QAccessible>
#include <QImage>

#include "window_fixture.h"

namespace {

struct QuestionText {
    const char* what;
    std::string text;
};

void PrintTo(const QuestionText& question, std::ostream* out) { *out << question.what; }

// The smallest rectangle that holds every pixel the widget draws other than its background (the
// colour of its bottom right corner, where no text of these tests reaches).
QRect InkOf(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The question label's text drawn as written, by a label that takes no "&" for a mnemonic.
QRect InkAsWritten(const QLabel& shown) {
    QLabel plain;
    plain.setTextFormat(Qt::PlainText);
    plain.setWordWrap(true);
    plain.setAlignment(shown.alignment());
    plain.setFont(shown.font());
    plain.resize(shown.size());
    plain.setText(shown.text());
    return InkOf(plain);
}

QString HeardName(QWidget* widget) {
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(widget);
    return heard ? heard->text(QAccessible::Name) : QString();
}

class AmpersandTest : public WindowTest, public testing::WithParamInterface<QuestionText> {};

TEST_P(AmpersandTest, TheQuestionIsShownAndHeardAsWritten) {
    OpenWindow();
    // Wide enough for each question to stand on one line.
    window->resize(1000, window->height());
    const QString written = QString::fromStdString(GetParam().text) + "(10点)";
    window->SetLabelText(GetParam().text + "(10点)");
    window->Show(Control::AnswerBox);

    EXPECT_EQ(QuestionLabel()->text(), written);
    EXPECT_EQ(InkOf(*QuestionLabel()), InkAsWritten(*QuestionLabel()));
    EXPECT_EQ(HeardName(QuestionLabel()), written);
    EXPECT_EQ(HeardName(AnswerBox()), written);
}

INSTANTIATE_TEST_SUITE_P(
    Questions, AmpersandTest,
    testing::Values(QuestionText{"ampersands_within_words",
                                 "Q&A: What does R&D mean? (Tom & Jerry && co)"},
                    QuestionText{"an_ampersand_first", "&Which one?"},
                    QuestionText{"an_ampersand_last", "Rock &"},
                    QuestionText{"markup_and_an_ampersand", "<b>太字</b> &amp; &"}),
    [](const testing::TestParamInfo<QuestionText>& info) { return info.param.what; });

}  // namespace
