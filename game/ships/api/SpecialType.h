#pragma once

// The single-player special manoeuvres (not the multiplayer special abilities).
enum class SpecialType : int {
    Dash = 0,
};
