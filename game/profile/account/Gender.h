#pragma once

// The quartermaster's gender.
enum class Gender : int {
    Male = 0,
    Female = 1,
    Unknown = 2,
};
