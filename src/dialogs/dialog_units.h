// The fixed dialog units under the names this folder uses; they live in
// platform/ so that the Best Times dialog uses the very same ones.
#pragma once

#include "platform/dialog_units.h"

namespace dialogs {

using platform::DialogFont;
using platform::DialogX;
using platform::DialogY;
using platform::PlaceInDialogUnits;

} // namespace dialogs
