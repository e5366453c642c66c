/*
 * Registers the four end-of-battle scenes and the template with the end menus. BuildEnding makes
 * what the scenes share: a root with MissionFinishEvents and an inactive animated child, which the
 * root holds in the list for its outcome. Once that child is switched on its animation plays, and
 * the message at the end goes through FinishRelay back up to the root. The treasure scene adds a
 * screen of its own, which listens to EventManager for the victory and is closed by its button,
 * apart from the sequence.
 */
#include "content/scenes/EndAnimations.h"

#include "content/prefabs/Battle/BattleCanvas.h"
#include "content/prefabs/Battle/BattleMenus.h"
#include "content/prefabs/Battle/EndScreens.h"
#include "content/prefabs/Battle/Loot.h"
#include "content/prefabs/Chests/ChestMenus.h"
#include "content/prefabs/UI/Goods.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/audio/AudioClip.h"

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
#include "game/foundation/events/EventManager.h"
#include "game/items/goods/InventorySlot.h"
#include "game/missions/end/MissionFinishEvents.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/worldmap/mapscene/locations/TreasureFinishUI.h"

namespace content {
namespace {

// Hands the animation's end, which reaches the components of the animated object, to the
// sequence on its parent.
class FinishRelay : public engine::Behaviour {
public:
    void MissionCompleteAnimationFinished() {
        // With no sequence on the parent the message is dropped.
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
        // The strings are the names the animations call at their end, so they must change together
        // with the animation assets.
        engine::Messages::Register<FinishRelay>("MissionCompleteAnimationFinished",
                                                &FinishRelay::MissionCompleteAnimationFinished);
        engine::Messages::Register<FinishRelay>("MissionFailAnimationFinished",
                                                &FinishRelay::MissionFailAnimationFinished);
    }

private:
    // Looks at the direct parent only, not further up, so the animated object must stay an
    // immediate child of the one with MissionFinishEvents. Returns null at the top of the
    // hierarchy or when the parent lacks the component.
    MissionFinishEvents* Sequence() const {
        engine::Transform* parent = transform()->parent();
        return parent ? parent->GetComponent<MissionFinishEvents>() : nullptr;
    }
};

// Picks which list of MissionFinishEvents the animated child goes into, and so which outcome
// switches it on.
enum class Ending { Victory, Defeat };

// What the banner shows across the middle of the screen: a band with the outcome on it.
void BannerVisuals(engine::GameObject& banner, const char* caption) {
    BattleCanvas::Make(banner);
    engine::GameObject* band = engine::GameObject::Create("BannerBand", banner.transform());
    auto* rect = band->AddComponent<engine::RectTransform>();
    // The anchors span the full width at mid height, so the size delta adds to the parent's width
    // but is the band's whole height: on a canvas 1280 wide the band is 1280 + 0 by 140.
    rect->SetAnchorMin({0.0f, 0.5f});
    rect->SetAnchorMax({1.0f, 0.5f});
    rect->SetSizeDelta({0.0f, 140.0f});
    rect->SetAnchoredPosition({});
    band->AddComponent<engine::Image>();
    engine::GameObject* title = engine::GameObject::Create("BannerText", band->transform());
    auto* titleRect = title->AddComponent<engine::RectTransform>();
    // Stretched over the whole band with no margin, so the caption stays centred whatever the
    // band's size.
    titleRect->SetAnchorMin({0.0f, 0.0f});
    titleRect->SetAnchorMax({1.0f, 1.0f});
    titleRect->SetSizeDelta({});
    auto* text = title->AddComponent<engine::Text>();
    text->SetText(caption);
    text->SetFontSize(72);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
}

// The name serves twice, as the root object's name and as the controller's path: "DefeatAnimation"
// loads "anim/DefeatAnimation". Renaming a scene therefore means renaming its animation. Without a
// caption the child gets no visuals here.
void BuildEnding(const char* name, const char* animationName, Ending ending,
                 const char* caption = nullptr) {
    engine::GameObject* root = engine::GameObject::Create(name);
    auto* events = root->AddComponent<MissionFinishEvents>();
    events->ResetTimeScale = true;
    engine::GameObject* banner = engine::GameObject::Create(animationName, root->transform());
    // Switched off before the animator is added, so that nothing plays until the sequence enables
    // the child.
    banner->SetActive(false);
    auto* animator = banner->AddComponent<engine::Animator>();
    // Real time keeps the banner moving, and its end message coming, even while the game's time
    // scale is slowed or zero.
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
// Shows its object's screen when a victory sequence starts; the screen stays until closed.
class ShowOnVictory : public engine::Behaviour {
public:
    // The object to switch on. It has to be another object than this component's own, since a
    // hidden one would not be subscribed.
    engine::Ref<engine::GameObject> Screen;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override {
        // The callback the event passes is ignored, so showing the screen neither holds up nor
        // continues whatever raised it. The subscription is keyed by this, which is what OnDisable
        // removes it by.
        EventManager::OnShowVictoryAnimation.Add(this, [this](const std::function<void()>&) {
            if (Screen) Screen->SetActive(true);
        });
    }
    void OnDisable() override { EventManager::OnShowVictoryAnimation.RemoveAll(this); }
};

// The treasure-found screen, in front of the end menus from the found treasure's victory on:
// the shop the treasure stands for and the reward cards (gold first), shown one after another,
// and its button "TreasureFoundClose".
void TreasureFound() {
    engine::GameObject* root = engine::GameObject::Create("TreasureFoundScreen");
    BattleCanvas::Make(*root, EndAnimations::kTreasureFoundSortingOrder);
    root->AddComponent<ShowOnVictory>();
    engine::GameObject* screen =
        ui::Box(EndAnimations::kTreasureFound, root->transform(), {0.0f, 0.0f}, {1200.0f, 560.0f});
    // Hidden before TreasureFinishUI is added, so its fields below are filled by the time the
    // victory shows it.
    screen->SetActive(false);
    // The listener reads Screen when the event comes, so setting it after the component was added
    // is early enough.
    root->GetComponent<ShowOnVictory>()->Screen = screen;
    auto* found = screen->AddComponent<TreasureFinishUI>();
    ui::Panel("Back", screen->transform(), {0.0f, 0.0f}, {1200.0f, 560.0f},
              {0.1f, 0.07f, 0.03f, 0.95f});
    ui::Label("Title", screen->transform(), {0.0f, 210.0f}, {1100.0f, 70.0f}, 56, "TREASURE FOUND");
    found->ItemRequirementText = ui::Label(EndAnimations::kTreasureRequirement, screen->transform(),
                                           {0.0f, 130.0f}, {1100.0f, 50.0f}, 30);
    for (int i = 0; i < EndAnimations::kTreasureCards; ++i) {
        engine::GameObject* card = engine::Object::Instantiate(
            engine::Templates::Find(Goods::kInventorySlot), screen->transform());
        card->SetName("Card" + std::to_string(i));
        // Centres the row on the screen: with five cards the middle index is 2, giving x = -240,
        // -120, 0, 120 and 240.
        card->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
            {(static_cast<float>(i) - (EndAnimations::kTreasureCards - 1) * 0.5f) * 120.0f, 0.0f});
        card->SetActive(false);
        // Items keeps the cards in their order from left to right, so index 0 is the leftmost
        // card.
        found->Items.emplace_back(card->GetComponent<InventorySlot>());
    }
    found->GoldCardSound = engine::AudioClip::Create("TreasureGoldCard", 0.5f);
    found->ProduceCardSound = engine::AudioClip::Create("TreasureProduceCard", 0.5f);
    auto* close =
        ui::LabelledButton(EndAnimations::kTreasureFoundClose, screen->transform(), {0.0f, -200.0f},
                           {260.0f, 80.0f}, "OK", {0.55f, 0.35f, 0.12f, 1.0f}, 30);
    // The listener holds a checked reference rather than the raw pointer, so a click after the
    // screen is destroyed does nothing. Closing only hides the screen.
    const engine::Ref<engine::GameObject> handle(screen);
    close->onClick.AddListener(close, [handle] {
        if (handle) handle->SetActive(false);
    });
}

const engine::RegisterScene kTreasure(EndAnimations::kTreasureScene, [](engine::Scene) {
    BuildEnding(EndAnimations::kTreasureScene, "Treasure", Ending::Victory);
    TreasureFound();
});
const engine::RegisterScene kDefeat(EndAnimations::kDefeatScene, [](engine::Scene) {
    BuildEnding(EndAnimations::kDefeatScene, "Defeat", Ending::Defeat, "DEFEAT");
});

const engine::RegisterTemplate kEndMenus(EndAnimations::kEndMenus, [](engine::GameObject& root) {
    BattleCanvas::Make(root, EndAnimations::kEndMenusSortingOrder);
    auto* menus = root.AddComponent<Quorvale::UI::MenuManager>();
    EndScreens::AddMenus(*menus);
    BattleMenus::AddMenus(*menus);
    // The loot window shows and hides its own window when the battle manager raises the
    // loot; it stays active from the start so that it hears that.
    Loot::AddMenu(*menus);
    // Relies on the loot window being the last record added. A menu added between these two lines
    // would get the flag in its place, so the claim menu follows after.
    menus->Menus.back()->SetIgnoreDisableAwake(true);
    ChestMenus::AddClaimMenu(*menus);
    // An open menu puts the canvas at its record's order: each keeps the windows' own.
    for (const auto& record : menus->Menus)
        record->CanvasSorting->SortingOrder = EndAnimations::kEndMenusSortingOrder;
});

}  // namespace
}  // namespace content
