#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/quests/api/Factions.h"

namespace engine {
class Animator;
}

// Small components of the test scenes and developer aids.

// Sets boolean parameters of the animator found on its object when it was created (animation
// events and controls call it).
class AnimationHelper : public engine::Behaviour {
public:
    void Awake() override;
    void SetBoolTrue(const std::string& id);
    void SetBoolFalse(const std::string& id);

private:
    engine::Ref<engine::Animator> animator_;
};

// An editor gizmo's direction rule, kept for the ship-facing tests: the direction to the
// target with x held within forward.x +- 0.3 and z raised to at least forward.z - 0.3 (y and
// the angle play no part). Both vectors are logged.
class ClampAngle : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    static engine::Vector3 DoClampAngle(const engine::Vector3& forward,
                                        const engine::Vector3& direction, float angle);
};

// Placeholder ships of the test scenes: the player registers itself at start; an ally or enemy
// with `killMe` set reports its death, clears the flag and deactivates its object.
class TestPlayer : public engine::Behaviour {
public:
    void Start() override;
};
class TestAlly : public engine::Behaviour {
public:
    bool killMe = false;
    void Update() override;
};
class TestEnemy : public engine::Behaviour {
public:
    bool killMe = false;
    void Update() override;
};

// Logs "Hellooooooooo" when an animation event or a control calls HitWater.
class Paddle : public engine::Behaviour {
public:
    void HitWater();
};

// Data-only test components.
class MemoryCalculator : public engine::Behaviour {
public:
    enum class Rewards : int {
        Gold = 0,
        Gems = 1,
        Token = 2,
        Ship = 3,
        Mesh = 4,
        Sail = 5,
        Flag = 6,
        Particle = 7,
        NumberOfTypes = 8,
    };
    struct RewardType {
        Rewards Type = Rewards::Gold;
        int AmountNeeded = 0;
    };
    using Table = std::array<RewardType, 8>;

    int PlayerTurns = 2;
    Table RewardTypes = MakeTable(1, 1, 2);
    Table TileLayout = MakeTable(2, 2, 2);

private:
    static Table MakeTable(int gold, int gems, int others);
};

class RandomNameTest : public engine::Behaviour {
public:
    Factions FactionType = Factions::None;
    bool GenerateName = false;
};
