#pragma once

// Before objbase.h, which needs it.
#include "win32/windows_api.h"

#include <objbase.h>

// The calling thread as a single-threaded COM apartment while this lives: the window's thread,
// through which other programs reach the objects it serves.
class ComApartment {
public:
    ComApartment()
        : initialized_(SUCCEEDED(
              CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {}
    ~ComApartment() {
        if (initialized_) CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool initialized_;
};
