#pragma once

#include <QString>
#include <QWidget>

#include "play/window_operations.h"

// The window's control of that kind, found by its design name as the window names it; nullptr
// when it has none.
template <typename Widget>
Widget* FindControl(const QWidget& window, Control control) {
    return window.findChild<Widget*>(QString::fromLatin1(DesignName(control)));
}
