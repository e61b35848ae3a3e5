/*
 * Input method events set a flag that decides whether later Enter presses are swallowed; it is not
 * kept per widget, so one guard suits one widget.
 */
#include "window/composition_guard.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

bool CompositionGuard::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::InputMethod:
            // A composition is under way while there is uncommitted (pre-edit) text.
            composing_ = !static_cast<QInputMethodEvent*>(event)->preeditString().isEmpty();
            break;
        case QEvent::FocusOut:
            // Left set, the flag could swallow Enter after focus returns.
            composing_ = false;
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // True ends delivery here, before the widget can pass Enter on to its dialog.
            if (composing_ && (key == Qt::Key_Return || key == Qt::Key_Enter)) return true;
            break;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}
