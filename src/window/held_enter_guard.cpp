/*
 * Filters out auto-repeated presses of Return and keypad Enter.
 */
#include "window/held_enter_guard.h"

#include <QKeyEvent>

bool HeldEnterGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Returning true stops the event before the watched widget; first presses and releases go
        // on.
        if (enter && key->isAutoRepeat()) return true;
    }
    return QObject::eventFilter(watched, event);
}
