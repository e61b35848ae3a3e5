#pragma once

#include <memory>
#include <optional>
#include <string>

#include "win32/windows_api.h"

// What a screen reader is to announce for a control beyond what the system finds by itself.
struct AccessibleTexts {
    // None keeps the name the system gives the control (a button's text, say).
    std::optional<std::wstring> name;
    // Empty keeps the system's, which a standard control does not have.
    std::wstring description;
};

// The answer to WM_GETOBJECT for a control's client object (OBJID_CLIENT, with the message's
// `flags`): the system's own accessible object for the control, as every screen reader knows it,
// that answers with the name and description `texts` hold at the moment they are asked for.
// 0 when that object cannot be made; the request is then the system's to answer.
//
// The system's Dynamic Annotation (IAccPropServices) would do the same with less code, but Wine
// leaves it unimplemented, and the names could then never be checked under it.
LRESULT AnnotatedAccessibleObject(HWND control, WPARAM flags,
                                  std::shared_ptr<const AccessibleTexts> texts);
