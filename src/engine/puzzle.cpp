#include "engine/puzzle.h"
