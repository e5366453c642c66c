// The harbour town's small moving parts (see HubTown.h).
#include "content/scenes/HubTown.h"

#include <iterator>

#include "content/prefabs/UI/UiParts.h"
#include "content/scenes/HubParts.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/ShapeMeshes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/foundation/content/CommanderDataObject.h"
#include "game/hub/api/MenuBaseData.h"
#include "game/hub/camera/CameraTouchPanel.h"
#include "game/items/harbourtown/BuildingManager.h"
#include "game/items/harbourtown/CommanderBase.h"
#include "game/items/harbourtown/PathFollower.h"
#include "game/items/harbourtown/SetSailButtonGlow.h"
#include "game/items/harbourtown/SplineTouchController.h"
#include "game/profile/account/Account.h"

namespace content {
namespace {

using engine::GameObject;

// The drag panel lives in the interface scene, which loads beside the harbour: the barge's
// steering takes it once it is there.
class BargePanelLink : public engine::Behaviour {
public:
    engine::Ref<SplineTouchController> steering;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    // Searches once a frame until the panel turns up, then disables itself so the scene-wide
    // search stops. If the panel appears by the third frame, two searches fail, the third fills
    // the field and no fourth runs.
    void Update() override {
        SplineTouchController* controller = steering.Get();
        // With the steering gone there is nothing left to link, so the polling ends here too.
        if (!controller) {
            SetEnabled(false);
            return;
        }
        // A panel that is already set is kept; the search runs just for an empty field.
        if (!controller->CameraTouchPanel)
            controller->CameraTouchPanel =
                engine::Object::FindObjectOfType<Quorvale::Hub::CameraTouchPanel>();
        if (controller->CameraTouchPanel) SetEnabled(false);
    }
};

// Keeps the commander panel on the profile's current commander; without one it says so, its
// portrait and stat lines hidden.
class CurrentCommanderPanel : public engine::Behaviour {
public:
    engine::Ref<CommanderBase> panel;
    engine::Ref<engine::GameObject> lines;  // the stat lines

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    // Copies the profile's current index into the panel, then fills the panel from the commander
    // found for it. Without a panel or an account it leaves everything as it was.
    void Show() {
        CommanderBase* shown = panel.Get();
        Account* account = Account::UnSafeInstance();
        if (!shown || !account) return;
        // The index has to be stored before CommanderData() is called, or the lookup would still
        // see the previous commander.
        shown->index = account->CurrentCommandorIndex.HardSetProperty();
        const CommanderDataObject* commander = shown->CommanderData();
        // Set in both directions, so the lines and the portrait come back when a commander is
        // chosen after there was none.
        if (lines) lines->SetActive(commander != nullptr);
        if (shown->Avatar) shown->Avatar->gameObject()->SetActive(commander != nullptr);
        if (!commander) {
            if (shown->Name) shown->Name->SetText("NO COMMANDER");
            // Cleared so that the rank of the commander shown before does not stay under the new
            // text.
            if (shown->Rank) shown->Rank->SetText("");
            return;
        }
        shown->SetCommanderUI(*commander);
        shown->UnLocked(true, *commander);
    }

protected:
    // Subscribes first and then refreshes, because changes made while the panel was disabled were
    // not heard.
    void OnEnable() override {
        if (Account* account = Account::UnSafeInstance())
            account->CurrentCommandorIndex.OnChanged.Add(this, &CurrentCommanderPanel::Show);
        Show();
    }
    // Removes the same pair that OnEnable added, so the account does not call a disabled panel and
    // enabling it again does not subscribe twice.
    void OnDisable() override {
        if (Account* account = Account::UnSafeInstance())
            account->CurrentCommandorIndex.OnChanged.Remove(this, &CurrentCommanderPanel::Show);
    }
};

}  // namespace

void HubTown::PlaceInHarbour() {
    // A barge on the water before the quay, along its whole front.
    GameObject* barge = GameObject::Create(kBarge);
    barge->SetActive(false);
    // The outline is a trapezium, 1 wide at one edge and 0.8 at the other; the x scale of 6 makes
    // that 6 and 4.8 units.
    hub::Block(*barge, "BargeHull", {}, {6.0f, 1.2f, 2.5f},
               engine::ShapeMeshes::Prism(
                   {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.4f, 0.5f}, {-0.4f, 0.5f}}, 1.0f));
    auto* path = barge->AddComponent<PathFollower>();
    // The two ends mirror each other about x = 0, and the middle point lies 3 units further out in
    // z.
    path->points = {{-38.0f, 0.0f, -14.0f}, {0.0f, 0.0f, -17.0f}, {38.0f, 0.0f, -14.0f}};
    auto* steering = barge->AddComponent<SplineTouchController>();
    steering->MaxSpeed = kBargeSpeed;
    steering->follower = path;
    barge->AddComponent<BargePanelLink>()->steering = steering;
    barge->SetActive(true);
    // Starts the barge halfway along. With straight legs each is about 38.1 long, so half of the
    // 76.2 total is the middle point, leaving equal room to drag either way.
    path->SetDistance(path->Length() * 0.5f);

    GameObject* buildings = GameObject::Create(kBuildings);
    buildings->SetActive(false);
    auto* manager = buildings->AddComponent<BuildingManager>();
    // The list order is the order in which the levels are announced, and the list must be full
    // before the object is activated below.
    for (const char* record : {"hub/Warehouse", "hub/Market"})
        manager->buildings.push_back(engine::Resources::Load<Quorvale::Hub::MenuBaseData>(record));
    buildings->SetActive(true);
}

void HubTown::PlaceOnMainMenu(engine::GameObject& main) {
    engine::Transform* setSail = main.transform()->Find("SetSail");
    // The menu's "SetSail" button must be placed before this call; without it no glow is made.
    if (!setSail) return;
    // Behind the button's label, over its face.
    GameObject* glow = ui::Box(kGlow, setSail, {0, 0}, {60, 110});
    // A new child comes last, in front of its siblings; index 0 moves it behind them, while the
    // parent's own image is still drawn beneath it.
    glow->transform()->SetSiblingIndex(0);
    glow->SetActive(false);
    engine::Image* shine = glow->AddComponent<engine::Image>();
    shine->SetColor({1.0f, 0.95f, 0.8f, 0.35f});
    // Neither the image nor the group takes raycasts, so a press on the glow still reaches the
    // button under it.
    shine->SetRaycastTarget(false);
    glow->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    glow->AddComponent<SetSailButtonGlow>();
    glow->SetActive(true);
}

void HubTown::PlaceCommander(engine::GameObject& menu) {
    GameObject* root = ui::Box(kCommander, menu.transform(), {-660, -240}, {400, 250});
    // Kept inactive because CurrentCommanderPanel calls Show as soon as it is enabled, and Show
    // needs the panel, its texts and the lines to be in place.
    root->SetActive(false);
    root->AddComponent<engine::Image>()->SetColor({0.1f, 0.13f, 0.18f, 0.92f});
    auto* panel = root->AddComponent<CommanderBase>();
    // White is a neutral tint, so the portrait keeps its own colours.
    panel->Avatar = ui::Panel("CommanderPanelAvatar", root->transform(), {-140, 60}, {90, 90},
                              {1.0f, 1.0f, 1.0f, 1.0f});
    panel->Avatar->SetRaycastTarget(false);
    panel->Name = ui::Label("CommanderPanelName", root->transform(), {50, 85}, {270, 44}, 26);
    panel->Rank = ui::Label("CommanderPanelRank", root->transform(), {50, 40}, {270, 36}, 22);
    GameObject* lines = ui::Box("CommanderLines", root->transform(), {0, -60}, {380, 120});
    const struct {
        UpgradeSlotType slot;
        const char* name;
        const char* label;
    } rows[] = {{UpgradeSlotType::Hull, "CommanderLineHull", "HULL"},
                {UpgradeSlotType::Damage, "CommanderLineDamage", "DAMAGE"},
                {UpgradeSlotType::Speed, "CommanderLineSpeed", "SPEED"},
                {UpgradeSlotType::Crew, "CommanderLineCrew", "CREW"},
                {UpgradeSlotType::Cargo, "CommanderLineCargo", "CARGO"},
                {UpgradeSlotType::Reload, "CommanderLineReload", "RELOAD"}};
    // Fills two columns from left to right, a new row every second entry through the integer
    // division. Entry 3 (Crew) gets x = 95 and y = 40 - 40 * 1 = 0; entry 4 (Cargo) starts the
    // last row at x = -95, y = -40.
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const float x = i % 2 == 0 ? -95.0f : 95.0f;
        const float y = 40.0f - 40.0f * static_cast<float>(i / 2);
        GameObject* line = ui::Box(rows[i].name, lines->transform(), {x, y}, {180, 36});
        ui::Label("Name", line->transform(), {-35, 0}, {110, 36}, 20, rows[i].label);
        // Ties the slot to its value text and to the whole line, so a line can be hidden together
        // with its caption. The caption is fixed and is not stored.
        panel->CommandersText.push_back(
            {rows[i].slot, ui::Label("Value", line->transform(), {60, 0}, {60, 36}, 22), line});
    }
    auto* follow = root->AddComponent<CurrentCommanderPanel>();
    follow->panel = panel;
    follow->lines = lines;
    // Enables the follower, which subscribes to the account and fills the panel for the first
    // time.
    root->SetActive(true);
}

}  // namespace content
