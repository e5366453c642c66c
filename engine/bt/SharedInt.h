#pragma once

// A behaviour-tree variable holding an int (engine::bt::SharedInt, Shared.h). Trees and the
// code that hands it to them share the one value (it is passed by shared pointer).
#include "engine/bt/Shared.h"
