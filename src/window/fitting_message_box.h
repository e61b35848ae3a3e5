#pragma once

#include <QMargins>
#include <QMessageBox>
#include <QSize>
#include <QString>
#include <cstddef>
#include <string>

// A message box as the window shows every message: an icon, a plain text, a title and one OK
// button, which is the default button and also answers Escape; modal for the whole program.
//
// A box keeps within its screen, its frame included: when a text would make it larger, it shows
// only the beginning of the text, cut with "…" where the box and its OK button still fit.
class FittingMessageBox : public QMessageBox {
    Q_OBJECT

public:
    FittingMessageBox(QMessageBox::Icon icon, QWidget* parent);

    // Shows the text (shortened as a box shows texts) under the title, and returns once the box
    // is dismissed.
    void Ask(const std::string& wholeText, const QString& title);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The most the box may measure, its frame left out.
    QSize Room() const;
    // The box's frame, as far as it is known: its own once it is on screen, and never less than
    // the frame of the window it belongs to.
    QMargins Frame() const;
    // Centres the box over its window, as QDialog does, and keeps its frame within the screen.
    void PlaceOverWindow();
    // Narrows the box to `width`, as tall as its text then needs.
    void NarrowTo(int width);
    // The text, sized by QMessageBox, and narrowed if that was too wide for the screen.
    void SetTextWithin(const QString& text, QSize room);
    // Makes the box fit its screen; false if it already did and nothing was changed.
    bool FitToScreen();
    // Shortens the text further, as little as the box needs to be no taller than the room.
    void CutTextToHeight(QSize room);
    // Shows the text, the whole text shortened to `characters`, within the room.
    void ShowCharacters(const QString& text, std::size_t characters, QSize room);

    std::string wholeText_;
    // How many of the whole text's characters the box shows now.
    std::size_t shownCharacters_ = 0;
};
