#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Account;

// The level-up panel: the experience bar fills up, the level badge lights up with the new
// level, and every fifth level closing it first shows a gem reward.
class LevelUpHandler : public engine::Behaviour {
public:
    static constexpr int GEMS = 10;
    static inline LevelUpHandler* instance = nullptr;  // the last created panel

    engine::Ref<engine::Image> currentExp;  // the bar's fill
    engine::Ref<engine::Text> currentLevel;
    engine::Ref<engine::CanvasGroup> levelImage;  // the badge
    engine::Ref<engine::GameObject> frame;
    engine::Ref<engine::Image> Glow;
    engine::Ref<engine::ParticleSystem> UpgradeFX;
    engine::Ref<engine::CanvasGroup> Container;
    engine::Ref<engine::GameObject> GemReward;
    engine::Ref<engine::AudioSource> LevelUpSound;
    Account* account = nullptr;
    int newLevel = 0;
    bool shownReward = false;

    void Awake() override;
    void OnDestroy() override;
    // Opens the panel with `exp` of `expReq` gathered before reaching `newLevel`.
    void LevelUp(int exp, int newLevel, int expReq);
    void Close();
    void CloseLevelUpDisplay() { DeactiveDisplay(); }

private:
    void ShowBadge();
    void DeactiveDisplay();
};
