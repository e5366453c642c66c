#pragma once

namespace content {

// The boss fights' templates (content/prefabs/Bosses/Bosses.cpp). Boss parts sit on the layer
// "Boss", so tentacles never strike the monster itself.
//
//   Bosses/KrakenHead      the sea monster's head: animation "anim/KrakenHead" (flag "Active",
//                          trigger "Hit"; its surfacing and diving switch the nostril effects
//                          through KrakenAnimtionsEvents), the scream's audio source and its
//                          BossHealth "Sea Monster", 60 above its root
//   Bosses/MainTentacle    a main tentacle standing in the monster's ring: animation
//                          "anim/Tentacle", its BossHealth (no bar of its own) and the animation
//                          event relay
//   Bosses/AttackTentacle  the tentacle the attack patterns place: trigger zone of 60, a hit box
//                          "HitBox" ahead of it, the telegraph cone "Cone", the water
//                          disturbance "SpawnIndicator", all three strikes (warning 1.5 s each),
//                          a tenth of the victim's full hull per hit, a BossHealth of 60
//   Bosses/WaveTentacle    the same as a wave enemy (KrakenTentacleEnemy) with the reach cone
//                          shown while it stands
//   Bosses/Pattern1 .. 3   the converging ring, closing spiral and scattered strikes of attack
//                          tentacles
//   Bosses/ChasingPattern  the boss wave's chasing strike (attack tentacles, chance 50 %)
//   Bosses/SuddenDeathPools the pool attack (a twentieth of the hull per second)
//   Bosses/Pool            one pool: a flat disc whose x scale is its radius
struct Bosses {
    static constexpr const char* kKrakenHead = "Bosses/KrakenHead";
    static constexpr const char* kMainTentacle = "Bosses/MainTentacle";
    static constexpr const char* kAttackTentacle = "Bosses/AttackTentacle";
    static constexpr const char* kWaveTentacle = "Bosses/WaveTentacle";
    static constexpr const char* kPatterns[3] = {"Bosses/Pattern1", "Bosses/Pattern2",
                                                 "Bosses/Pattern3"};
    static constexpr const char* kChasingPattern = "Bosses/ChasingPattern";
    static constexpr const char* kSuddenDeathPools = "Bosses/SuddenDeathPools";
    static constexpr const char* kPool = "Bosses/Pool";
};

}  // namespace content
