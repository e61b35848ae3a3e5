/*
 * Measures a message box, its OK button and its monitor's work area, all in screen coordinates, so
 * that Within can compare them directly.
 */
#include "box_place.h"

BoxPlace PlaceOfBox(HWND box) {
    BoxPlace place;
    GetWindowRect(box, &place.box);
    GetWindowRect(GetDlgItem(box, IDOK), &place.ok);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTONEAREST), &monitor);
    place.workArea = monitor.rcWork;
    return place;
}

// Shared edges count as within.
bool Within(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}
