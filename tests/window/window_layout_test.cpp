#include <QResizeEvent>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "play/twips.h"
#include "window_fixture.h"

namespace {

// Records the client size of every resize the window gets before it is first exposed, and whether
// it then claimed to know its outer size.
class ResizesBeforeExposure : public QObject {
public:
    explicit ResizesBeforeExposure(const MainWindow& window) : window_(window) {}

    std::vector<QSize> sizes;
    bool outerSizeClaimed = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QWindow* native = window_.windowHandle();
        if (event->type() == QEvent::Resize && !(native && native->isExposed())) {
            sizes.push_back(static_cast<QResizeEvent*>(event)->size());
            outerSizeClaimed = outerSizeClaimed || window_.IsOuterSizeKnown();
        }
        return false;
    }

private:
    const MainWindow& window_;
};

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

TEST_F(WindowLayoutTest, FirstShowsTheDesignSizeThenKeepsTheMinimumAroundTheFrame) {
    window = std::make_unique<MainWindow>(folder.Path().string(), random);
    ResizesBeforeExposure before(*window);
    window->installEventFilter(&before);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
    window->removeEventFilter(&before);

    ASSERT_FALSE(before.sizes.empty());
    for (const QSize size : before.sizes) EXPECT_EQ(size, QSize(PxX(4455), PxY(1470)));
    // Offscreen the frame is known from the start, but a window manager's comes only with the
    // first exposure, and the window must not claim to know its outer size before then.
    EXPECT_FALSE(before.outerSizeClaimed);
    EXPECT_TRUE(window->IsOuterSizeKnown());
    // The minimum holds for the outer size, frame included; a frame that already makes the
    // window large enough leaves the design client size as it is.
    const QMargins frame = window->windowHandle()->frameMargins();
    EXPECT_NEAR(window->width(), std::max(PxX(4455), PxX(4575) - frame.left() - frame.right()),
                Slack());
    EXPECT_NEAR(window->height(), std::max(PxY(1470), PxY(1875) - frame.top() - frame.bottom()),
                Slack());
    ExpectEdgesKeptTheirMargins();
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
