#pragma once

#include "engine/core/Behaviour.h"

// The base of every enterable place on the world map; its behaviour comes with the map
// locations.
class MapIcon : public engine::Behaviour {};
