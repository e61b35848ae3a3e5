#include "play/form_layout.h"

void LayOutForm(WindowOperations& window) {
    (void)window;  // TODO: the layout on resize
}
