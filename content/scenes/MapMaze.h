#pragma once

#include <array>

#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
}

namespace content {

// The winter map's maze: a course of buoys through the open water between the gate and the
// islands, and the compass that points the player's ship through it.
//
//   MazeCourse        MazeWayPoints over the checkpoints "MazeCheckPoint0".."3" (kCheckPoints,
//                     in order), each a trigger sphere (kCheckPointRadius) on layer
//                     "MapLocation" with its MazeCheckPoint and the buoy "Buoy" on the water
//   MazeCompassCanvas the compass "MazeCompass" (Compass) on the right of the screen, under the
//                     map's harbour button, with its needle "Needle"; nothing on it takes a
//                     touch, so the sea under it stays the map's
// The player's ship carries the tag "Player" on this map, which the compass steers by.
struct MapMaze {
    static constexpr const char* kCourse = "MazeCourse";
    static constexpr const char* kCanvas = "MazeCompassCanvas";
    static constexpr const char* kCompass = "MazeCompass";
    static constexpr const char* kNeedle = "Needle";
    static constexpr float kCheckPointRadius = 40.0f;
    // From the gate's side of the map towards the harbour's, clear of the places.
    static constexpr std::array<engine::Vector3, 4> kCheckPoints = {{{480.0f, 0.0f, 420.0f},
                                                                     {150.0f, 0.0f, 60.0f},
                                                                     {-150.0f, 0.0f, -60.0f},
                                                                     {-450.0f, 0.0f, -150.0f}}};

    // Lays the course and the compass out for the map whose player's ship is `player`.
    static void Place(engine::GameObject& player);
};

}  // namespace content
