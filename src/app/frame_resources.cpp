// Names every .qrc compiled into pikora_app; the list comes from CMake.
#include "app/frame_resources.h"

#include <QtGlobal>

#ifdef PIKORA_APP_RESOURCES
#define PIKORA_RESOURCE(name) Q_INIT_RESOURCE(name);
static void InitAppResources() { PIKORA_APP_RESOURCES }
#else
static void InitAppResources() {}
#endif

namespace app {

void InitFrameResources()
{
    static bool done = false;
    if (!done) {
        done = true;
        InitAppResources();
    }
}

} // namespace app
