// The session bus, which the game never has to start: without one that can
// be found, libdbus would fork the game to launch one (see the .cpp).
#pragma once

namespace platform {

// When no bus address is in the environment and the user has no bus socket,
// sets the address to one that names no bus, so libdbus gives up at once
// instead of autolaunching. Call before anything connects to the bus: first
// thing in main(), and again before SDL's audio starts.
void PreventBusAutolaunch();

} // namespace platform
