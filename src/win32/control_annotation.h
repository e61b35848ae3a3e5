#pragma once

#include <memory>
#include <optional>
#include <string>

#include "win32/annotated_accessible.h"
#include "win32/windows_api.h"

// Gives one of the window's controls the name and description a screen reader announces for it,
// by answering the system's request for the control's accessible object (WM_GETOBJECT) with the
// system's own object, annotated (see AnnotatedAccessibleObject).
class ControlAnnotation {
public:
    // No `name` keeps the one the system gives the control.
    ControlAnnotation(HWND control, std::optional<std::wstring> name, std::wstring description);
    ~ControlAnnotation();
    ControlAnnotation(const ControlAnnotation&) = delete;
    ControlAnnotation& operator=(const ControlAnnotation&) = delete;

    // Names the control anew, and tells screen readers, which read the name again.
    void Rename(const std::wstring& name);

private:
    static LRESULT CALLBACK ControlProcedure(HWND control, UINT message, WPARAM wParam,
                                             LPARAM lParam, UINT_PTR id, DWORD_PTR self);

    HWND control_;
    // Shared with the accessible objects handed out, which may outlive the control.
    std::shared_ptr<AccessibleTexts> texts_;
};
