// The tavern's pages: the crew slider and its recruits' price, and the commander cards' rank,
// perks and offers.
#include <memory>
#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/CommanderDataObject.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/pages/CommanderUI.h"
#include "game/hub/pages/CrewPage.h"
#include "tests/game/hub/ShipyardFixture.h"

namespace shipyard_test::tavern_pages_test {
namespace {

using Quorvale::Hub::BuildingProgress;
using Quorvale::Hub::CommanderUI;
using Quorvale::Hub::CrewPage;
using Quorvale::Hub::MenuBaseData;
using Quorvale::UI::UIButton;

// The Cutter carries 20 crew; a tavern of three levels, on its middle level (share 0.5).
class TavernPagesTest : public ShipyardTest {
protected:
    // The base SetUp has to come first: the lines below change fields of the cutter and db it
    // leaves behind. The tavern then goes one level up from its start, so that prices are met at a
    // share that is neither 0 nor 1.
    void SetUp() override {
        ShipyardTest::SetUp();
        cutter->ShipMaxUpgrade.front().Min = 20.0f;  // the crew capacity
        db->GlobalStats->CrewPrice = {20.0f, 50.0f};
        db->GlobalStats->CommanderPrice = 1000;
        db->GlobalStats->SailsUpgradeStrength = 100.0f;
        Account::Instance()->CurrentShipId.SetProperty("Cutter");
        MakeShipyard();
        tavern = std::make_shared<MenuBaseData>();
        tavern->_SaveId = "TestTavern";
        tavern->BuildTimeInSeconds = {0, 0};
        for (int i = 0; i < 3; ++i)
            tavern->ShopUpgrades.push_back(std::make_shared<Quorvale::Hub::ShopUpgrade>());
        // One upgrade takes the tavern from level 0 to level 1 of 0 to 2, hence the share 1 / 2 =
        // 0.5.
        BuildingProgress::Of(tavern).UpgradeShop();
    }
    void TearDown() override { ShipyardTest::TearDown(); }

    // Puts a T on a new child of parent and hands back a plain pointer to it, which the caller
    // does not delete.
    template <class T>
    static T* Part(engine::GameObject* parent, const char* name) {
        return engine::GameObject::Create(name, parent->transform())->AddComponent<T>();
    }

    std::shared_ptr<MenuBaseData> tavern;
};

TEST_F(TavernPagesTest, TheCrewSliderStartsAtTheCrewAboardAndPricesTheRecruits) {
    // The 140 below rests on this share, so the test stops here if it is off.
    ASSERT_EQ(BuildingProgress::Of(tavern).GetLevel01(), 0.5f);
    cutter->GetShipStats()->CurrentCrew = 12;
    engine::GameObject* go = engine::GameObject::Create("Crew");
    // Inactive while its fields are filled, so that the page first becomes active with its slider,
    // text and button in place.
    go->SetActive(false);
    auto* page = go->AddComponent<CrewPage>();
    page->CrewAmmountSlider = Part<engine::Slider>(go, "Slider");
    page->CrewAmmountText = Part<engine::Text>(go, "Amount");
    page->RecruitButton = Part<UIButton>(go, "Recruit");
    page->RecruitButton->SetTextComponent(
        page->RecruitButton->gameObject()->AddComponent<engine::Text>());
    go->SetActive(true);
    page->SetMenuData(tavern);
    EXPECT_FLOAT_EQ(page->CrewAmmountSlider->value(), 0.6f);
    EXPECT_FALSE(page->RecruitButton->Interactable()) << "no recruits, no price";
    // 0.3 would be 6 of 20, fewer than the 12 aboard, so the slider goes back to 12 / 20 = 0.6.
    page->CrewAmmountSlider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(page->CrewAmmountSlider->value(), 0.6f) << "not below the crew aboard";
    // 0.8 x 20 = 16 crew; less the 12 aboard that makes 4 recruits, and 4 x 35 = 140.
    page->CrewAmmountSlider->SetValue(0.8f);
    EXPECT_EQ(page->CrewAmmountText->text(), "16 / 20");
    EXPECT_EQ(page->_recruitToAdd, 4);
    EXPECT_EQ(page->_recruitPrice, 140) << "35 a recruit halfway from 50 to 20";
    // (a change of the profile puts the slider back on the crew aboard)
    Account* account = Account::Instance();
    account->SetHardCurrency(140);
    // Set again because the new currency has just reset the slider; without this there would be no
    // recruits to buy.
    page->CrewAmmountSlider->SetValue(0.8f);
    page->OnClickRecruitButton();
    EXPECT_EQ(account->HardCurrency(), 0);
    EXPECT_EQ(cutter->GetShipStats()->CurrentCrew, 16);
    EXPECT_FLOAT_EQ(page->CrewAmmountSlider->value(), 0.8f);
}

TEST_F(TavernPagesTest, ACommandersCardShowsRankPerksAndItsOffer) {
    auto record = std::make_shared<CommanderDataObject>();
    record->Name = "Grimjaw";
    record->Price = 2.0f;
    // The zero boost counts in the average, (0.5 + 0 + 1) / 3 = 0.5, but gets no perk line, so
    // three boosts give two lines.
    record->Boost = {{UpgradeSlotType::Hull, 0.5f},
                     {UpgradeSlotType::Damage, 0.0f},
                     {UpgradeSlotType::Speed, 1.0f}};
    db->Commanders.push_back(record);
    engine::GameObject* go = engine::GameObject::Create("Card");
    go->SetActive(false);
    auto* card = go->AddComponent<CommanderUI>();
    card->Rank = Part<engine::Text>(go, "Rank");
    card->Perks = {Part<engine::Text>(go, "Perks")};
    card->HardCurrencyButton = Part<UIButton>(go, "Buy");
    card->SelectButton = Part<UIButton>(go, "Select");
    card->LevelRequiredButton = Part<UIButton>(go, "Tier");
    card->LevelRequiredButton->SetTextComponent(
        card->LevelRequiredButton->gameObject()->AddComponent<engine::Text>());
    go->SetActive(true);

    // The tavern is on level 1. A locked commander that needs level 2 shows the tier, one that
    // needs level 1 is for sale, and an unlocked one can be selected even though its level is not
    // reached.
    struct Case {
        bool locked;
        int tierNeeded;
        CommanderUI::ActiveType state;
    };
    for (const Case& c : {Case{true, 2, CommanderUI::ActiveType::LevelRequired},
                          Case{true, 1, CommanderUI::ActiveType::Buy},
                          Case{false, 2, CommanderUI::ActiveType::Select}}) {
        SCOPED_TRACE(std::to_string(c.locked) + " " + std::to_string(c.tierNeeded));
        record->Locked = c.locked;
        record->ShopLvlRequired = c.tierNeeded;
        card->SetCommanderUI(0, tavern);
        EXPECT_EQ(card->State(), c.state);
        EXPECT_EQ(card->HardCurrencyButton->gameObject()->activeSelf(),
                  c.state == CommanderUI::ActiveType::Buy);
    }
    EXPECT_EQ(card->Rank->text(), "10%");
    EXPECT_EQ(CommanderUI::PerkLines(record->Boost).size(), 2u);
    EXPECT_NE(card->Perks[0]->text().find(": + 50"), std::string::npos);
    // Average 0.5 x price 2 x 1000.
    EXPECT_EQ(card->Price(), 1000);

    Account* account = Account::Instance();
    // The last case left the record unlocked, so it is locked again to have something to buy.
    record->Locked = true;
    record->ShopLvlRequired = 0;
    card->SetCommanderUI(0, tavern);
    ASSERT_EQ(card->State(), CommanderUI::ActiveType::Buy);
    account->SetHardCurrency(1000);
    card->Purchase();
    EXPECT_EQ(account->HardCurrency(), 0);
    EXPECT_TRUE(account->CommandorUnlocked(0));
    EXPECT_EQ(account->CurrentCommandorIndex.HardSetProperty(), 0);
    // No SetCommanderUI call comes in between: the purchase alone has to bring the card to its new
    // state.
    EXPECT_EQ(card->State(), CommanderUI::ActiveType::Select) << "buying selects it";
}

}  // namespace
}  // namespace shipyard_test::tavern_pages_test
