#include "content/scenes/EndAnimations.h"

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/Battle/BattleMenus.h"
#include "content/prefabs/Battle/EndScreens.h"
#include "content/prefabs/Battle/Loot.h"
#include "content/prefabs/Chests/ChestMenus.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/missions/end/MissionFinishEvents.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"

namespace content {
namespace {

// Hands the animation's end, which reaches the components of the animated object, to the
// sequence on its parent.
class FinishRelay : public engine::Behaviour {
public:
    void MissionCompleteAnimationFinished() {
        if (auto* events = Sequence()) events->MissionCompleteAnimationFinished();
    }
    void MissionFailAnimationFinished() {
        if (auto* events = Sequence()) events->MissionFailAnimationFinished();
    }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override {
        engine::Messages::Register<FinishRelay>("MissionCompleteAnimationFinished",
                                                &FinishRelay::MissionCompleteAnimationFinished);
        engine::Messages::Register<FinishRelay>("MissionFailAnimationFinished",
                                                &FinishRelay::MissionFailAnimationFinished);
    }

private:
    MissionFinishEvents* Sequence() const {
        engine::Transform* parent = transform()->parent();
        return parent ? parent->GetComponent<MissionFinishEvents>() : nullptr;
    }
};

enum class Ending { Victory, Defeat };

// What the banner shows across the middle of the screen: a band with the outcome on it.
void BannerVisuals(engine::GameObject& banner, const char* caption) {
    BattleCanvas::Make(banner);
    engine::GameObject* band = engine::GameObject::Create("BannerBand", banner.transform());
    auto* rect = band->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.5f});
    rect->SetAnchorMax({1.0f, 0.5f});
    rect->SetSizeDelta({0.0f, 140.0f});
    rect->SetAnchoredPosition({});
    band->AddComponent<engine::Image>();
    engine::GameObject* title = engine::GameObject::Create("BannerText", band->transform());
    auto* titleRect = title->AddComponent<engine::RectTransform>();
    titleRect->SetAnchorMin({0.0f, 0.0f});
    titleRect->SetAnchorMax({1.0f, 1.0f});
    titleRect->SetSizeDelta({});
    auto* text = title->AddComponent<engine::Text>();
    text->SetText(caption);
    text->SetFontSize(72);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
}

void BuildEnding(const char* name, const char* animationName, Ending ending,
                 const char* caption = nullptr) {
    engine::GameObject* root = engine::GameObject::Create(name);
    auto* events = root->AddComponent<MissionFinishEvents>();
    events->ResetTimeScale = true;
    engine::GameObject* banner = engine::GameObject::Create(animationName, root->transform());
    banner->SetActive(false);
    auto* animator = banner->AddComponent<engine::Animator>();
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    animator->SetRuntimeAnimatorController(
        engine::Resources::Load<engine::AnimatorController>(std::string("anim/") + name));
    banner->AddComponent<FinishRelay>();
    if (caption) BannerVisuals(*banner, caption);
    const engine::Ref<engine::GameObject> handle(banner);
    if (ending == Ending::Victory) {
        events->enableOnMissionComplete.push_back(handle);
    } else {
        events->enableOnMissionFail.push_back(handle);
    }
}

const engine::RegisterScene kVictory(EndAnimations::kVictoryScene, [](engine::Scene) {
    BuildEnding(EndAnimations::kVictoryScene, "Banner", Ending::Victory, "VICTORY");
});
const engine::RegisterScene kTreasureMap(EndAnimations::kTreasureMapScene, [](engine::Scene) {
    BuildEnding(EndAnimations::kTreasureMapScene, "TreasureMap", Ending::Victory);
});
const engine::RegisterScene kTreasure(EndAnimations::kTreasureScene, [](engine::Scene) {
    BuildEnding(EndAnimations::kTreasureScene, "Treasure", Ending::Victory);
});
const engine::RegisterScene kDefeat(EndAnimations::kDefeatScene, [](engine::Scene) {
    BuildEnding(EndAnimations::kDefeatScene, "Defeat", Ending::Defeat, "DEFEAT");
});

const engine::RegisterTemplate kEndMenus(EndAnimations::kEndMenus, [](engine::GameObject& root) {
    BattleCanvas::Make(root);
    auto* menus = root.AddComponent<Quorvale::UI::MenuManager>();
    EndScreens::AddMenus(*menus);
    BattleMenus::AddMenus(*menus);
    // The loot window shows and hides its own window when the battle manager raises the
    // loot; it stays active from the start so that it hears that.
    Loot::AddMenu(*menus);
    menus->Menus.back()->SetIgnoreDisableAwake(true);
    ChestMenus::AddClaimMenu(*menus);
});

}  // namespace
}  // namespace content
