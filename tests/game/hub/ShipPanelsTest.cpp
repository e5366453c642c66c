// The shipyard's stat upgrade rows and the ship panels: the row's bars and price, buying a
// level up to the top, the repair price, renaming and the low-level bonus line.
#include <cmath>
#include <memory>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/economy/core/RewardManager.h"
#include "game/hub/menus/HubTexts.h"
#include "game/hub/shipyard/ShipPanels.h"
#include "game/hub/shipyard/ShipStatsUI.h"
#include "game/hub/shipyard/UpgradeItemUI.h"
#include "game/presentation/widgets/UIToggleGroup.h"
#include "game/profile/account/PlayerData.h"
#include "tests/game/hub/LocalVideo.h"
#include "tests/game/hub/ShipyardFixture.h"

namespace shipyard_test::ship_panels_test {
namespace {

using Quorvale::Garage::ShipStatsUI;
using Quorvale::Garage::UpgradeItemUI;
using Quorvale::Hub::CurrentShipUI;
using Quorvale::Hub::ShipHealthUI;
using Quorvale::UI::UIButton;

// Sets up a shipyard whose prices and hull ranges are fixed here, so the tests can work out the
// expected amounts by hand.
class ShipPanelsTest : public ShipyardTest {
protected:
    void SetUp() override {
        // The base comes first because the database and the ships changed below are its members.
        ShipyardTest::SetUp();
        db->GlobalStats->CombinedPurchaseCost = 100;
        // One value per hull level from 0 to 4, read by the present level: at level 2 the price
        // uses 2.0.
        db->GlobalStats->GlobalUpgradeValues = {1.0f, 1.5f, 2.0f, 3.0f, 4.0f};
        // The 100 is the hull's balance value. The bars show a stat as its share of this number.
        db->GlobalStats->ShipStats = {{UpgradeSlotType::Hull, 100.0f, 0.0f}};
        cutter->UpgradeCost = 1.5f;
        cutter->ShipMaxUpgrade.push_back({UpgradeSlotType::Hull, 0.2f, 0.6f});
        // The current ship is chosen before the shipyard is made, so the garage finds the Cutter
        // as the current one when it starts.
        Account::Instance()->CurrentShipId.SetProperty("Cutter");
        garage = MakeShipyard();
        garage->ShipyardData = std::make_shared<Quorvale::Hub::ShipyardTab>();
    }

    // A hull row with four bars and texts, selected in its group, previewing into a bar.
    UpgradeItemUI* MakeRow() {
        engine::GameObject* go = engine::GameObject::Create("HullRow");
        // The row stays inactive until its bars, button, preview and group are set. Activating it
        // at the end lets it draw itself from complete references.
        go->SetActive(false);
        auto* row = go->AddComponent<UpgradeItemUI>();
        for (int i = 0; i < 4; ++i) {
            row->UpgradeBarImages.emplace_back(
                engine::GameObject::Create("Bar", go->transform())->AddComponent<engine::Image>());
            row->UpgradeText.emplace_back(
                engine::GameObject::Create("Text", go->transform())->AddComponent<engine::Text>());
        }
        row->UpradeButton =
            engine::GameObject::Create("Buy", go->transform())->AddComponent<UIButton>();
        row->UpradeButton->SetTextComponent(
            row->UpradeButton->gameObject()->AddComponent<engine::Text>());
        row->GarageMenu = garage;
        auto* bar =
            engine::GameObject::Create("HullBar", go->transform())->AddComponent<ShipStatsUI>();
        bar->GarageMenu = garage;
        bar->LevelSliderUpgrade =
            engine::GameObject::Create("Preview", bar->transform())->AddComponent<engine::Image>();
        row->ShipStatsUI = bar;
        group = go->AddComponent<Quorvale::UI::UIToggleGroup>();
        // Index 0 makes this row the selected one, which is the state in which it previews the
        // next level.
        group->selectedIndex = 0;
        row->UIToggleGroup = group;
        go->SetActive(true);
        return row;
    }
    // Hands out the Cutter's own record, so a test that writes Level changes the ship directly,
    // without payment and without telling the panels.
    std::shared_ptr<UpgradeSlotInfo> Hull() {
        return cutter->GetShipStats()->GetUpgrade(UpgradeSlotType::Hull);
    }

    GarageMenu* garage = nullptr;
    Quorvale::UI::UIToggleGroup* group = nullptr;
};

TEST_F(ShipPanelsTest, ASelectedRowShowsItsLevelAndPreviewsTheNext) {
    // The level is set before the row exists, because the row shows what it finds when it is
    // activated.
    Hull()->Level = 2;
    UpgradeItemUI* row = MakeRow();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // At level 2, bars 0 and 1 are owned and bar 2 stands for the next level, in the locked
        // colour. Bar 3 stays hidden, and only the next level has its text shown.
        EXPECT_EQ(row->UpgradeBarImages[i]->gameObject()->activeSelf(), i <= 2);
        EXPECT_EQ(row->UpgradeText[i]->gameObject()->activeSelf(), i == 2);
    }
    EXPECT_EQ(row->UpgradeBarImages[2]->color(), row->LockedColor);
    EXPECT_EQ(row->UpgradeBarImages[1]->color(), row->UnlockedColor);
    // 1.5 x 100 x 2 (the table at level 2) x 1 x 3.
    EXPECT_EQ(row->GetUpgradePrice(), 900);
    EXPECT_EQ(row->UpradeButton->Text()->text(), "900");
    // The preview fills towards level 3's share of the balance value.
    engine.StepSeconds(1.5f);
    const PlayerShipData::ShipUpgrade range = cutter->GetShipStats(UpgradeSlotType::Hull);
    // Each level is a quarter of the way to the top, so level 3 of 4 is asked for as 0.75.
    const float three = RewardManager::GetShipUpgrade(
        &range, db->GlobalStats->GetShipStats(UpgradeSlotType::Hull), 0.75f);
    // Guards the comparison below, which would also hold if the preview and the expected value
    // were both 0.
    EXPECT_GT(three, 0.0f);
    EXPECT_NEAR(row->ShipStatsUI->LevelSliderUpgrade->fillAmount(), three / 100.0f, 1e-3f);
}

TEST_F(ShipPanelsTest, BuyingALevelPaysTheExactPriceAndStopsAtTheTop) {
    Account* account = Account::Instance();
    Hull()->Level = 2;
    UpgradeItemUI* row = MakeRow();
    // Exactly the price of level 3, so the purchase has to accept an equal balance and leave 0.
    account->SetHardCurrency(900);
    row->OnClick();
    EXPECT_EQ(Hull()->Level, 3);
    EXPECT_EQ(account->HardCurrency(), 0);
    // More than enough gold from here on, so the third click can only be stopped by the top level
    // and not by the price.
    account->SetHardCurrency(100000);
    row->OnClick();
    ASSERT_EQ(Hull()->Level, 4);
    const int gold = account->HardCurrency();
    row->OnClick();
    EXPECT_EQ(Hull()->Level, 4) << "never past the top level";
    EXPECT_EQ(account->HardCurrency(), gold);
    EXPECT_EQ(row->UpradeButton->Text()->text(),
              Quorvale::Hub::HubTexts::Localised("Upgrade Menu/Full Label"));
    EXPECT_FALSE(row->UpradeButton->Interactable());
}

// The current ship's bar keeps to the current ship while the shipyard browses, follows an
// upgrade of it and moves with the choice of another ship.
TEST_F(ShipPanelsTest, TheCurrentShipsBarIgnoresTheShownShipAndFollowsTheCurrentOne) {
    // A straight curve from 0 to 1 keeps each level's share as it is, so the levels give values
    // that differ.
    db->GlobalStats->UpgradeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // The Brig's hull range differs from the Cutter's 0.2 to 0.6, so the bar's text tells which
    // ship it shows.
    brig->ShipMaxUpgrade.push_back({UpgradeSlotType::Hull, 0.5f, 1.0f});
    // Unlocked, so that the shipyard can make the Brig the current ship later in the test.
    brig->GetShipStats()->Unlocked = true;
    Account* account = Account::Instance();
    account->SetCurrentPlayerShipData(cutter.get());
    engine::GameObject* go = engine::GameObject::Create("CargoBar");
    go->SetActive(false);
    auto* bar = go->AddComponent<Quorvale::Garage::ShipStatsInventory>();
    bar->BarValue =
        engine::GameObject::Create("Value", go->transform())->AddComponent<engine::Text>();
    bar->LevelSliderCurrent =
        engine::GameObject::Create("Current", go->transform())->AddComponent<engine::Image>();
    go->SetActive(true);
    engine.Step();
    // Builds the expected "value / maximum" text, both numbers rounded to whole ones. A level
    // counts a quarter, so level 2 asks for a share of 0.5 and the maximum for 1.0.
    auto shown = [&](const std::shared_ptr<PlayerShipData>& ship, int level) {
        const PlayerShipData::ShipUpgrade range = ship->GetShipStats(UpgradeSlotType::Hull);
        const auto* row = db->GlobalStats->GetShipStats(UpgradeSlotType::Hull);
        return std::to_string(
                   std::lround(RewardManager::GetShipUpgrade(&range, row, 0.25f * level))) +
               " / " +
               std::to_string(std::lround(RewardManager::GetShipUpgrade(&range, row, 1.0f)));
    };
    // If both ships gave the same text, the checks below could not tell them apart, so the test
    // stops here.
    ASSERT_NE(shown(cutter, 0), shown(brig, 0));
    EXPECT_EQ(bar->BarValue->text(), shown(cutter, 0));

    // Showing an item only browses. The account event after it makes the bar refresh, and it still
    // has to come back with the Cutter.
    garage->ShowItem(1);
    ASSERT_EQ(garage->CurrentShipId(), "Brig");
    account->AccountChanged();
    EXPECT_EQ(bar->BarValue->text(), shown(cutter, 0)) << "the shown ship is not the current one";

    // A level bought for the current ship through its model shows at once.
    GaragePlayer* model = garage->GetItem("Cutter");
    ASSERT_NE(model, nullptr);
    Hull()->Level = 2;
    // Writing the level changes only the record; saving through the ship's model is what reaches
    // the bar.
    model->Save();
    EXPECT_EQ(bar->BarValue->text(), shown(cutter, 2));
    ASSERT_NE(shown(cutter, 2), shown(cutter, 0));

    // Selecting, unlike showing, changes the current ship, and the bar moves over to the Brig at
    // once.
    garage->SelectItem(1);
    ASSERT_EQ(account->CurrentShipId.HardSetProperty(), "Brig");
    EXPECT_EQ(bar->BarValue->text(), shown(brig, 0));
    // The old ship's model no longer moves the bar.
    Hull()->Level = 3;
    model->Save();
    EXPECT_EQ(bar->BarValue->text(), shown(brig, 0));
}

// Damage and level both count: half damage at level 10 costs 60, while a complete wreck at level 0
// costs only 20. A hull at 0.999 still costs 10, so a small scratch is not repaired for nothing.
TEST_F(ShipPanelsTest, TheGoldRepairPrice) {
    struct Case {
        float total;
        int level;
        int cost;
    };
    for (const Case& c : {Case{0.5f, 10, 60}, Case{0.999f, 10, 10}, Case{0.0f, 0, 20}}) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(ShipHealthUI::GoldRepairCost(c.total, 100.0f, 100.0f, c.level), c.cost);
    }
}

// A half-wrecked ship repaired for gems or a video: paid or watched, the hull is whole and the
// button rests; short of gems, closed early or without a video, nothing changes.
TEST_F(ShipPanelsTest, TheGemAndVideoRepairs) {
    using Quorvale::Hub::PayWith;
    // The label that stands in place of a price when the repair is paid with a video.
    const std::string watch = Quorvale::Hub::HubTexts::Localised("TreasureChest/WatchAd");
    struct Case {
        const char* name;
        PayWith pay;
        int gems;
        bool fill, reward;
        bool repaired;
        int gemsAfter;
        std::string costAfter;
    };
    // The price is 10 gems, so 10 are enough and 9 are not. The video cases begin with 3 gems and
    // must end with 3, whether the video pays out or not. After a repair the cost text is "0" for
    // gems and empty for a video.
    const Case cases[] = {
        {"ten gems pay for it", PayWith::Gems, 10, true, true, true, 0, "0"},
        {"nine gems do not", PayWith::Gems, 9, true, true, false, 9, "10"},
        {"a watched video", PayWith::Ad, 3, true, true, true, 3, ""},
        {"a video closed early", PayWith::Ad, 3, true, false, false, 3, watch},
        {"no video to show", PayWith::Ad, 3, false, true, false, 3, watch},
    };
    Account* account = Account::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew in each round because fill and reward are fixed when it is made. Its
        // destructor takes the ad handler and the network away again before the next case.
        hub_test::LocalVideo video(engine, c.fill, c.reward);
        account->SetIAPCurrency(c.gems);
        // The round before may have repaired the ship, so the damage is done again here, before
        // the panel reads it on activation.
        PlayerData::SetHealth(0.5f);
        ASSERT_LT(PlayerData::GetHealthSaveData()->GetTotal(), 1.0f);
        engine::GameObject* go = engine::GameObject::Create("Repair");
        go->SetActive(false);
        auto* panel = go->AddComponent<ShipHealthUI>();
        panel->PayWith = c.pay;
        panel->Group = go->AddComponent<engine::CanvasGroup>();
        panel->shipHealthBar =
            engine::GameObject::Create("Bar", go->transform())->AddComponent<engine::Image>();
        panel->shipRepairCostText =
            engine::GameObject::Create("Cost", go->transform())->AddComponent<engine::Text>();
        panel->repairShipButton =
            engine::GameObject::Create("Repair", go->transform())->AddComponent<UIButton>();
        go->SetActive(true);
        EXPECT_EQ(panel->shipRepairCostText->text(), c.pay == PayWith::Gems ? "10" : watch);
        EXPECT_EQ(panel->Group->alpha(), 1.0f);

        panel->RepairClicked();
        // Forty frames of 0.1 s give 4 s for the video, its answer and the filling of the bar. The
        // gem cases wait as long, since their bar fills over time too.
        video.Frames(40);
        EXPECT_EQ(PlayerData::GetHealthSaveData()->GetTotal() >= 1.0f, c.repaired);
        EXPECT_EQ(account->IAPCurrency(), c.gemsAfter);
        EXPECT_EQ(panel->shipRepairCostText->text(), c.costAfter);
        EXPECT_EQ(panel->Group->alpha(), c.repaired ? 0.5f : 1.0f);
        if (c.repaired) {
            EXPECT_FALSE(panel->repairShipButton->Interactable());
            EXPECT_NEAR(panel->shipHealthBar->fillAmount(), 1.0f, 1e-4f) << "filled on real time";
        }
        // Removed at once, while the video handler is still alive, so no panel of this round is
        // left to react in the next.
        engine::Object::DestroyImmediate(go);
    }
}

// Walks through three renames of one ship: a free one, one refused for lack of gems, and one paid
// with exactly 5.
TEST_F(ShipPanelsTest, TheFirstRenameIsFreeTheNextCostsGems) {
    engine::GameObject* go = engine::GameObject::Create("CurrentShip");
    go->SetActive(false);
    auto* panel = go->AddComponent<CurrentShipUI>();
    panel->GarageMenu = garage;
    panel->NameInputField =
        engine::GameObject::Create("Field", go->transform())->AddComponent<engine::InputField>();
    panel->ConfirmBtn =
        engine::GameObject::Create("Confirm", go->transform())->AddComponent<UIButton>();
    panel->ConfirmBtn->SetTextComponent(
        panel->ConfirmBtn->gameObject()->AddComponent<engine::Text>());
    go->SetActive(true);
    engine.Step();
    Account* account = Account::Instance();
    auto record = cutter->GetShipStats();
    // The field starts with the ship's own name, as no custom name has been stored yet.
    EXPECT_EQ(panel->NameInputField->text(), "Cutter");

    panel->NameInputField->SetText("<b>Sea</b> Wolf");
    panel->OnNameChanged(panel->NameInputField->text());
    ASSERT_TRUE(panel->ConfirmBtn->gameObject()->activeSelf());
    EXPECT_EQ(panel->ConfirmBtn->Text()->text(),
              Quorvale::Hub::HubTexts::Localised("General/Free"));
    panel->ConfirmNameChange();
    EXPECT_EQ(record->CustomName, "Sea Wolf") << "markup is not kept";

    // One gem short of the price. The refused rename keeps the old name, takes no gems and hides
    // the confirm button.
    account->SetIAPCurrency(4);
    panel->NameInputField->SetText("Storm");
    panel->OnNameChanged("Storm");
    EXPECT_EQ(panel->ConfirmBtn->Text()->text(), "5");
    panel->ConfirmNameChange();
    EXPECT_EQ(record->CustomName, "Sea Wolf") << "4 gems do not pay for it";
    EXPECT_FALSE(panel->ConfirmBtn->gameObject()->activeSelf());
    account->SetIAPCurrency(5);
    // The change is reported again because the refused attempt hid the button; the typed text in
    // the field is still the same.
    panel->OnNameChanged("Storm");
    panel->ConfirmNameChange();
    EXPECT_EQ(record->CustomName, "Storm");
    EXPECT_EQ(account->IAPCurrency(), 0);
}

// A tag goes but the text between tags stays, and an unclosed "<" drops everything after it, so
// "a<b" keeps "a". Tabs and line breaks vanish without leaving a space. The limit is 24
// characters, so the alphabet ends at X. The row of umlauts shows that characters are counted and
// not UTF-8 bytes, since 24 of them take 48 bytes. A name made only of markup comes out empty.
TEST(ShipNameTest, TypedNamesLoseMarkupAndKeepToTheLimit) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    for (const Case& c :
         {Case{"Sea Wolf", "Sea Wolf"}, Case{"<color=red>Red</color>", "Red"},
          Case{"  <size=200>Big", "Big"}, Case{"a<b", "a"}, Case{"Tab\tand\nline", "Tabandline"},
          Case{"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRSTUVWX"},
          Case{"ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ", "ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ"}, Case{"<>", ""}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(CurrentShipUI::CleanName(c.typed), c.kept);
    }
}

// The factor is shown as a percentage, so 1.5 reads 150%. A factor of 1 still gives a line, with
// 100%, while 0 gives an empty string and so no line to show.
TEST(LowLevelBonusTest, TheBonusLine) {
    EXPECT_EQ(Quorvale::Hub::LowLevelBonusDisplay::BonusLine(1.5f),
              "Grimjaw's Aid (150% Damage & Health)");
    EXPECT_EQ(Quorvale::Hub::LowLevelBonusDisplay::BonusLine(1.0f),
              "Grimjaw's Aid (100% Damage & Health)");
    EXPECT_EQ(Quorvale::Hub::LowLevelBonusDisplay::BonusLine(0.0f), "");
}

}  // namespace
}  // namespace shipyard_test::ship_panels_test
