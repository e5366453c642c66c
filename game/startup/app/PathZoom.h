#pragma once

#include "engine/core/Behaviour.h"

// A camera helper of the authored paths; it does nothing at run time.
class PathZoom : public engine::Behaviour {};
