// The claim window of a push gift, shown inside the notification log: the gift's picture,
// name and amount and a claim button.
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/liveops/push/screens/PushRewardLogUI.h"
#include "game/presentation/widgets/UIButton.h"

namespace {

using content::ui::Box;
using content::ui::Panel;
using content::ui::TextBox;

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
    label->SetRaycastTarget(false);
    auto* button = claim->gameObject()->AddComponent<Quorvale::UI::UIButton>();
    window->ClaimButton = engine::Ref<Quorvale::UI::UIButton>(button);
});

}  // namespace
