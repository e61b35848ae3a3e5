#pragma once

#include "win32/windows_api.h"

// The name of the mutex every running ブリモラ holds. The installer and the uninstaller look for
// it (data/windows/burimora.nsi names it too) to learn that the program runs before they replace
// or remove its files. "Local\" keeps it to the user's own session.
inline constexpr wchar_t kRunningInstanceName[] = L"Local\\Burimora.Running";

// Tells other programs that ブリモラ runs, while this lives. It does not keep a second copy from
// starting: several copies may run side by side, and each holds its own handle to the one mutex,
// which the system removes when the last copy ends. Failing to make it only leaves the installer
// unaware of this copy, so the program runs on.
class RunningInstance {
public:
    RunningInstance();
    ~RunningInstance();
    RunningInstance(const RunningInstance&) = delete;
    RunningInstance& operator=(const RunningInstance&) = delete;

private:
    HANDLE mutex_;
};
