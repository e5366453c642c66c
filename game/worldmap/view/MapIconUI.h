#pragma once

#include "engine/core/Behaviour.h"

// The map icon widget; its behaviour comes with the map icon layer.
class MapIconUI : public engine::Behaviour {};
