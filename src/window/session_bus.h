#pragma once

// Keeps the program from starting a D-Bus session bus of its own. Where the session has no bus
// address (some remote and kiosk sessions), the D-Bus library that Qt loads would start one
// through the X display ("autolaunch"), write it under ~/.dbus and leave it running after the
// program ends. The user's bus at $XDG_RUNTIME_DIR/bus is used when there is one; otherwise the
// program runs without a bus (accessibility has none to speak over then in any case).
// Call before QApplication is created.
void AvoidStartingASessionBus();
