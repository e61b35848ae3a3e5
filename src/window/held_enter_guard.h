#pragma once

#include <QObject>

// Keeps a held Enter from pressing the window's OK again and again: only the press that goes down
// counts, not the key's repeats. A student who holds Enter on a box, or presses it as the box
// closes, would otherwise answer the question shown next, empty, before reading it. Watches the
// controls that take Enter to OK (the answer box, the answer list, the file list and the button).
class HeldEnterGuard : public QObject {
public:
    explicit HeldEnterGuard(QObject* parent = nullptr) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
