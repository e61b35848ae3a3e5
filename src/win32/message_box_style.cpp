/*
 * Turns the logic's message kind into the icon flag that ShowMessage combines with MB_OK.
 */
#include "win32/message_box_style.h"

UINT MessageBoxIconStyle(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Exclamation:
            return MB_ICONEXCLAMATION;
        case MessageIcon::Stop:
            return MB_ICONHAND;
        case MessageIcon::Information:
            return MB_ICONINFORMATION;
    }
    // Any other value adds no flag, so the box shows no icon.
    return 0;
}
