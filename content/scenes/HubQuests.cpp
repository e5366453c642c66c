/*
 * Builds the hub's quest entry points on an interface that already exists: a board button that
 * opens the shop menu on the board's record, the log with its own button, and a button for the
 * treasure maps. Place makes the board button and then calls PlaceLog, which also works alone on
 * another canvas. The board button and the maps badge stay inactive until their fields are set.
 * The click handlers find or check their targets at each press.
 */
#include "content/scenes/HubQuests.h"

#include <string>

#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/i18n/Localize.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/achievements/AchievementNotificationUI.h"
#include "game/hub/api/ShopData.h"
#include "game/hub/menus/HubMenuButton.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/quests/QuestLogUI.h"
#include "game/quests/ui/ActiveTreasureQuestsCount.h"

namespace content {

void HubQuests::Place(engine::Transform* canvas, engine::Transform* buttons) {
    // The quest board's button: the board is not a building of the harbour's picture, so the
    // button keeps the camera where it is.
    auto board = engine::Resources::Load<Quorvale::Hub::ShopData>(kQuestBoard);
    // A missing record is only logged: the button is still built, and both its MenuData and the
    // badge's _MenuBaseData are then null.
    if (!board)
        engine::Log::Error(std::string("The hub's building record is missing: ") + kQuestBoard);
    engine::GameObject* holder = ui::Box("QuestBoardButton", buttons, {-420, 330}, {320, 110});
    // Inactive until the end, so that the components added below have their references filled in
    // before they are first enabled.
    holder->SetActive(false);
    holder->AddComponent<engine::Image>()->SetColor({0.35f, 0.25f, 0.12f, 1.0f});
    auto* press = holder->AddComponent<Quorvale::UI::UIButton>();
    press->rect = holder->GetComponent<engine::RectTransform>();
    auto* button = holder->AddComponent<Quorvale::Hub::HubMenuButton>();
    button->Button = press;
    button->MenuId = "ShopMenu";
    button->HubMenu = "Hub";
    button->MenuData = board;
    button->UseCameraFocus = false;
    button->FreezeCamera = false;
    button->SetTarget(holder->transform());
    engine::Text* name = ui::TextBox("NameText", holder->transform(), {0, 0}, {300, 80}, 34);
    name->SetAlignment(engine::TextAnchor::MiddleCenter);
    name->SetRaycastTarget(false);
    button->NameText = name;
    // The badge of a claimable achievement of the board's levels.
    auto* badge = holder->AddComponent<Quorvale::Achievements::AchievementNotificationUI>();
    engine::Image* icon = ui::Panel("AchievementBadge", holder->transform(), {145, 40}, {34, 34},
                                    {0.9f, 0.15f, 0.1f, 1});
    // The component sits on the button and not on this icon, so hiding the icon does not switch
    // off the code that decides when to show it.
    icon->SetRaycastTarget(false);
    icon->gameObject()->SetActive(false);
    badge->Icon = icon;
    badge->Button = press;
    badge->_MenuBaseData = board;  // looked at when the badge starts
    holder->SetActive(true);

    PlaceLog(canvas);
}

void HubQuests::PlaceLog(engine::Transform* canvas) {
    // The logs, in front of the canvas's menus, and the button that opens them.
    engine::GameObject* logs =
        engine::Object::Instantiate(engine::Templates::Find("UI/NotificationLog"), canvas, false);
    engine::GameObject* open = engine::Object::Instantiate(
        engine::Templates::Find("UI/NotificationButton"), canvas, false);
    // Placement stops here unless both objects exist, so the treasure maps' button further down is
    // left out too.
    if (!logs || !open) return;
    open->SetName("QuestLogButton");
    if (auto* rect = open->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({-880, 340});
    // The colour here and the click handler below rely on the template having an Image and a
    // UIButton; just the RectTransform is treated as optional.
    open->GetComponent<engine::Image>()->SetColor({0.45f, 0.32f, 0.15f, 1.0f});
    engine::Text* label = ui::TextBox("Label", open->transform(), {0, 0}, {100, 100}, 22);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    label->gameObject()->AddComponent<engine::Localize>()->SetTerm("Quests/Log button");
    // The number of treasure maps held and not yet found, hidden with none.
    engine::Image* badge = ui::Panel("TreasureMapsBadge", open->transform(), {38, 38}, {34, 34},
                                     {0.85f, 0.6f, 0.1f, 1});
    badge->SetRaycastTarget(false);
    badge->gameObject()->SetActive(false);
    engine::Text* maps = ui::TextBox("Number", badge->transform(), {0, 0}, {34, 34}, 20);
    maps->SetAlignment(engine::TextAnchor::MiddleCenter);
    maps->SetRaycastTarget(false);
    // Added while the badge is inactive, so the text and the object to hide are both set before
    // the counter is enabled.
    auto* count = badge->gameObject()->AddComponent<ActiveTreasureQuestsCount>();
    count->TreasureQuestsText = maps;
    count->NotificationObject = badge->gameObject();
    badge->gameObject()->SetActive(true);
    // The handler holds a Ref and tests it at each press, so a press does nothing once the log is
    // destroyed.
    const engine::Ref<Quorvale::UI::QuestLogUI> questLog(
        logs->GetComponent<Quorvale::UI::QuestLogUI>());
    open->GetComponent<Quorvale::UI::UIButton>()->onClick.AddListener(open, [questLog] {
        if (questLog) questLog->ToggleQuestLog();
    });

    // The treasure maps' menu, beside the log.
    auto* mapsButton = ui::LabelledButton(kTreasureMapsButton, canvas, {-760, 340}, {100, 100},
                                          "MAPS", {0.3f, 0.45f, 0.35f, 1.0f}, 22);
    // The menu manager is looked up at the press, not at placement, so it need not exist yet when
    // this button is built.
    mapsButton->onClick.AddListener(mapsButton->gameObject(), [] {
        if (auto* menus = Quorvale::UI::MenuManager::Instance())
            menus->OpenMenu("Global/TreasureMaps", false, true);
    });
}

}  // namespace content
