// Keeping libdbus from autolaunching a session bus.
#include "platform/session_bus.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace platform {

// SDL connects to the session bus whenever one of its parts starts, and so
// when the first sound of a game is played; Qt connects too, at start-up.
// With no bus address in the environment and no bus socket of the user's,
// libdbus then "autolaunches": it forks the game to run dbus-launch, and
// forking a process that holds a big picture copies all its page tables, in
// the middle of a move. Neither needs a bus it would have to start, so then
// the address names none. libdbus reads the address once per process, at
// its first connection. An address or a socket that is there is left alone.
void PreventBusAutolaunch()
{
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address)
        return;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat entry {};
    if (runtime && *runtime && ::stat((std::string(runtime) + "/bus").c_str(), &entry) == 0)
        return;
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

} // namespace platform
