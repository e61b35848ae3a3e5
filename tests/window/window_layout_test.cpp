#include <QTest>

#include "window/twips.h"
#include "window_fixture.h"

namespace {

// Run at the screen's own scale and again at twice the scale (see CMakeLists.txt).
class WindowLayoutTest : public WindowTest {
protected:
    int PxX(int twips) const { return TwipsToPixels(twips, window->logicalDpiX()); }
    int PxY(int twips) const { return TwipsToPixels(twips, window->logicalDpiY()); }
    // At 96 dpi a pixel is 15 twips exactly; at other DPIs lengths summed in twips may round to
    // a pixel either side.
    int Slack() const { return kTwipsPerInch % window->logicalDpiX() == 0 ? 0 : 1; }

    void ResizeClient(int widthTwips, int heightTwips) {
        window->resize(PxX(widthTwips), PxY(heightTwips));
        QCoreApplication::processEvents();
    }

    void ExpectEdgesKeptTheirMargins() const {
        const int marginX = PxX(120), marginY = PxY(120);
        const QRect ok = OkButton()->geometry();
        EXPECT_EQ(ok.left(), marginX);
        EXPECT_NEAR(ok.bottom() + 1, window->height() - marginY, Slack());
        EXPECT_NEAR(AnswerBox()->geometry().bottom() + 1, window->height() - marginY, Slack());
        EXPECT_NEAR(QuestionLabel()->x(), ok.right() + 1 + marginX, Slack());
        EXPECT_EQ(QuestionLabel()->y(), marginY);
        EXPECT_EQ(FileList()->y(), marginY);
        EXPECT_NEAR(FileList()->geometry().bottom() + 1, window->height() - marginY, Slack());
        EXPECT_NEAR(AnswerBox()->y(), QuestionLabel()->geometry().bottom() + 1 + marginY, Slack());
        for (QWidget* column :
             {static_cast<QWidget*>(QuestionLabel()), static_cast<QWidget*>(AnswerBox()),
              static_cast<QWidget*>(AnswerList()), static_cast<QWidget*>(FileList())}) {
            EXPECT_EQ(column->x(), QuestionLabel()->x()) << column->objectName().toStdString();
            EXPECT_NEAR(column->geometry().right() + 1, window->width() - marginX, Slack())
                << column->objectName().toStdString();
        }
    }
};

TEST_F(WindowLayoutTest, TwipsFollowTheScreensLogicalDpi) {
    OpenWindow();
    EXPECT_EQ(PxX(kTwipsPerInch), window->logicalDpiX());
    EXPECT_EQ(PxX(120) * 12, window->logicalDpiX());
}

TEST_F(WindowLayoutTest, KeepsTheMarginsAtEverySize) {
    OpenWindow();
    ExpectEdgesKeptTheirMargins();  // as first shown
    for (const QSize twips : {QSize(4575, 1875), QSize(6000, 2500), QSize(15000, 9000)}) {
        SCOPED_TRACE(testing::Message() << twips.width() << " x " << twips.height());
        ResizeClient(twips.width(), twips.height());
        EXPECT_EQ(window->size(), QSize(PxX(twips.width()), PxY(twips.height())));
        ExpectEdgesKeptTheirMargins();
    }
}

TEST_F(WindowLayoutTest, NeverShrinksBelowItsSmallestSize) {
    OpenWindow();
    ResizeClient(1000, 3000);
    EXPECT_NEAR(window->frameGeometry().width(), PxX(4575), Slack());
    EXPECT_EQ(window->height(), PxY(3000));
    ResizeClient(6000, 500);
    EXPECT_EQ(window->width(), PxX(6000));
    EXPECT_NEAR(window->frameGeometry().height(), PxY(1875), Slack());
    ExpectEdgesKeptTheirMargins();
}

TEST_F(WindowLayoutTest, MinimizedMovesNothingAndRestoringLaysOutAgain) {
    OpenWindow();
    ResizeClient(6000, 2500);
    const QRect file1 = FileList()->geometry(), ok = OkButton()->geometry();
    window->showMinimized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->isMinimized());
    ResizeClient(9000, 4000);
    EXPECT_EQ(FileList()->geometry(), file1);
    EXPECT_EQ(OkButton()->geometry(), ok);

    window->showNormal();
    QCoreApplication::processEvents();
    ExpectEdgesKeptTheirMargins();
    EXPECT_NE(FileList()->geometry(), file1);
}

}  // namespace
