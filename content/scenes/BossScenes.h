#pragma once

namespace content {

// The boss fights' mission scenes, loaded beside a battle map and "Essentials" like the
// encounter's "MissionDestroy".
//
//   "SeaMonsterBoss" the sea-monster fight (KrakenBossManager "SeaMonster" at the origin with
//                    the Bosses/ templates, a pause of up to 3 s x phase between attacks): it is
//                    started on its first frame, once the player's ship is afloat; the hint
//                    chapter "AttackTheTentacles" tells the player to shoot the tentacles; the
//                    end cinematic (OnEnd) calls Victory
//   "BossWave"       a boss with three sections at (0, 0, 150) ("WaveBoss": BossWaveMission,
//                    its BossHealth and the animation "anim/BossWaveBoss", whose awakening
//                    calls StartWave for the first wave); every section end and the boss's
//                    death call StartWave again, so waves of 3, 5 and 4 wave tentacles come
//                    at the two section ends, and the death, past the last wave, wins; the
//                    chasing strike is its attack
struct BossScenes {
    static constexpr const char* kSeaMonster = "SeaMonsterBoss";
    static constexpr const char* kBossWave = "BossWave";
};

}  // namespace content
