// The claim window of a push gift, shown inside the notification log: the gift's picture,
// name and amount and a claim button; the harbour's part that opens the gift page when a gift
// arrives, and the older single-gift panel.
#include <utility>

#include "content/prefabs/UI/UiParts.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/liveops/push/PushNotificationRewardManager.h"
#include "game/liveops/push/pushprompts/PushRewardLogUI.h"
#include "game/liveops/push/pushprompts/PushRewardUI.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"

namespace {

using content::ui::Box;
using content::ui::Panel;
using content::ui::TextBox;

// Registers three templates, each an id with a function that fills an empty root object. The claim
// window and the older panel are pure wiring: pictures, texts and a button are created and handed
// to a component as references. The opener carries behaviour of its own: an arriving gift sets a
// flag, and the next Update reads the flag and opens the gift page.
const engine::RegisterTemplate kClaimWindow("UI/PushRewardLogWindow", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({560, 420});
    auto* window = root.AddComponent<PushRewardLogUI>();
    window->IconImage = engine::Ref<engine::Image>(
        Panel("GiftIcon", root.transform(), {0, 90}, {160, 160}, {0.85f, 0.7f, 0.3f, 1.0f}));
    window->NameText =
        engine::Ref<engine::Text>(TextBox("GiftName", root.transform(), {0, -30}, {520, 50}, 28));
    window->AmountText =
        engine::Ref<engine::Text>(TextBox("GiftAmount", root.transform(), {0, -80}, {520, 50}, 32));
    engine::Image* claim =
        Panel("ClaimGift", root.transform(), {0, -160}, {240, 80}, {0.41f, 0.62f, 0.22f, 1.0f});
    engine::Text* label = TextBox("Label", claim->transform(), {0, 0}, {240, 80}, 30, "CLAIM");
    // The label lets presses through to the green panel behind it, which carries the button.
    label->SetRaycastTarget(false);
    auto* button = claim->gameObject()->AddComponent<Quorvale::UI::UIButton>();
    window->ClaimButton = engine::Ref<Quorvale::UI::UIButton>(button);
});

// Opens the gift page when push gifts arrive while the harbour is up: once for the gifts of one
// frame, however many messages brought them.
class GiftPageOnArrival : public engine::Behaviour {
protected:
    // The handler only raises the flag; the menu is opened from Update and not in the middle of
    // the event's own dispatch.
    void OnEnable() override {
        using Quorvale::PushNotificationRewards::PushNotificationRewardManager;
        PushNotificationRewardManager::OnNotificationReward.Add(this, [this] { arrived_ = true; });
    }
    void OnDisable() override {
        using Quorvale::PushNotificationRewards::PushNotificationRewardManager;
        // `this` is the key the handler was added under. The handler captures this object, so it
        // must not stay registered once the object is disabled or gone.
        PushNotificationRewardManager::OnNotificationReward.Remove(this);
        // Forgets an arrival that Update has not handled yet, so enabling the object again later
        // does not open the page for it.
        arrived_ = false;
    }
    void Update() override {
        // Reads and clears the flag in one step: three messages before one Update set it three
        // times but open the page once. It is cleared before the menu manager is looked up, so an
        // arrival is not kept for a later frame when there is no manager.
        if (!std::exchange(arrived_, false)) return;
        if (auto* menus = Quorvale::UI::MenuManager::Instance())
            menus->OpenMenu("Global/PushRewardPage", false, true);
    }

private:
    bool arrived_ = false;
};

const engine::RegisterTemplate kGiftPageOpener("UI/PushGiftPageOpener",
                                               [](engine::GameObject& root) {
                                                   root.AddComponent<GiftPageOnArrival>();
                                               });

// The older single-gift panel: it shows itself only while the save holds such a gift.
const engine::RegisterTemplate kOlderGift("UI/OlderPushGift", [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    engine::Image* panel =
        Panel("OlderGift", root.transform(), {0, 0}, {640, 400}, {0.14f, 0.11f, 0.08f, 0.97f});
    // The panel is off before its component is added and comes on again only after the pictures,
    // text and button are set.
    panel->gameObject()->SetActive(false);
    auto* gift = panel->gameObject()->AddComponent<PushRewards>();
    // Ties each reward type to its picture. All four pictures lie on the same spot, so they cover
    // one another if more than one is active.
    const struct {
        PushRewards::RewardType type;
        const char* name;
        engine::Color colour;
    } kinds[] = {{PushRewards::RewardType::Gold, "GoldImage", {0.9f, 0.75f, 0.2f, 1}},
                 {PushRewards::RewardType::Gems, "GemsImage", {0.3f, 0.7f, 0.9f, 1}},
                 {PushRewards::RewardType::NormalChest, "ChestImage", {0.6f, 0.4f, 0.2f, 1}},
                 {PushRewards::RewardType::FreeSpins, "SpinsImage", {0.7f, 0.3f, 0.7f, 1}}};
    for (const auto& kind : kinds) {
        engine::Image* image =
            Panel(kind.name, panel->transform(), {0, 90}, {140, 140}, kind.colour);
        gift->Rewards.push_back({kind.type, engine::Ref<engine::GameObject>(image->gameObject())});
    }
    gift->rewardText = engine::Ref<engine::Text>(
        content::ui::Label("OlderGiftText", panel->transform(), {0, -30}, {600, 60}, 32));
    gift->ClaimButton = engine::Ref<Quorvale::UI::UIButton>(
        content::ui::LabelledButton("OlderGiftClaim", panel->transform(), {0, -130}, {240, 80},
                                    "CLAIM", {0.41f, 0.62f, 0.22f, 1.0f}, 30));
    panel->gameObject()->SetActive(true);
});

}  // namespace
