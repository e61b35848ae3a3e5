#pragma once

#include <string>

#include "play/window_operations.h"

class QWidget;

// Opens a modal box with one OK button over `parent` and returns once it is dismissed. The text
// and the title are shown as plain text.
void ShowMessageBox(QWidget* parent, const std::string& text, const std::string& title,
                    MessageIcon icon);
