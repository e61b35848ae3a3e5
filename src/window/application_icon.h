#pragma once

#include <QIcon>

// The program's icon for its windows, drawn from the SVG compiled into the program.
QIcon ApplicationIcon();
