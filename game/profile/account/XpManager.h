#pragma once

// The experience curve: what a level needs and what an enemy of a level is worth.
namespace Quorvale::Saltreign::XP {

class XpManager {
public:
    static constexpr float StartXP = 400.0f;
    static constexpr float BaseXP = 100.0f;
    static constexpr float EnemyKillMulitplier = 0.4f;
    static int XpJumpInterval() { return 10; }

    // StartXP + BaseXP x ((level + 20) div 10) x level: the step grows every tenth level.
    static int GetXpRequiredForLevelUp(int level);
    // The requirement of `level` over the nearest integer to 0.4 x level + 3.
    static int GetMonsterXP(int level);
};

}  // namespace Quorvale::Saltreign::XP
