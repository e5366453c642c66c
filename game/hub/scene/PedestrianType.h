/*
 * Names the walker kind that decides speeds, bodies and town points.
 */
#pragma once

namespace Quorvale::Hub {

enum class PedestrianType : int {
    Normal = 0,
    Drunk = 1,
};

}  // namespace Quorvale::Hub
