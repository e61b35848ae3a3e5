/*
 * Subclasses a control to answer requests for its client object with annotated texts; other
 * messages go on down the subclass chain. The texts are shared with the accessible objects handed
 * out, so a rename reaches those too. The subclass holds the annotation's address, so it has to
 * come off before the annotation goes.
 */
#include "win32/control_annotation.h"

#include <commctrl.h>

#include <utility>

namespace {

// One annotation per control: the procedure alone tells it apart from other subclasses.
constexpr UINT_PTR kSubclassId = 1;

}  // namespace

ControlAnnotation::ControlAnnotation(HWND control, std::optional<std::wstring> name,
                                     std::wstring description)
    : control_(control),
      texts_(std::make_shared<AccessibleTexts>(
          AccessibleTexts{std::move(name), std::move(description)})) {
    SetWindowSubclass(control_, ControlProcedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

ControlAnnotation::~ControlAnnotation() {
    if (IsWindow(control_)) RemoveWindowSubclass(control_, ControlProcedure, kSubclassId);
}

void ControlAnnotation::Rename(const std::wstring& name) {
    // An unset name differs even from an empty one, so that first rename is still announced.
    if (texts_->name == name) return;
    texts_->name = name;
    // Sent after the change, since a listener may ask for the name at once.
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control_, OBJID_CLIENT, CHILDID_SELF);
}

LRESULT CALLBACK ControlAnnotation::ControlProcedure(HWND control, UINT message, WPARAM wParam,
                                                     LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    // The cast keeps the low 32 bits: 0xFFFFFFFC without sign extension still matches
    // OBJID_CLIENT, which is -4.
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
        const auto* annotation = reinterpret_cast<const ControlAnnotation*>(self);
        if (const LRESULT object = AnnotatedAccessibleObject(control, wParam, annotation->texts_))
            return object;
    } else if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(control, ControlProcedure, kSubclassId);
    }
    return DefSubclassProc(control, message, wParam, lParam);
}
