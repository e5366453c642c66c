#pragma once

#include <string>

namespace engine {

// Unique identifiers in their text form: 36 characters, lower-case hex digits in groups of
// 8-4-4-4-12 joined by hyphens, laid out as a random (version 4, variant 1) identifier. The
// 122 random bits come from the game's shared generator (Random), so a run seeded with
// Random::InitState makes the same identifiers every time. Main thread only, like Random.
class Guid {
public:
    static std::string NewGuid();
};

}  // namespace engine
