#pragma once

namespace engine {

// The frame a rotation or movement is given in.
enum class Space { World, Self };

}  // namespace engine
