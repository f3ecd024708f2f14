// The resources compiled into the frame's library (glyphs, icon, manual):
// a static library's resources must be named at start-up, or the linker
// drops them. Both the application object and the frame call this.
#pragma once

namespace app {

// Safe to call more than once.
void InitFrameResources();

} // namespace app
