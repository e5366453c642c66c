#pragma once

// How the battle camera is turned: by tilting the device or by touch.
enum class ControlType : int {
    Tilt = 0,
    Touch = 1,
};
