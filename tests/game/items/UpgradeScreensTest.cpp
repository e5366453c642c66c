// The upgrade screens: the hold cadence on the game clock, previews, forging and its refund, the
// price cap, stars and ascension, the equipment screen's three slots, and adding single cards.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/items/upgrades/upgrademenus/EquipmentUpgradeMenu.h"
#include "game/items/upgrades/upgrademenus/UpgradeMenuBase.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "tests/game/items/UpgradeScreensFixture.h"

namespace upgrade_screens_test {
namespace {

using Quorvale::Prototyping::EquipmentUpgradeMenu;
using Quorvale::Prototyping::UpgradeMenuBase;

// Tests the base menu with an item handed to it directly, so the tier can be picked freely instead
// of coming from what the account has equipped.
class UpgradeMenuTest : public upgrade_test::UpgradeScreenTest {
protected:
    // A cannon item at `tier` on a plain screen.
    UpgradeMenuBase* CannonScreen(int tier) {
        UpgradeMenuBase* menu = Screen<UpgradeMenuBase>();
        // A new item for each screen, so preview levels from one screen cannot show up on another.
        menu->SetItem(std::make_shared<EquipmentUpgradeItem>(db->Cannon, 1, tier));
        return menu;
    }
};

// Steps the clock in frames of 1 ms and notes when the used count changes and by how much. The
// gaps between those times give the cadence, the differences give the cards per step.
TEST_F(UpgradeMenuTest, HoldingAButtonPutsInCardsFasterAndFaster) {
    Own({100000, 0, 0, 0});
    UpgradeMenuBase* menu = CannonScreen(200);  // needs far more levels than the hold gives
    const float frame = 0.001f;
    Frame(frame);
    Down(*menu, 0);
    std::vector<float> times;
    std::vector<int> cards;
    int before = 0;
    // The expected pauses add up to about 1.87 s, so 4000 frames (4 s) leave ample room and still
    // end the loop if the hold stalls.
    for (int i = 0; i < 4000 && cards.size() < 19; ++i) {
        Frame(frame);
        const int used = menu->UsedUpgradeMaterials[0];
        if (used != before) {
            times.push_back(engine::Time::time());
            cards.push_back(used - before);
            before = used;
        }
    }
    // Must stop the test on failure, because the loop below reads times[i + 1] up to index 18.
    ASSERT_EQ(cards.size(), 19u);
    const std::vector<float> pauses = {0.4f,  0.32f,  0.255f, 0.2f,   0.16f,  0.125f,
                                       0.1f,  0.08f,  0.06f,  0.045f, 0.035f, 0.025f,
                                       0.02f, 0.015f, 0.01f,  0.005f, 0.005f, 0.005f};
    for (std::size_t i = 0; i < pauses.size(); ++i) {
        // A pause can end only on a frame, so the measured gap runs from the pause itself to about
        // one frame more. The check is centred half a frame above it: for 0.4 s it accepts 0.39975
        // to 0.40125 s.
        EXPECT_NEAR(times[i + 1] - times[i], pauses[i] + frame / 2, frame * 0.75f)
            << "step " << i + 1;
    }
    // Fifteen steps of one card, then 2, 3, 4 and 5: once the pauses get down to a few
    // milliseconds the hold speeds up by taking more cards per step. The 19 steps use 29 cards.
    const std::vector<int> perStep = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 5};
    EXPECT_EQ(cards, perStep);

    // Releasing stops it; a new press starts again with one card.
    Up(*menu, 0);
    const int held = menu->UsedUpgradeMaterials[0];
    // These 200 frames are 0.2 s, many times the 0.005 s pause reached above, so a hold that was
    // still running would show.
    for (int i = 0; i < 200; ++i) Frame(frame);
    EXPECT_EQ(menu->UsedUpgradeMaterials[0], held);
}

// The repeat waits on scaled time. At scale 0 the 60 frames of a press add no time to it, so what
// goes in is the one card of the press itself.
TEST_F(UpgradeMenuTest, WithTheClockStandingEachPressPutsInOneCard) {
    Own({50, 0, 0, 0});
    UpgradeMenuBase* menu = CannonScreen(30);
    engine::Time::SetTimeScale(0.0f);
    for (int press = 1; press <= 3; ++press) {
        Down(*menu, 0);
        for (int i = 0; i < 60; ++i) Frame();
        Up(*menu, 0);
        EXPECT_EQ(menu->UsedUpgradeMaterials[0], press);
    }
    // A tier 0 card is worth one level, so three cards give 3. The label shows what is left after
    // the preview, 50 - 3 = 47.
    EXPECT_EQ(menu->TotalUpgradeValue, 3);
    EXPECT_EQ(menu->UpgradeMaterialButtons[0].RemainingAmount->text(), "47");
}

// Follows one forge from preview to save. A tier 3 card gives 250 levels and the tier needs 15, so
// 235 levels must come back as smaller cards.
TEST_F(UpgradeMenuTest, OneTopCardForgesANewItemAndTheRestComesBackAsCards) {
    Own({0, 0, 0, 1});
    account->SetHardCurrency(6000);
    UpgradeMenuBase* menu = CannonScreen(0);
    ASSERT_EQ(menu->CurrentItem->MaxLevel, 15);
    EXPECT_FALSE(menu->CancelButton->Interactable()) << "nothing previewed";
    // Called directly, since the button is not interactable here. A cancel without a preview must
    // not hand out cards.
    menu->CancelUpgrade();
    EXPECT_EQ(menu->TotalUpgradeValue, 0);
    EXPECT_EQ(Owned(), (std::vector<int>{0, 0, 0, 1})) << "a cancel with nothing previewed";

    Down(*menu, 3);
    // One default frame is 1/60 s, well below the first pause of 0.4 s, so the press puts in a
    // single card.
    Frame();
    Up(*menu, 3);
    EXPECT_EQ(menu->UsedUpgradeMaterials[3], 1);
    EXPECT_TRUE(menu->CanUpgrade());
    EXPECT_EQ(menu->UpgradeCostText->text(), "5089");
    // The text shows the full previewed value, even above the maximum, while the bar stops at 1.
    EXPECT_EQ(menu->LevelProgressText->text(), "250 / 15");
    EXPECT_FLOAT_EQ(menu->LevelProgressBar->fillAmount(), 1.0f);
    EXPECT_TRUE(menu->ForgeButton->Interactable());
    // 250 levels already cover the 15 needed, so the request is ignored.
    menu->PreviewUpgrade(3, 1);
    EXPECT_EQ(menu->UsedUpgradeMaterials[3], 1) << "a full preview takes no more cards";

    menu->ForgeButton->onClick.Invoke();
    EXPECT_EQ(account->HardCurrency(), 6000 - 5089);
    EXPECT_EQ(menu->CurrentItem->TotalTier, 1);
    EXPECT_EQ(menu->CurrentItem->Level, 0);
    // The tier 3 card is spent, and the refund is split over the lower tiers: five of tier 0, one
    // of tier 1 and two of tier 2.
    EXPECT_EQ(Owned(), (std::vector<int>{5, 1, 2, 0})) << "235 levels back";
    EXPECT_EQ(SecurePlayerPrefs::GetString("OwnedUpgradeMaterial", ""), "[5,1,2,0]");
    // The new total tier is saved under the item's ID.
    EXPECT_EQ(SecurePlayerPrefs::GetInt("DefaultCannon", 0), 1);
    // Compares the objects, not their contents: the account holds the very item the screen shows.
    EXPECT_EQ(account->GetEquipedUpgradeItemBySlot(UpgradeSlot::Cannon), menu->CurrentItem)
        << "the forged item is equipped";
    EXPECT_EQ(menu->UpgradeMaterialButtons[0].RemainingAmount->text(), "5");
}

// The forge costs 5089, as in the test above, and the account has 100. ConfirmUpgrade is called
// directly, so the refusal is tested whatever state the button is in.
TEST_F(UpgradeMenuTest, AForgeWithoutTheGoldChangesNothing) {
    Own({0, 0, 0, 1});
    account->SetHardCurrency(100);
    UpgradeMenuBase* menu = CannonScreen(0);
    menu->PreviewUpgrade(3, 1);
    menu->ConfirmUpgrade();
    EXPECT_EQ(menu->CurrentItem->TotalTier, 0);
    EXPECT_EQ(account->HardCurrency(), 100);
    // The list still holds the card although the preview is using it: used cards are counted on
    // the menu and leave the list when a forge succeeds.
    EXPECT_EQ(Owned(), (std::vector<int>{0, 0, 0, 1}));
    // The cancel gives the card back to the counts.
    menu->CancelButton->onClick.Invoke();
    // The failed forge kept the preview, so there is still a card to give back.
    EXPECT_EQ(menu->UsedUpgradeMaterials[3], 0);
    EXPECT_EQ(menu->CurrentItem->Level, 0);
    EXPECT_EQ(menu->UpgradeMaterialButtons[3].RemainingAmount->text(), "1");
}

// Runs the same preview on both sides of MaxForgePrice. The branch follows the item's own price,
// so the tiers need no fixed expectations here.
TEST_F(UpgradeMenuTest, AForgeOfOnePointFiveBillionGoldOrMoreCannotBePreviewed) {
    Own({0, 0, 0, 1000000});
    for (int tier : {8000, 9000, 20000}) {
        UpgradeMenuBase* menu = CannonScreen(tier);
        const int cost = menu->CurrentItem->UpgradeCosts();
        // Enough cards for one forge at once.
        const int cards = menu->CurrentItem->MaxLevel / 250 + 1;
        // A tier 3 card gives 250 levels and the division rounds down, hence the extra card: a
        // MaxLevel of 600 gives 2 + 1 = 3 cards, or 750 levels.
        menu->PreviewUpgrade(3, cards);
        if (cost >= UpgradeMenuBase::MaxForgePrice) {
            EXPECT_FALSE(menu->ForgeButton->Interactable()) << tier;
            EXPECT_EQ(menu->UsedUpgradeMaterials[3], 0) << tier << ": the cards stay";
        } else {
            EXPECT_TRUE(menu->ForgeButton->Interactable()) << tier;
            EXPECT_EQ(menu->UsedUpgradeMaterials[3], cards) << tier;
        }
        // The price is set in both cases, also when the preview was refused.
        EXPECT_EQ(menu->TotalUpgradeCosts, cost) << tier;
    }
    // Makes sure the capped branch above has really run. If prices fell, the loop alone could pass
    // without reaching it.
    EXPECT_GE(std::make_shared<EquipmentUpgradeItem>(db->Cannon, 1, 20000)->UpgradeCosts(),
              UpgradeMenuBase::MaxForgePrice);
}

// Below tier 20 the rows show stars and no ascension. From 20 on the stars go and the text counts
// from 1, so tier 24 reads 24 - 19 = 5.
TEST_F(UpgradeMenuTest, TheStarsFollowTheTierAndTwentyShowsTheAscension) {
    struct Row {
        int tier;
        int stars;
        const char* ascension;  // nullptr: hidden
    };
    for (const Row& row : std::vector<Row>{
             {0, 1, nullptr}, {3, 4, nullptr}, {19, 5, nullptr}, {20, 0, "1"}, {24, 0, "5"}}) {
        UpgradeMenuBase* menu = CannonScreen(row.tier);
        int shown = 0;
        // activeSelf is the star's own flag, so the count does not depend on whether its parents
        // are active.
        for (const auto& star : menu->Stars) shown += star->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, row.stars) << row.tier;
        EXPECT_EQ(menu->CurrentTierObject->activeSelf(), row.ascension != nullptr) << row.tier;
        if (row.ascension) {
            EXPECT_EQ(menu->CurrentTierText->text(), row.ascension);
        }
    }

    // Forging from 19 to 20 hides the stars and shows ascension 1.
    Own({0, 0, 0, 100});
    account->SetHardCurrency(100000000);
    UpgradeMenuBase* menu = CannonScreen(19);
    // The preview is offered 100 cards of 250 levels, enough to fill tier 19 in one go.
    menu->PreviewUpgrade(3, 100);
    menu->ConfirmUpgrade();
    ASSERT_EQ(menu->CurrentItem->TotalTier, 20);
    for (const auto& star : menu->Stars) EXPECT_FALSE(star->gameObject()->activeSelf());
    EXPECT_TRUE(menu->CurrentTierObject->activeSelf());
    EXPECT_EQ(menu->CurrentTierText->text(), "1");
}

// The rows share one owned list and run in order, so each expected list builds on the row before.
// A tier beyond the end pads with zeros: tier 2 on {1} gives {1, 0, 1}. A null card or a negative
// tier is refused and leaves the list as it was.
TEST_F(UpgradeMenuTest, AddCardGrowsTheOwnedListToTheCardsTier) {
    struct Row {
        bool card;
        int tier;
        bool added;
        std::vector<int> owned;
    };
    const std::vector<Row> rows = {
        {false, 0, false, {}},
        {true, -1, false, {}},
        {true, 0, true, {1}},
        {true, 2, true, {1, 0, 1}},
        {true, 4, true, {1, 0, 1, 0, 1}},
        {true, 2, true, {1, 0, 2, 0, 1}},
    };
    for (const Row& row : rows) {
        const UpgradeMaterial card{row.tier};
        EXPECT_EQ(UpgradeMenuBase::AddCard(row.card ? &card : nullptr), row.added) << row.tier;
        EXPECT_EQ(Owned(), row.owned) << row.tier;
    }
    // The fifth tier is saved too, although the screens have no button for it.
    EXPECT_EQ(SecurePlayerPrefs::GetString("OwnedUpgradeMaterial", ""), "[1,0,2,0,1]");
    // The screens show only the first four tiers.
    UpgradeMenuBase* menu = CannonScreen(0);
    EXPECT_EQ(menu->UpgradeMaterialButtons[2].RemainingAmount->text(), "2");
    EXPECT_EQ(menu->UpgradeMaterialButtons[3].RemainingAmount->text(), "0");
}

// Tests the menu that takes its items from the account's equipped slots, so no SetItem call is
// needed.
class EquipmentForgeTest : public upgrade_test::UpgradeScreenTest {
protected:
    EquipmentUpgradeMenu* Open() {
        engine::GameObject* go = Node("EquipmentScreen", nullptr);
        go->SetActive(false);
        auto* menu = go->AddComponent<EquipmentUpgradeMenu>();
        Parts(*menu);
        // Both buttons must be set while the object is still inactive, which is why Screen, which
        // activates right after Parts, is not used here.
        menu->NextSlot = Button("Next", go->transform());
        menu->PreviousSlot = Button("Previous", go->transform());
        go->SetActive(true);
        return menu;
    }
    static std::string Id(const std::shared_ptr<BaseUpgradeItem>& item) {
        // A missing item becomes "none", so a comparison fails with a readable message instead of
        // crashing on null.
        return item ? item->UpgradeItemData()->ID : std::string("none");
    }
};

// The slots form a ring of cannon, hull and sail. Turning it also acts as a cancel: the 10
// previewed cards return and the label reads 40 again.
TEST_F(EquipmentForgeTest, NextAndPreviousTurnTheThreeSlotsAndGiveBackAPreview) {
    Own({40, 0, 0, 0});
    EquipmentUpgradeMenu* menu = Open();
    EXPECT_EQ(Id(menu->CurrentItem), "DefaultCannon");
    EXPECT_NE(menu->CurrentItem, account->GetEquipedUpgradeItemBySlot(UpgradeSlot::Cannon))
        << "the screen works on a clone";
    menu->PreviewUpgrade(0, 10);
    // Holds on to the item, so its level can be checked after the screen has moved to another one.
    const auto cannon = menu->CurrentItem;
    menu->NextSlot->onClick.Invoke();
    EXPECT_EQ(Id(menu->CurrentItem), "DefaultHull");
    EXPECT_EQ(menu->UsedUpgradeMaterials[0], 0);
    EXPECT_EQ(cannon->Level, 0) << "no preview level is left on the item";
    EXPECT_EQ(menu->UpgradeMaterialButtons[0].RemainingAmount->text(), "40");
    menu->NextSlot->onClick.Invoke();
    EXPECT_EQ(Id(menu->CurrentItem), "DefaultSail");
    menu->NextSlot->onClick.Invoke();
    EXPECT_EQ(Id(menu->CurrentItem), "DefaultCannon");
    menu->PreviousSlot->onClick.Invoke();
    EXPECT_EQ(Id(menu->CurrentItem), "DefaultSail");
    // The neighbours wrap as well: with the sail shown, the next item is the cannon.
    EXPECT_EQ(Id(menu->PreviousItem), "DefaultHull");
    EXPECT_EQ(Id(menu->NextItem), "DefaultCannon");
}

TEST_F(EquipmentForgeTest, TheCaptionShowsTheStatsOfTheTierThePreviewReaches) {
    Own({0, 0, 0, 10});
    EquipmentUpgradeMenu* menu = Open();
    // The expected names come from the same translation lookup, so the test does not depend on the
    // wording of a language.
    const auto tr = [](const char* key) {
        return engine::LocalizationManager::GetTranslation(key);
    };
    EXPECT_EQ(menu->CurrentItemSlot->Text()->text(), "+0% " + tr("Equipment/Damage"));
    menu->PreviewUpgrade(3, 1);  // reaches total tier 1: 15 levels x 1 band
    EXPECT_EQ(menu->CurrentItemSlot->Text()->text(), "+15% " + tr("Equipment/Damage"));
    menu->CancelUpgrade();
    menu->NextSlot->onClick.Invoke();
    EXPECT_EQ(menu->CurrentItemSlot->Text()->text(), "+0% " + tr("Equipment/Health"));
    menu->NextSlot->onClick.Invoke();
    menu->PreviewUpgrade(3, 1);
    // The sail has two stats, one per line, and they grow differently: at tier 1 speed still reads
    // +0% while health reads +7%.
    EXPECT_EQ(menu->CurrentItemSlot->Text()->text(),
              "+0% " + tr("Equipment/Speed") + "\n+7% " + tr("Equipment/Health"));
}

}  // namespace
}  // namespace upgrade_screens_test
