#include "window/session_bus.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

void AvoidStartingASessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return;

    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    if (runtimeFolder && *runtimeFolder) {
        const std::string bus = std::string(runtimeFolder) + "/bus";
        struct stat status {};
        if (::stat(bus.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)) {
            ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + bus).c_str(), 1);
            return;
        }
    }
    // An address of a kind the library does not know: connecting fails at once, and nothing is
    // started.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}
