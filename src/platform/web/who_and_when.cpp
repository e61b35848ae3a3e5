#include <string>

#include "results/who_and_when.h"

// A page is told no login and no computer name: the student names themselves, and the device is
// the browser, which the record files are named by.
std::string LoginName() { return {}; }

std::string ComputerName() { return "web"; }
