#pragma once

// What the program sets on its QApplication before making its window: its name, version,
// desktop id and icon, and Qt's own texts in Japanese. The window's tests set up theirs the same
// way, so that they see what a user sees.
void SetUpApplication();
