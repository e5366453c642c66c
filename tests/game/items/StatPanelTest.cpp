// The stat panels: the rows' abbreviated values, previews and comparison colours, the panel's
// reload and match-ship figures, and the inspector slot's tier and level.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/ShipDataObject.h"
#include "game/foundation/content/StatsModifierData.h"
#include "game/items/equipment/EquipmentStats.h"
#include "game/items/equipment/fitting/InspectorSlot.h"
#include "game/items/goods/ItemsProfile.h"

namespace stat_panel_test {
namespace {

using Quorvale::Equipment::EquipmentData;
using Quorvale::Equipment::EquipmentStats;
using Quorvale::Equipment::InspectorSlot;
using Quorvale::Equipment::ShopEquipmentStats;
using Quorvale::Equipment::Stat;

engine::Text* MakeText(const char* name, engine::Transform* parent) {
    return engine::GameObject::Create(name, parent)->AddComponent<engine::Text>();
}

// Fills one stat row. Value, preview and bar all hang under the container, so hiding that hides
// the row, while the preview has its own object and can be hidden alone.
void MakeRow(Stat& row, engine::Transform* parent) {
    engine::GameObject* container = engine::GameObject::Create("Row", parent);
    row.Container = container;
    row.MainText = MakeText("Value", container->transform());
    row.Preview = MakeText("Preview", container->transform());
    row.Slider =
        engine::GameObject::Create("Bar", container->transform())->AddComponent<engine::Image>();
}

// Works for any panel type that has these four rows. They are filled through pointers to the
// panel's own fields, before a test calls any of its setters.
template <class T>
T* MakePanel() {
    engine::GameObject* go = engine::GameObject::Create("Panel");
    auto* panel = go->AddComponent<T>();
    for (Stat* row : {&panel->Damage, &panel->Health, &panel->Reload, &panel->Speed})
        MakeRow(*row, go->transform());
    return panel;
}

// Exact comparison is enough because the expected colours are the same constants that the rows
// use, not calculated values.
bool SameColor(engine::Color a, engine::Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

class StatPanelTest : public ::testing::Test {
protected:
    engine::EngineTestHarness engine;
};

TEST_F(StatPanelTest, ValuesAreTruncatedAndAbbreviated) {
    auto* panel = MakePanel<EquipmentStats>();
    // Values below 10000 are written in full, from there in K, and from 10 million in M. Fractions
    // and remainders are cut, not rounded: 9999.9 stays 9999, 12345 gives 12K, and 9999999 is
    // still 9999K.
    const struct {
        float value;
        const char* text;
    } cases[] = {{12345, "12K"},    {9999, "9999"},    {9999.9f, "9999"},  {10000, "10K"},
                 {12000000, "12M"}, {10000000, "10M"}, {9999999, "9999K"}, {0, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        panel->Health.SetMainText(c.value, "");
        EXPECT_EQ(panel->Health.MainText->text(), c.text);
    }
    // The hub screen sets a reload of 2.5 by number: whole seconds only.
    panel->SetStats(100, 200, 30, 2.5f);
    EXPECT_EQ(panel->Reload.MainText->text(), "2s");
    // The changes apply to the stats set just before: 100 - 40 = 60 and 200 + 5 = 205.
    panel->SetStatsDelta(-40, 5, 0);
    EXPECT_EQ(panel->Damage.MainText->text(), "60");
    EXPECT_EQ(panel->Health.MainText->text(), "205");
}

TEST_F(StatPanelTest, PreviewsShowTheChangeInItsColourAndZeroHidesThem) {
    auto* panel = MakePanel<EquipmentStats>();
    Stat& row = panel->Damage;
    engine::GameObject* preview = row.Preview->gameObject();
    // The sign decides the colour, and flip swaps the two for a row where less is better. The text
    // itself does not depend on flip; it has a leading space and an explicit plus.
    const struct {
        float amount;
        bool flip;
        const char* text;
        engine::Color colour;
    } cases[] = {{-5, false, " -5", Stat::kRed},
                 {-5, true, " -5", Stat::kGreen},
                 {12, false, " +12", Stat::kGreen},
                 {12, true, " +12", Stat::kRed},
                 {1.5f, false, " +1.5", Stat::kGreen}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        row.SetPreviewText(c.amount, c.flip);
        EXPECT_TRUE(preview->activeSelf());
        EXPECT_EQ(row.Preview->text(), c.text);
        EXPECT_TRUE(SameColor(row.Preview->color(), c.colour));
    }
    // Hide and Show only hide and re-show it.
    panel->Hide();
    EXPECT_FALSE(preview->activeSelf());
    panel->Show();
    EXPECT_TRUE(preview->activeSelf());
    // A preview of 0 hides it, and a later Show does not bring the older one back.
    row.SetPreviewText(0, false);
    EXPECT_FALSE(preview->activeSelf());
    panel->Show();
    EXPECT_FALSE(preview->activeSelf());
    // The panel's preview and reset.
    panel->SetPreview(3, 0, -2);
    // The zero for health leaves that row's preview hidden while damage gets one, so each row
    // decides for itself.
    EXPECT_TRUE(panel->active);
    EXPECT_TRUE(panel->Damage.Preview->gameObject()->activeSelf());
    EXPECT_FALSE(panel->Health.Preview->gameObject()->activeSelf());
    // Clears the previews and the active flag together, so the flag tells whether a preview is on
    // show.
    panel->ResetPreview();
    EXPECT_FALSE(panel->active);
    EXPECT_FALSE(panel->Damage.Preview->gameObject()->activeSelf());
    EXPECT_FALSE(panel->Speed.Preview->gameObject()->activeSelf());
}

TEST_F(StatPanelTest, TheComparisonColourSaysWhichIsBetter) {
    // The verdict is about the first number: 10 against 5 is better, 5 against 10 worse, and a tie
    // is white.
    const struct {
        int a, b;
        engine::Color colour;
    } cases[] = {{10, 5, Stat::kBetter}, {5, 10, Stat::kWorse}, {7, 7, Stat::kWhite}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " vs " + std::to_string(c.b));
        EXPECT_TRUE(SameColor(Stat::GetColor(c.a, c.b), c.colour));
    }
}

TEST_F(StatPanelTest, TheMatchPanelWritesRoundedFiguresAndTheReloadPerBroadside) {
    auto* panel = MakePanel<EquipmentStats>();
    // The cooldown times 10 is rounded first, with halves going to the even number, then
    // multiplied by the cannons and divided by 10: 0.25 gives 2, and 2 x 8 / 10 = 1.6. For 0.35
    // the 3.5 goes to 4, which gives 4 with 10 cannons. The bar is 1 - cannons / 60 and stops at
    // 0, so 90 cannons show the same empty bar as 60.
    const struct {
        float cooldown;
        int cannons;
        const char* reload;
        float reloadBar;
    } cases[] = {{0.25f, 8, "1.6", 1.0f - 8.0f / 60.0f},  // 0.25 x 10 = 2.5 rounds to 2
                 {0.35f, 10, "4", 1.0f - 10.0f / 60.0f},
                 {0.5f, 60, "30", 0.0f},
                 {0.5f, 90, "45", 0.0f},
                 {0.5f, 0, "0", 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reload);
        // A local type whose using line makes SetCooldown callable from the test.
        struct Record : StatsModifierData {
            using StatsModifierData::SetCooldown;
        } record;
        record.SetCooldown(c.cooldown);
        NetworkEntityStatsMod factors;
        factors.Cannons = c.cannons;
        // Goes to the damage bar unchanged, independent of cooldown and cannons.
        factors.DPSMod = 0.4f;
        panel->SetStats(record, factors);
        EXPECT_EQ(panel->Reload.MainText->text(), c.reload);
        EXPECT_FLOAT_EQ(panel->Reload.Slider->fillAmount(), c.reloadBar);
        EXPECT_FLOAT_EQ(panel->Damage.Slider->fillAmount(), 0.4f);
    }
}

TEST_F(StatPanelTest, ABuyableShipShowsItsBroadsideWithThePlayersLevel) {
    auto profile = std::make_shared<MemoryItemsProfile>();
    // The static profile and the test share one object, so changing PlayerLevel in the loop is
    // seen by the next SetStats.
    ItemsProfile::Set(profile);
    auto* panel = MakePanel<EquipmentStats>();
    // Four cannons at 0.5 s each reload in 2 s. With twenty, the 7.5 s are cut to 7. At level 0
    // the damage is 1 a cannon, at level 50 it is 1.5, which gives 30 for twenty cannons.
    const struct {
        int cannons, level;
        const char *damage, *reload;
    } cases[] = {{4, 0, "4", "2"},      // 0.5 s a cannon up to 10 cannons
                 {20, 50, "30", "7"}};  // (5 + 0.25 x 10) / 20 = 0.375 s a cannon: 7.5 s
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cannons);
        struct Ship : ShipDataObject {
        } ship;
        ship.NetworkStats.Cannons = c.cannons;
        ship.NetworkStats.HealthMod = 0.7f;
        profile->PlayerLevel = c.level;
        panel->SetStats(ship);
        EXPECT_EQ(panel->Damage.MainText->text(), c.damage) << "damage of the broadside";
        EXPECT_EQ(panel->Reload.MainText->text(), c.reload);
        EXPECT_FLOAT_EQ(panel->Health.Slider->fillAmount(), 0.7f);
        EXPECT_FLOAT_EQ(panel->Reload.Slider->fillAmount(), 1.0f);
    }
    // Takes the profile out again, since the static would otherwise keep it for later tests. The
    // checks above do not leave the test early on failure, so this line is reached.
    ItemsProfile::Set(nullptr);
}

TEST_F(StatPanelTest, TheShopCardHidesItsThreeRows) {
    auto* panel = MakePanel<ShopEquipmentStats>();
    panel->SetStats(10, 20, 30, 1.0f);
    // The speed text is written even though its row is hidden.
    EXPECT_EQ(panel->Speed.MainText->text(), "30");
    EXPECT_FALSE(panel->Damage.Container->activeSelf());
    EXPECT_FALSE(panel->Speed.Container->activeSelf());
    // The reload row stays visible but empty: the reload of 1.0 passed in is not shown.
    EXPECT_TRUE(panel->Reload.Container->activeSelf());
    EXPECT_EQ(panel->Reload.MainText->text(), "") << "the reload row is not touched";
}

TEST_F(StatPanelTest, TheInspectorSlotShowsTheTierInRomanNumerals) {
    // Tiers 1 to 10 have numerals; 0 and numbers above 10 fall back to plain digits.
    const struct {
        int tier;
        const char* roman;
    } cases[] = {{0, "0"}, {1, "I"}, {4, "IV"}, {5, "V"}, {9, "IX"}, {10, "X"}, {11, "11"}};
    for (const auto& c : cases) EXPECT_EQ(InspectorSlot::Roman(c.tier), c.roman) << c.tier;

    engine::GameObject* go = engine::GameObject::Create("Inspector");
    // Kept inactive until texts and rows are wired, because enabling the slot is what first hides
    // the tier.
    go->SetActive(false);
    auto* slot = go->AddComponent<InspectorSlot>();
    slot->Tier = MakeText("Tier", go->transform());
    slot->Level = MakeText("Level", go->transform());
    MakeRow(slot->Damage, go->transform());
    MakeRow(slot->Speed, go->transform());
    go->SetActive(true);
    EXPECT_FALSE(slot->Tier->gameObject()->activeSelf()) << "nothing shown yet";
    auto cannon = std::make_shared<EquipmentData>();
    cannon->ID = "cannon";
    cannon->Type = EquipmentType::Cannon;
    cannon->Tier = 4;
    cannon->Level = 3;
    cannon->Damage = 20;
    slot->UpdateItem(cannon);
    EXPECT_TRUE(slot->Tier->gameObject()->activeSelf());
    // Checks just the ending, which leaves the label in front of the numeral free.
    EXPECT_TRUE(slot->Tier->text().ends_with(" IV"));
    EXPECT_EQ(slot->Level->text(), "LVL 3");
    // Points into the slot's own rows, so it must not be used after the slot is gone.
    EXPECT_EQ(slot->curStat, &slot->Damage);
    EXPECT_TRUE(slot->Damage.Container->activeSelf());
    // The figure is the item's stat at its level, 3, not its plain Damage of 20 written out.
    EXPECT_EQ(slot->Damage.MainText->text(), std::to_string(cannon->GetStats(3)));
    // A sail next: the cannon's row gives way to the speed row.
    auto sail = std::make_shared<EquipmentData>(*cannon);
    // The sail is a copy of the cannon with another type, so the type alone decides which row is
    // shown.
    sail->Type = EquipmentType::Sail;
    slot->UpdateItem(sail);
    EXPECT_FALSE(slot->Damage.Container->activeSelf());
    EXPECT_TRUE(slot->Speed.Container->activeSelf());
    // A null item clears the slot: tier and current row are hidden, as before the first item.
    slot->UpdateItem(nullptr);
    EXPECT_FALSE(slot->Tier->gameObject()->activeSelf());
    EXPECT_FALSE(slot->Speed.Container->activeSelf());
}

}  // namespace
}  // namespace stat_panel_test
