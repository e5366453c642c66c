// The shipyard's ship page (see ShipyardPanels.h).
#include "content/scenes/ShipyardPanels.h"

#include <string>
#include <vector>

#include "content/prefabs/UI/UiParts.h"
#include "content/scenes/HubUpgrade.h"
#include "content/scenes/ShipyardShops.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/hub/IMenuData.h"
#include "game/hub/pages/CommanderUI.h"
#include "game/hub/pages/CrewPage.h"
#include "game/hub/pages/FirstMateBanner.h"
#include "game/hub/pages/QuartermasterPage.h"
#include "game/hub/shipyard/GarageMenu.h"
#include "game/hub/shipyard/ShipPanels.h"
#include "game/hub/shipyard/ShipStatsUI.h"
#include "game/hub/shipyard/UpgradeItemUI.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/presentation/widgets/UIToggleGroup.h"
#include "game/quests/DialogueData.h"

namespace content {
namespace {

using engine::GameObject;
using Quorvale::UI::UIButton;

// Builds three pages of the shipyard menu in code and ties them to their tabs. Place is the entry
// point: it creates the pages switched off, hands their widgets to the game components that drive
// them, and adds the tab listeners last. The helpers above it each build one block, and several
// switch the block's root off, fill in the component's fields and switch it on again. Commander
// cards are not built with the page but registered as a template, which the crew page looks up by
// key. The pages share one spot on screen, so the listeners carry copies of the page references
// and close the others before opening one.
constexpr engine::Vector2 kPageAt{-370, 145};  // where the shops' pages open
constexpr engine::Vector2 kPageSize{620, 470};
const engine::Color kRowColour{0.14f, 0.16f, 0.2f, 1.0f};
const engine::Color kTrack{0.08f, 0.08f, 0.08f, 1.0f};
const engine::Color kBuy{0.6f, 0.45f, 0.1f, 1.0f};

// Makes a horizontal fill that a component can drive by its fill amount; no amount is set here. It
// is taken out of raycasts so that it does not catch presses meant for the row or slider it lies
// on.
engine::Image* Bar(const char* name, engine::Transform* parent, engine::Vector2 at,
                   engine::Vector2 size, engine::Color colour) {
    engine::Image* bar = ui::Panel(name, parent, at, size, colour);
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar->SetRaycastTarget(false);
    return bar;
}

// Gives the enumerator's own name, or an empty string when the value has none. StatRows uses the
// result both in object names and as the visible label, so renaming an enumerator turns
// "StatRow_Hull" into something else and changes the text on screen.
std::string Name(UpgradeSlotType slot) {
    const auto name = engine::EnumName(slot);
    return name ? std::string(*name) : std::string();
}

// Assembles the rename panel with its root off and switches it on as the last step, so the
// component is not activated with half of its references missing. Keep new field assignments
// before that final SetActive.
void NamePanel(GameObject& page, Quorvale::Garage::GarageMenu* garage) {
    GameObject* root = ui::Box("CurrentShip", page.transform(), {0, 150}, {600, 56});
    root->SetActive(false);
    auto* panel = root->AddComponent<Quorvale::Hub::CurrentShipUI>();
    panel->GarageMenu = garage;
    panel->Flag =
        ui::Panel("ShipFlag", root->transform(), {-270, 0}, {56, 40}, engine::Color::White());
    panel->Flag->SetRaycastTarget(false);
    engine::Image* face =
        ui::Panel("ShipNameField", root->transform(), {-60, 0}, {330, 52}, kTrack);
    auto* field = face->gameObject()->AddComponent<engine::InputField>();
    engine::Text* typed = ui::TextBox("Text", face->transform(), {0, 0}, {320, 52}, 30);
    typed->SetAlignment(engine::TextAnchor::MiddleCenter);
    typed->SetRaycastTarget(false);
    field->SetTextComponent(typed);
    // The field's text is a child of the face and ignores raycasts, so a press on the typed name
    // lands on the face, where the InputField sits.
    panel->NameInputField = field;
    panel->EditIcon = ui::LabelledButton("EditName", root->transform(), {170, 0}, {100, 52}, "EDIT",
                                         {0.3f, 0.3f, 0.35f, 1.0f}, 26);
    panel->ConfirmBtn =
        ui::LabelledButton("ConfirmName", root->transform(), {255, 0}, {80, 52}, "", kBuy, 24);
    root->SetActive(true);
}

// Creates one row object per stat that carries three cooperating components: a toggle button, the
// stat bar and the upgrade item. The returned references are the same rows, in the same order,
// that were bound to the toggle group.
std::vector<engine::Ref<Quorvale::Garage::UpgradeItemUI>> StatRows(
    GameObject& page, Quorvale::Garage::GarageMenu* garage) {
    GameObject* list = ui::Box("StatRows", page.transform(), {0, -15}, {600, 280});
    list->SetActive(false);
    auto* group = list->AddComponent<Quorvale::UI::UIToggleGroup>();
    // Index 0 is the Hull row, so -1 means that no row is chosen at the start.
    group->selectedIndex = -1;
    group->AllowSwitchOff = true;
    std::vector<engine::Ref<Quorvale::Garage::UpgradeItemUI>> rows;
    // This order decides a row's height on the page, its place in UIButtons, its ToggleGroupIndex
    // and its place in rows. Those four have to agree, so reorder stats here and nowhere else. A
    // further stat also needs a higher loop bound and tighter spacing.
    const UpgradeSlotType slots[] = {UpgradeSlotType::Hull,  UpgradeSlotType::Damage,
                                     UpgradeSlotType::Speed, UpgradeSlotType::Crew,
                                     UpgradeSlotType::Cargo, UpgradeSlotType::Reload};
    for (int i = 0; i < 6; ++i) {
        const UpgradeSlotType slot = slots[i];
        const std::string name = Name(slot);
        // Rows step down by 46 and are 42 high, which leaves a gap of 4. Row 0 is centred at 115
        // and row 5 at 115 - 230 = -115, so the block reaches from 136 to -136 and just fits the
        // list's height of 280.
        engine::Image* face =
            ui::Panel(("StatRow_" + name).c_str(), list->transform(),
                      {0, 115.0f - 46.0f * static_cast<float>(i)}, {600, 42}, kRowColour);
        GameObject* row = face->gameObject();
        auto* toggle = row->AddComponent<UIButton>();
        toggle->rect = row->GetComponent<engine::RectTransform>();
        // Pushed once per pass, so the button's position in the group equals i, the value stored
        // in ToggleGroupIndex below.
        group->UIButtons.emplace_back(toggle);
        ui::Label("Stat", row->transform(), {-240, 0}, {110, 40}, 22, name.c_str());

        auto* bar = row->AddComponent<Quorvale::Garage::ShipStatsUI>();
        bar->SlotType = slot;
        bar->GarageMenu = garage;
        ui::Panel(("StatBar_" + name).c_str(), row->transform(), {-95, 0}, {160, 14}, kTrack)
            ->SetRaycastTarget(false);
        // Preview and Current have the same place and size. Preview is created first, so Current
        // is drawn over it and only the part of the preview beyond the current level stays
        // visible. Swapping the two would tint the whole bar.
        bar->LevelSliderUpgrade =
            Bar("Preview", row->transform(), {-95, 0}, {160, 14}, {0.9f, 0.75f, 0.3f, 0.6f});
        bar->LevelSliderCurrent =
            Bar("Current", row->transform(), {-95, 0}, {160, 14}, {0.3f, 0.7f, 0.3f, 1.0f});
        bar->BarValue =
            ui::Label(("StatValue_" + name).c_str(), row->transform(), {35, 0}, {100, 40}, 20);

        auto* upgrade = row->AddComponent<Quorvale::Garage::UpgradeItemUI>();
        upgrade->SlotType = slot;
        upgrade->GarageMenu = garage;
        upgrade->UIToggleGroup = group;
        upgrade->ToggleGroupIndex = i;
        // The upgrade item refers to the bar on its own row; both were given the same slot and
        // garage, so the two always speak of the same stat.
        upgrade->ShipStatsUI = bar;
        for (int step = 0; step < 4; ++step) {
            // Level marks are 18 wide and 24 apart, at x 100, 124, 148 and 172, with a gap of 6
            // between them.
            const float x = 100.0f + 24.0f * static_cast<float>(step);
            // The starting colour is read from the component itself, so the upgrade item has to
            // exist before its marks are made.
            engine::Image* level =
                ui::Panel("Level", row->transform(), {x, 0}, {18, 30}, upgrade->UnlockedColor);
            level->SetRaycastTarget(false);
            upgrade->UpgradeBarImages.emplace_back(level);
            // UpgradeText runs parallel to UpgradeBarImages: entry n of one is the "+" lying on
            // mark n of the other. Add to both or to neither.
            upgrade->UpgradeText.emplace_back(
                ui::Label("Next", level->transform(), {0, 0}, {18, 30}, 16, "+"));
        }
        UIButton* buy = ui::LabelledButton(("Upgrade_" + name).c_str(), row->transform(), {240, 0},
                                           {120, 38}, "", kBuy, 22);
        upgrade->UpradeButton = buy;
        upgrade->GoldIcon =
            ui::Panel("Gold", buy->transform(), {-50, 0}, {14, 14}, {0.95f, 0.8f, 0.2f, 1.0f})
                ->gameObject();
        rows.emplace_back(upgrade);
    }
    // Binding waits until the loop has filled both the group's buttons and rows, and happens
    // before the list is switched on.
    Quorvale::Garage::UpgradeItemUI::BindGroup(*group, rows);
    list->SetActive(true);
    return rows;
}

// Puts the health bar, the price and the repair button under one root. The CanvasGroup sits on
// that same root, so fading or disabling it affects the whole panel at once.
void RepairPanel(GameObject& page) {
    GameObject* root = ui::Box("Repair", page.transform(), {0, -175}, {600, 46});
    root->SetActive(false);
    auto* panel = root->AddComponent<Quorvale::Hub::ShipHealthUI>();
    panel->Group = root->AddComponent<engine::CanvasGroup>();
    ui::Label("Hull", root->transform(), {-240, 0}, {110, 40}, 22, "HULL");
    ui::Panel("HealthTrack", root->transform(), {-95, 0}, {160, 18}, kTrack)
        ->SetRaycastTarget(false);
    panel->shipHealthBar =
        Bar("HealthBar", root->transform(), {-95, 0}, {160, 18}, {0.7f, 0.25f, 0.2f, 1.0f});
    panel->shipRepairCostText = ui::Label("RepairCost", root->transform(), {60, 0}, {120, 40}, 24);
    UIButton* repair = ui::LabelledButton("RepairShip", root->transform(), {220, 0}, {160, 42},
                                          "REPAIR", kBuy, 24);
    panel->repairShipButton = repair;
    // Hands over the button's own transform as a position, so GoldLocation follows the button if
    // the layout moves it.
    panel->GoldLocation = repair->transform();
    root->SetActive(true);
}

// One commander's card: name, rank, perks, the selected mark and its three offers.
const engine::RegisterTemplate kCommanderCard(ShipyardPanels::kCommanderCard, [](GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({190, 200});
    root.AddComponent<engine::Image>()->SetColor(kRowColour);
    // The card is left inactive at the end of this builder, unlike the panels in this file that
    // are switched on again once they are wired.
    root.SetActive(false);
    auto* card = root.AddComponent<Quorvale::Hub::CommanderUI>();
    // Covers the whole card, so it is created before the labels and buttons to lie behind them.
    card->Selected = ui::Panel("CommanderSelected", root.transform(), {0, 0}, {190, 200},
                               {0.3f, 0.6f, 0.3f, 0.35f});
    card->Selected->SetRaycastTarget(false);
    card->Name = ui::Label("CommanderName", root.transform(), {0, 75}, {180, 40}, 20);
    card->Rank = ui::Label("CommanderRank", root.transform(), {0, 42}, {180, 30}, 20);
    // Perks takes a list; this card supplies a single label for it.
    card->Perks = {ui::Label("CommanderPerks", root.transform(), {0, -8}, {180, 70}, 16)};
    // The buy, select and tier buttons have exactly the same place and size, so only one of them
    // may be active at a time. Move or resize all three together.
    card->HardCurrencyButton =
        ui::LabelledButton("BuyCommander", root.transform(), {0, -72}, {170, 44}, "", kBuy, 22);
    card->SelectButton = ui::LabelledButton("SelectCommander", root.transform(), {0, -72},
                                            {170, 44}, "SELECT", {0.2f, 0.45f, 0.25f, 1.0f}, 22);
    card->LevelRequiredButton = ui::LabelledButton("CommanderTier", root.transform(), {0, -72},
                                                   {170, 44}, "", {0.45f, 0.15f, 0.1f, 1.0f}, 22);
});

// Builds the tavern page from three blocks: the first mate banner, the crew slider and the grid of
// commander cards. It returns the page switched off, and the tab listener in Place opens it.
GameObject* CrewPageObject(GameObject& menu) {
    GameObject* page = ui::Box("CrewPage", menu.transform(), kPageAt, kPageSize);
    page->SetActive(false);
    page->AddComponent<engine::Image>()->SetColor({0.07f, 0.1f, 0.15f, 0.95f});
    ui::Label("Caption", page->transform(), {0, 205}, {600, 50}, 36, "TAVERN");
    // The equipped first mate, beside the caption.
    GameObject* bannerRoot = ui::Box("FirstMateBanner", page->transform(), {210, 205}, {180, 44});
    bannerRoot->SetActive(false);
    auto* banner = bannerRoot->AddComponent<Quorvale::Hub::FirstMateBanner>();
    banner->FirstMate = ui::Panel("FirstMateIcon", bannerRoot->transform(), {-70, 0}, {40, 40},
                                  engine::Color::White());
    banner->FirstMate->SetRaycastTarget(false);
    banner->FirstMateName =
        ui::Label("FirstMateName", bannerRoot->transform(), {20, 0}, {130, 40}, 18);
    bannerRoot->SetActive(true);

    // This block and the card grid below are wired without switching their own roots off, because
    // the page above them stays inactive during the whole build.
    GameObject* crewRoot = ui::Box("Crew", page->transform(), {0, 120}, {600, 110});
    auto* crew = crewRoot->AddComponent<Quorvale::Hub::CrewPage>();
    crew->CrewAmmountText =
        ui::Label("CrewAmount", crewRoot->transform(), {-200, 30}, {200, 40}, 26);
    crew->RewardBonusText = ui::Label("CrewBonus", crewRoot->transform(), {80, 30}, {340, 40}, 20);
    ui::Panel("CrewTrack", crewRoot->transform(), {-60, -20}, {420, 24}, kTrack)
        ->SetRaycastTarget(false);
    crew->CurrentFill =
        Bar("CrewAboard", crewRoot->transform(), {-60, -20}, {420, 24}, {0.3f, 0.5f, 0.7f, 1.0f});
    engine::GameObject* sliderRoot =
        ui::Box("CrewSlider", crewRoot->transform(), {-60, -20}, {420, 40});
    // The image is fully transparent but still takes raycasts, which gives the slider an area to
    // be pressed. At 40 high it is easier to hit than the visible track, which is 24 high.
    sliderRoot->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    // No fill or handle is assigned to the slider here; the visible bar beneath it is the separate
    // CurrentFill image.
    crew->CrewAmmountSlider = sliderRoot->AddComponent<engine::Slider>();
    crew->RecruitAmmountText =
        ui::Label("RecruitAmount", crewRoot->transform(), {230, 25}, {140, 30}, 20);
    crew->RecruitButton =
        ui::LabelledButton("Recruit", crewRoot->transform(), {230, -20}, {140, 44}, "", kBuy, 24);

    GameObject* cards = ui::Box("Commanders", page->transform(), {0, -100}, {600, 220});
    auto* grid = cards->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({190, 200});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    // Three cards take 3 * 190 + 2 * 10 = 590 of the 600 width. A fourth would wrap to a second
    // row, and the box, 220 high, has room for just one row of 200.
    grid->SetConstraintCount(3);
    auto* mates = cards->AddComponent<Quorvale::Hub::FirstMatesPage>();
    mates->Content = cards->transform();
    // The key must match the one the card template is registered under above. Content is the
    // grid's own transform, so cards parented to it are laid out by the grid.
    mates->FirstMatesTemplate = engine::Templates::Find(ShipyardPanels::kCommanderCard);
    return page;
}

// The quartermaster's page: Hale and Wren, the chosen one large and in front.
GameObject* QuartermasterPageObject(GameObject& menu) {
    GameObject* root = ui::Box("QuartermasterPage", menu.transform(), kPageAt, kPageSize);
    root->SetActive(false);
    root->AddComponent<engine::Image>()->SetColor({0.07f, 0.1f, 0.15f, 0.95f});
    ui::Label("Caption", root->transform(), {0, 205}, {600, 50}, 36, "QUARTERMASTER");
    auto* page = root->AddComponent<Quorvale::Hub::QuartermasterPage>();
    // 170 is the size the portraits are built with and 230 the enlarged one. With centres at -150
    // and 150, even two portraits of 230 would leave 70 between them.
    page->Scale = {170.0f, 230.0f};
    const char* names[][3] = {{"PortraitMale", "HALE", "dialogue/QuartermasterHale"},
                              {"PortraitFemale", "WREN", "dialogue/QuartermasterWren"}};
    for (int i = 0; i < 2; ++i) {
        UIButton* portrait = ui::LabelledButton(
            names[i][0], root->transform(), {i == 0 ? -150.0f : 150.0f, -10}, {170, 170},
            names[i][1],
            i == 0 ? engine::Color{0.3f, 0.35f, 0.5f, 1} : engine::Color{0.5f, 0.3f, 0.4f, 1}, 30);
        auto* rect = portrait->gameObject()->GetComponent<engine::RectTransform>();
        // Both dialogues are loaded while the menu is being built, not when a portrait is pressed.
        auto line = engine::Resources::Load<DialogueData>(names[i][2]);
        if (i == 0) {
            page->MaleButton = portrait;
            page->MaleRect = rect;
            page->MaleDialogue = line;
        } else {
            page->FemaleButton = portrait;
            page->FemaleRect = rect;
            page->FemaleDialogue = line;
        }
    }
    return root;
}

}  // namespace

// Call this after ShipyardShops::Place on the same menu. The shop pages and tabs are looked up by
// name, and a name that is not found is skipped silently, so in the reverse order the two sets of
// pages would open on top of each other. A null garage is accepted here and leaves out the upgrade
// overlay.
void ShipyardPanels::Place(GameObject& menu, Quorvale::Garage::GarageMenu* garage,
                           const std::shared_ptr<Quorvale::Hub::MenuBaseData>& building) {
    GameObject* page = ui::Box("ShipPage", menu.transform(), kPageAt, kPageSize);
    page->SetActive(false);
    page->AddComponent<engine::Image>()->SetColor({0.07f, 0.1f, 0.15f, 0.95f});
    ui::Label("Caption", page->transform(), {0, 205}, {600, 50}, 36, "YOUR SHIP");
    NamePanel(*page, garage);
    StatRows(*page, garage);
    RepairPanel(*page);
    GameObject* bonusRoot = ui::Box("LowLevelBonus", page->transform(), {0, -215}, {600, 34});
    bonusRoot->SetActive(false);
    auto* bonus = bonusRoot->AddComponent<Quorvale::Hub::LowLevelBonusDisplay>();
    bonus->BonusText = ui::Label("Text", bonusRoot->transform(), {0, 0}, {600, 34}, 22);
    bonusRoot->SetActive(true);

    GameObject* crew = CrewPageObject(menu);
    // The shipyard's own upgrade page, which the tier notices and the commanders' tiers open.
    if (garage)
        garage->HubMenuUpgrade =
            HubUpgradeScenes::PlaceOverlay(menu.transform(), "ShipyardUpgradeClose");

    // The tabs, at the top left beside the pages. All pages open in one place: each tab closes the
    // others' pages, and the shops' tabs close these.
    GameObject* quartermaster = QuartermasterPageObject(menu);
    // The first three entries must stay in the order of the tabs below, since a tab opens
    // pages[i]. The shop tabs' listeners also rely on these being the first three.
    std::vector<engine::Ref<GameObject>> pages{engine::Ref<GameObject>(page),
                                               engine::Ref<GameObject>(crew),
                                               engine::Ref<GameObject>(quartermaster)};
    // The last name is the close-up camera object, not a page. Listing it here means that opening
    // one of these three pages also ends a close-up that a shop page had started.
    for (const char* name : {"GunUpgradesPage", "SailUpgradesPage", "FlagsShopPage",
                             "SailsShopPage", "DressPage", ShipyardShops::kCustomiseCamera}) {
        if (engine::Transform* other = menu.transform()->Find(name))
            pages.emplace_back(other->gameObject());
    }
    const char* tabs[][2] = {
        {"ShipTab", "SHIP"}, {"CrewTab", "CREW"}, {"QuartermasterTab", "MATE"}};
    for (int i = 0; i < 3; ++i) {
        UIButton* tab = ui::LabelledButton(tabs[i][0], menu.transform(),
                                           {-830, 460.0f - 80.0f * static_cast<float>(i)},
                                           {220, 68}, tabs[i][1], {0.35f, 0.28f, 0.18f, 1}, 30);
        // The listener keeps its own copy of the references, as the local vector is gone once
        // Place returns. Each is tested on use, so a destroyed page is passed over.
        tab->onClick.AddListener(tab, [pages, i, building] {
            GameObject* p = pages[static_cast<std::size_t>(i)].Get();
            if (!p) return;
            // Read before the loop, because the loop closes this page as well. With the page open,
            // open becomes false and the press closes it; read after the loop it would always be
            // true and a second press could never close the page.
            const bool open = !p->activeSelf();
            for (const auto& other : pages) {
                if (GameObject* o = other.Get()) o->SetActive(false);
            }
            p->SetActive(open);
            // The tavern's pages price by the shipyard building's level.
            if (open) {
                // The data is handed over on each opening, after the page has been activated. The
                // argument true includes parts on inactive children.
                for (auto* part : p->GetComponentsInChildren<Quorvale::Hub::IMenuData>(true))
                    part->SetMenuData(building);
            }
        });
    }
    // This is the other direction: the shop tabs know only their own pages, so each gets a second
    // listener that closes the three pages built here.
    for (const char* name :
         {"GunUpgradesTab", "SailUpgradesTab", "FlagsShopTab", "SailsShopTab", "DressTab"}) {
        engine::Transform* other = menu.transform()->Find(name);
        auto* button = other ? other->GetComponent<UIButton>() : nullptr;
        if (!button) continue;
        // Only the first three pages are copied. With the shop pages included, this listener could
        // close the very page that the tab's own listener has just opened.
        button->onClick.AddListener(button, [mine = std::vector<engine::Ref<GameObject>>(
                                                 pages.begin(), pages.begin() + 3)] {
            for (const auto& p : mine) {
                if (GameObject* o = p.Get()) o->SetActive(false);
            }
        });
    }
}

}  // namespace content
