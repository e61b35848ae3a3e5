#pragma once

// Resource IDs, shared by the resource script and the program. Windows shows the icon with the
// lowest ID as the program file's own.
#define BURIMORA_ICON 1
