#include "window/fitting_message_box.h"

#include <QLayout>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>

#include "play/most_that_fits.h"
#include "window/shown_text.h"

FittingMessageBox::FittingMessageBox(QMessageBox::Icon icon, QWidget* parent)
    : QMessageBox(parent) {
    setIcon(icon);
    // Texts come from quiz files: rich-text detection would render "<b>" and load "<img>".
    setTextFormat(Qt::PlainText);
    setStandardButtons(QMessageBox::Ok);
    setDefaultButton(QMessageBox::Ok);
    setEscapeButton(QMessageBox::Ok);
    setWindowModality(Qt::ApplicationModal);
}

void FittingMessageBox::Ask(const std::string& wholeText, const QString& title) {
    wholeText_ = wholeText;
    setWindowTitle(title);
    setText(ShownText(wholeText_, kBoxShownLength));
    shownCharacters_ = std::min(CharacterCount(wholeText_), kBoxShownLength.characters);
    exec();
}

void FittingMessageBox::showEvent(QShowEvent* event) {
    // QMessageBox sizes the box for its text here, and QDialog centres it over the window. The
    // window system has not put the box on screen yet, so a box made to fit is simply centred
    // again, and no one sees it at its first size.
    QMessageBox::showEvent(event);
    if (event->spontaneous()) return;
    if (FitToScreen()) PlaceOverWindow();
    // Its own frame is known once the box is first exposed (see eventFilter).
    if (windowHandle()) windowHandle()->installEventFilter(this);
}

bool FittingMessageBox::eventFilter(QObject* watched, QEvent* event) {
    // Until then the box was fitted within the frame of the window it belongs to, or within none
    // when that was not yet framed either (a box opened as the program starts). A larger real
    // frame would push the box's edge and its OK button off the screen: it is fitted again.
    if (watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        if (FitToScreen()) PlaceOverWindow();
    }
    return QMessageBox::eventFilter(watched, event);
}

QSize FittingMessageBox::Room() const {
    const QScreen* shownOn = screen();
    if (!shownOn) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QMargins frame = Frame();
    return shownOn->availableGeometry().size() -
           QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

QMargins FittingMessageBox::Frame() const {
    auto frameOf = [](const QWidget& window) {
        const QWindow* native = window.windowHandle();
        return native ? native->frameMargins() : QMargins();
    };
    // A box not yet on screen has no frame yet; the window's own stands in for it.
    QMargins frame = frameOf(*this);
    if (const QWidget* parent = parentWidget()) {
        const QMargins windows = frameOf(*parent->window());
        frame = QMargins(
            std::max(frame.left(), windows.left()), std::max(frame.top(), windows.top()),
            std::max(frame.right(), windows.right()), std::max(frame.bottom(), windows.bottom()));
    }
    return frame;
}

void FittingMessageBox::PlaceOverWindow() {
    adjustPosition(parentWidget());
    // QDialog keeps the box's top on the screen, but not its lower frame: a box that fills the
    // room would stand off the screen by that much.
    const QScreen* shownOn = screen();
    if (!shownOn) return;
    const QRect area = shownOn->availableGeometry();
    const QMargins frame = Frame();
    const QRect placed = geometry().marginsAdded(frame);
    QRect kept = placed;
    if (kept.right() > area.right()) kept.moveRight(area.right());
    if (kept.bottom() > area.bottom()) kept.moveBottom(area.bottom());
    if (kept.left() < area.left()) kept.moveLeft(area.left());
    if (kept.top() < area.top()) kept.moveTop(area.top());
    if (kept != placed) setGeometry(kept.marginsRemoved(frame));
}

void FittingMessageBox::NarrowTo(int width) {
    // As QMessageBox finds the height for the width it chose.
    QLayout* grid = layout();
    grid->activate();
    setFixedSize(width, grid->hasHeightForWidth() ? grid->totalHeightForWidth(width)
                                                  : grid->totalMinimumSize().height());
}

void FittingMessageBox::SetTextWithin(const QString& text, QSize room) {
    setText(text);
    // On screens up to 1024 pixels wide QMessageBox lets a box with a long title be as wide as
    // the screen, which leaves its frame, and with it the OK button's edge, off screen.
    if (width() > room.width()) NarrowTo(room.width());
}

bool FittingMessageBox::FitToScreen() {
    const QSize room = Room();
    if (width() <= room.width() && height() <= room.height()) return false;
    if (width() > room.width()) NarrowTo(room.width());
    if (height() > room.height()) CutTextToHeight(room);
    return true;
}

void FittingMessageBox::CutTextToHeight(QSize room) {
    // The box grows with its text: each length tried is laid out in the box and measured, the
    // text shown now (too tall, as its box is) being the first.
    auto shownText = [this](std::size_t characters) {
        return ShownText(wholeText_, {characters, kBoxShownLength.lines});
    };
    const std::size_t most =
        MostThatFits(shownCharacters_, {false, height()},
                     {room.height(), fontMetrics().lineSpacing()}, [&](std::size_t characters) {
                         ShowCharacters(shownText(characters), characters, room);
                         return BoxMeasure{height() <= room.height(), height()};
                     });
    if (most != shownCharacters_) ShowCharacters(shownText(most), most, room);
}

void FittingMessageBox::ShowCharacters(const QString& text, std::size_t characters, QSize room) {
    SetTextWithin(text, room);
    shownCharacters_ = characters;
}
