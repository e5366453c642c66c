#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Quorvale::UI {
class UIButton;
}

// The dialog that leaves a running battle (the menu "AbandonBattle"). Leaving costs a bribe in
// gold worth a fifth of the encounter's experience; the player may settle it with 10 gems or a
// rewarded video instead, and an encounter worth less than one gold leaves free. Gold is paid
// through the purchase path, so a player short of gold is sent to the shop and stays in the
// battle. Outside an encounter battle (no current enemy) it leaves for the world map at once.
class AbandonBattleUI : public engine::Behaviour {
public:
    static constexpr float kBribeShare = 0.2f;
    static constexpr int kGemBribe = 10;
    static constexpr const char* kPaidPrice = "<Color=#F1DAA6FF>0</Color>";

    std::vector<engine::Ref<engine::Text>> BribeCostText;
    engine::Ref<engine::GameObject> RemoveBribeDisableButton;
    engine::Ref<engine::GameObject> GlowFx;
    engine::Ref<Quorvale::UI::UIButton> FreeLeaveAreaButton;
    engine::Ref<Quorvale::UI::UIButton> PayLeaveAreaButton;
    engine::Ref<Quorvale::UI::UIButton> VideoAdBribeButton;
    engine::Ref<Quorvale::UI::UIButton> GemBribeButton;
    bool _bribePaid = false;

    void UpdateUI();
    // The gold value of the current encounter's experience times 0.2, rounded to the nearest
    // integer (halves to even); 0 without an encounter.
    int CalcBribe() const;
    void OnClickGemBribe();
    void OnClickVideoAdBribe();
    // Leaves for the world map once the bribe is settled; an unpaid bribe is paid in gold
    // first, and a purchase that fails leaves the player in the battle.
    void OnClickLeaveArea();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // A watched video or a gem purchase settled the bribe.
    void BribePaid();
};
