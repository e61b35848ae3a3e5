#pragma once

#include <windows.h>

// Where a message box the program opened lies, beside the part of its screen a window may take:
// a box must fit there, its OK included, to be answered.
struct BoxPlace {
    RECT box{};
    RECT ok{};
    RECT workArea{};
};

BoxPlace PlaceOfBox(HWND box);

bool Within(const RECT& inner, const RECT& outer);
