// The first-mate list and screen, the skill list and screen, the simpler skill model, the
// rarity sprite line, the material card strip and the upgrade item card.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/foundation/content/DamageModifier.h"
#include "game/items/upgrades/RaritySpriteLine.h"
#include "game/items/upgrades/SkillsUpgradeItem.h"
#include "game/items/upgrades/upgrademenus/EquipmentItemUI.h"
#include "game/items/upgrades/upgrademenus/FirstMateList.h"
#include "game/items/upgrades/upgrademenus/FirstMateUpgradeMenu.h"
#include "game/items/upgrades/upgrademenus/SkillList.h"
#include "game/items/upgrades/upgrademenus/SkillsUpgradeMenu.h"
#include "game/items/upgrades/upgrademenus/UpgradeCardScroll.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/api/HealthModifier.h"
#include "tests/game/items/UpgradeScreensFixture.h"

namespace upgrade_lists_test {
namespace {

using namespace Quorvale::Saltreign;
using Quorvale::Prototyping::EquipmentItemUI;
using Quorvale::Prototyping::UpgradeCardScroll;
using Quorvale::Prototyping::UpgradeCardScrollItem;

// Drives the upgrade lists and screens the way a player would, on objects built in code instead of
// loaded scenes. The fixtures build on a shared one that supplies the catalogue, the account and
// helpers for nodes, labels and buttons. Tests set up ownership, activate a list or menu, call its
// buttons or methods, then read texts, visible nodes, the account and the saved preferences.
// Components are added to inactive objects and activated once their fields are filled, because
// they start work on activation.
constexpr const char* kRow = "tests/FirstMateRow";

// Registers a row template built in code and gives the two catalogue mates modifiers whose level
// effects can be told apart on the star rows and in the stat texts.
class FirstMateTest : public upgrade_test::UpgradeScreenTest {
protected:
    void SetUp() override {
        // Must come first, since the lines below change the catalogue that the base fixture sets
        // up.
        upgrade_test::UpgradeScreenTest::SetUp();
        engine::Templates::Register(kRow, [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            auto* row = root.AddComponent<FirstMate::FirstMateListItem>();
            row->ToggleButton = Node("Toggle", root.transform())->AddComponent<engine::Toggle>();
            row->FistMateAvatar = Node("Avatar", root.transform())->AddComponent<engine::Image>();
            row->LevelText = Label("Level", root.transform());
            row->Name = Label("Name", root.transform());
            row->UpgradeButton = Button("Upgrade", root.transform())->gameObject();
            row->SelectButton = Button("Select", root.transform())->gameObject();
            row->NotFound = Node("NotFound", root.transform());
            // Three star rows of five stars. The first shows damage and the second health, as the
            // star test relies on.
            for (int stat = 0; stat < 3; ++stat) {
                FirstMate::FirstMateListItem::Stars stars;
                for (int i = 0; i < 5; ++i)
                    stars.Objects.emplace_back(Node("Star", root.transform()));
                row->Stats.push_back(stars);
            }
        });
        // Anna raises damage and health, Bart only health.
        auto damage = std::make_shared<DamageModifier>();
        damage->Base = 3.0f;
        damage->LevelEffect = 0.5f;
        auto health = std::make_shared<HealthModifier>();
        health->LevelEffect = 0.7f;
        db->FirstMates[0]->Modifiers = {damage, health};
        // Both mates share this one health modifier object, so changing it for one would change
        // the other.
        db->FirstMates[1]->Modifiers = {health};
    }
    void TearDown() override {
        // The template goes before the base fixture is taken down, the reverse of the order in
        // SetUp.
        engine::Templates::Unregister(kRow);
        upgrade_test::UpgradeScreenTest::TearDown();
    }

    // Builds the list from what the account owns at this moment, so a test has to set
    // OwnedFirstMates before it calls this.
    FirstMate::FirstMateList* List() {
        engine::GameObject* content = Node("Content", nullptr);
        // The rows' toggles need this group, which lets just one of them be on.
        content->AddComponent<engine::ToggleGroup>();
        engine::GameObject* go = Node("FirstMates", nullptr);
        go->SetActive(false);
        auto* list = go->AddComponent<FirstMate::FirstMateList>();
        list->ContentContainer = content->transform();
        list->ListItem = engine::Templates::Find(kRow);
        // Activation comes last: the list needs its container and row template by then to create
        // the rows.
        go->SetActive(true);
        return list;
    }
    // Finds a row by its asset's ID and not by position, because the list moves owned mates up.
    // Gives nullptr when no row matches.
    static FirstMate::FirstMateListItem* Row(FirstMate::FirstMateList& list, const char* id) {
        for (const auto& row : list.ListItems) {
            if (row && row->data && row->data->UpgradeItemData()->ID == id) return row.Get();
        }
        return nullptr;
    }
    // Fires the click event directly, so no pointer or raycast is involved.
    static void Tap(const engine::Ref<engine::GameObject>& button) {
        button->GetComponent<Quorvale::UI::UIButton>()->onClick.Invoke();
    }
    // Asks the account for the mate in its slot. The saved "EquipedFirstMate" is a separate value
    // and can differ, as the forging test shows.
    std::string Equipped() const {
        auto mate = account->GetEquipedUpgradeItemBySlot(UpgradeSlot::FirstMate);
        return mate ? mate->UpgradeItemData()->ID : std::string("none");
    }
};

TEST_F(FirstMateTest, OwnedMatesStandFirstAndALockedRowDoesNothing) {
    // Bart comes second in the catalogue, so his place on top can only come from being owned.
    account->OwnedFirstMates = {"MateBart"};
    FirstMate::FirstMateList* list = List();
    ASSERT_EQ(list->ListItems.size(), 2u);
    FirstMate::FirstMateListItem* bart = Row(*list, "MateBart");
    FirstMate::FirstMateListItem* anna = Row(*list, "MateAnna");
    ASSERT_TRUE(bart && anna);
    EXPECT_EQ(bart->transform()->GetSiblingIndex(), 0) << "the owned mate moved to the top";
    EXPECT_FLOAT_EQ(bart->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(anna->GetComponent<engine::CanvasGroup>()->alpha(), 0.6f);
    EXPECT_TRUE(anna->NotFound->activeSelf());
    EXPECT_FALSE(anna->UpgradeButton->activeSelf());
    EXPECT_FALSE(anna->SelectButton->activeSelf());
    EXPECT_FALSE(bart->NotFound->activeSelf());
    EXPECT_TRUE(bart->SelectButton->activeSelf());
    EXPECT_EQ(anna->Name->text(), "");  // the test catalogue's mates have no names

    // Both handlers are called directly although the buttons are hidden: the row itself has to
    // refuse a mate that is not owned, in the account as well as in the preferences.
    anna->SetActiveFirstMate();
    anna->ShowFirstMateInfo();
    EXPECT_EQ(Equipped(), "none");
    EXPECT_EQ(SecurePlayerPrefs::GetString("EquipedFirstMate", ""), "");
}

TEST_F(FirstMateTest, SelectingAMateMovesTheSelectButton) {
    account->OwnedFirstMates = {"MateAnna", "MateBart"};
    FirstMate::FirstMateList* list = List();
    FirstMate::FirstMateListItem* anna = Row(*list, "MateAnna");
    FirstMate::FirstMateListItem* bart = Row(*list, "MateBart");
    EXPECT_EQ(anna->transform()->GetSiblingIndex(), 0) << "the lowest catalogue index on top";
    Tap(anna->SelectButton);
    EXPECT_EQ(Equipped(), "MateAnna");
    EXPECT_EQ(SecurePlayerPrefs::GetString("EquipedFirstMate", ""), "MateAnna");
    EXPECT_TRUE(anna->ToggleButton->isOn());
    EXPECT_FALSE(anna->SelectButton->activeSelf());
    // Each selection has to refresh the other row too, so that exactly the mates not chosen offer
    // the button.
    EXPECT_TRUE(bart->SelectButton->activeSelf());
    Tap(bart->SelectButton);
    EXPECT_EQ(Equipped(), "MateBart");
    EXPECT_TRUE(anna->SelectButton->activeSelf());
    EXPECT_FALSE(bart->SelectButton->activeSelf());
    EXPECT_FALSE(anna->ToggleButton->isOn()) << "one toggle of the group is on";
}

TEST_F(FirstMateTest, StarRowsShowTheRoundedShareOfTheirStars) {
    struct Row {
        float normalised;
        int shown;
    };
    FirstMate::FirstMateListItem::Stars stars;
    for (int i = 0; i < 5; ++i) stars.Objects.emplace_back(Node("Star", nullptr));
    // Halves go to the even number: 0.5 x 5 = 2.5 shows 2 stars and 0.7 x 5 = 3.5 shows 4. Falling
    // from full to fewer stars is not covered, as the shares rise from row to row.
    for (const Row& row : std::vector<Row>{{0.0f, 0}, {0.5f, 2}, {0.7f, 4}, {1.0f, 5}}) {
        stars.SetStars(row.normalised);
        int shown = 0;
        for (const auto& star : stars.Objects) shown += star->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, row.shown) << row.normalised;
    }
    // A row shows each modifier's level effect on the star row of its stat.
    account->OwnedFirstMates = {"MateAnna"};
    // The qualifier is needed because the local struct Row hides the fixture's function of the
    // same name.
    FirstMate::FirstMateListItem* anna = FirstMateTest::Row(*List(), "MateAnna");
    const auto count = [](const FirstMate::FirstMateListItem::Stars& s) {
        int n = 0;
        for (const auto& star : s.Objects) n += star->activeSelf() ? 1 : 0;
        return n;
    };
    // Anna's damage effect of 0.5 gives 2 stars and her health effect of 0.7 gives 4, by the
    // rounding checked above.
    EXPECT_EQ(count(anna->Stats[0]), 2);
    EXPECT_EQ(count(anna->Stats[1]), 4);
}

TEST_F(FirstMateTest, TheScreenShowsTheNextTiersNumbersInGreenAndForgingEquipsTheMate) {
    engine::GameObject* go = Node("FirstMateMenu", nullptr);
    go->SetActive(false);
    auto* menu = go->AddComponent<FirstMate::FirstMateUpgradeMenu>();
    Parts(*menu);
    menu->FirstMateNameText = Label("MateName", go->transform());
    // The order fixes the indices below: 0 is damage, 1 health and 2 speed. Each label gets a
    // parent of its own, since the menu hides the whole bar.
    for (StatNames stat : {StatNames::Damage, StatNames::Health, StatNames::Speed}) {
        engine::GameObject* bar = Node("Bar", go->transform());
        menu->StatsUI.StatUI.push_back({stat, Label("Amount", bar->transform())});
    }
    go->SetActive(true);
    ASSERT_EQ(FirstMate::FirstMateUpgradeMenu::Instance(), menu);

    account->OwnedFirstMates = {"MateAnna", "MateBart"};
    SecurePlayerPrefs::SetString("EquipedFirstMate", "MateBart");
    // Bart is equipped and saved before Anna is shown, so that the forge has a different mate to
    // replace.
    account->EquipUpgradeItem(std::make_shared<FirstMateUpgradeItem>(db->FirstMates[1], 1, 0));
    menu->SetItem(std::make_shared<FirstMateUpgradeItem>(db->FirstMates[0], 1, 1));
    const auto& rows = menu->StatsUI.StatUI;
    // Fractions are dropped, not rounded: 15 x 0.5 = 7.5 shows as 7, and 15 x 0.7 = 10.5 as 10.
    EXPECT_EQ(rows[0].StatAmount->text(), "+3 \n+7% ");  // base 3; 15 levels x 0.5
    EXPECT_EQ(rows[1].StatAmount->text(), "+10% ");      // 15 levels x 0.7
    // Anna has no speed modifier, so the bar is switched off through the label's parent.
    EXPECT_FALSE(rows[2].StatAmount->transform()->parent()->gameObject()->activeSelf());
    EXPECT_EQ(menu->CurrentItemSlot->Text()->text(), "1");

    // One card of the highest tier, worth 250 levels, is more than the 60 that tier 1 needs.
    Own({0, 0, 0, 1});
    menu->PreviewUpgrade(3, 1);  // reaches total tier 2: 75 levels x 1 band
    // The preview shows what the forge would give: 75 x 0.5 = 37.5, cut to 37, in green while the
    // item itself is still at tier 1.
    EXPECT_EQ(rows[0].StatAmount->text(), "+<color=green>3</color> \n+<color=green>37</color>% ");
    // Covers the 19970 that the forge from tier 1 costs. Without the money there would be nothing
    // to confirm.
    account->SetHardCurrency(100000);
    menu->ConfirmUpgrade();
    EXPECT_EQ(Equipped(), "MateAnna") << "the forged mate is equipped";
    EXPECT_EQ(SecurePlayerPrefs::GetString("EquipedFirstMate", ""), "MateBart")
        << "the saved selection stays";
    EXPECT_EQ(menu->CurrentItemSlot->Text()->text(), "2");
}

// Builds the skill screen with its header and three stat bars, and gives catalogue skills simple
// ranges, so that the text expected at either end of the tiers can be read off directly.
class SkillTest : public upgrade_test::UpgradeScreenTest {
protected:
    Skills::SkillsUpgradeMenu* Menu() {
        engine::GameObject* go = Node("SkillMenu", nullptr);
        go->SetActive(false);
        auto* menu = go->AddComponent<Skills::SkillsUpgradeMenu>();
        Parts(*menu);
        auto* header = Node("Header", go->transform())->AddComponent<Skills::SkillListItem>();
        header->SkillIcon = Node("Icon", header->transform())->AddComponent<engine::Image>();
        header->LevelText = Label("Level", header->transform());
        menu->SkillInfoPanel = header;
        menu->SkillDescription = Label("Description", go->transform());
        // The bars are told apart by position alone: 0 is the duration, 1 the damage and 2 the
        // cooldown.
        for (auto& bar : menu->SkillStats) {
            bar.AmountObject = Node("Amount", go->transform())->transform();
            bar.AmountText = Label("Text", bar.AmountObject.Get());
        }
        go->SetActive(true);
        return menu;
    }
    // Changes the catalogue entry itself and returns it, so each item made from that skill sees
    // these ranges. The first number of a pair holds at tier 0 and the second at tier 20; the
    // cooldown shrinks from 35 to 15.
    std::shared_ptr<SkillUpgradeItemData> Skill(SkillNames type) {
        auto skill = db->Skills[static_cast<std::size_t>(type)];
        skill->Lasts = {4.0f, 10.0f};
        skill->Damage = {0.1f, 0.5f};
        skill->Cooldown = {35.0f, 15.0f};
        return skill;
    }
};

TEST_F(SkillTest, TheBarsReadTheRangesAtTheSkillsTier) {
    struct Row {
        SkillNames type;
        int tier;
        bool lasts;
        const char* first;
        bool damage;
        const char* second;
        const char* cooldown;
    };
    // Reload and Beserk show how long they last, Mortar and Barrel how much they hurt, and each
    // shows a cooldown. Damage is stored as a share, so 0.1 reads as 10%.
    const std::vector<Row> rows = {
        {SkillNames::Reload, 0, true, "4s", false, "", "35s"},
        {SkillNames::Reload, 20, true, "10s", false, "", "15s"},
        {SkillNames::Beserk, 20, true, "10s", false, "", "15s"},
        {SkillNames::Mortar, 0, false, "", true, "10%", "35s"},
        {SkillNames::Barrel, 20, false, "", true, "50%", "15s"},
    };
    // One menu serves all rows, so the step from Beserk to Mortar also proves that a hidden bar
    // comes back and a shown one goes away.
    Skills::SkillsUpgradeMenu* menu = Menu();
    for (const Row& row : rows) {
        auto skill = std::make_shared<SkillUpgradeItem>(Skill(row.type), 1, row.tier);
        menu->SetSkill(skill);
        const auto& bars = menu->SkillStats;
        EXPECT_EQ(bars[0].AmountObject->gameObject()->activeSelf(), row.lasts) << row.tier;
        EXPECT_EQ(bars[1].AmountObject->gameObject()->activeSelf(), row.damage) << row.tier;
        if (row.lasts) {
            EXPECT_EQ(bars[0].AmountText->text(), row.first);
        }
        if (row.damage) {
            EXPECT_EQ(bars[1].AmountText->text(), row.second);
        }
        EXPECT_EQ(bars[2].AmountText->text(), row.cooldown);
        EXPECT_EQ(menu->SkillInfoPanel->LevelText->text(), std::to_string(row.tier) + "/20");
    }
}

TEST_F(SkillTest, ASkillAtTheTopIsCompleteAndTakesNoCards) {
    // Plenty of cards, so that an empty preview can only be due to the skill being at its top.
    Own({100, 100, 100, 100});
    Skills::SkillsUpgradeMenu* menu = Menu();
    menu->SetSkill(std::make_shared<SkillUpgradeItem>(Skill(SkillNames::Reload), 1, 20));
    EXPECT_EQ(menu->LevelProgressText->text(),
              engine::LocalizationManager::GetTranslation("General/Complete"));
    EXPECT_EQ(menu->SkillInfoPanel->LevelText->text(), "20/20");
    menu->PreviewUpgrade(3, 10);
    // The cards were offered but none was counted, which also keeps the forge button locked.
    EXPECT_EQ(menu->TotalUpgradeValue, 0);
    EXPECT_FALSE(menu->ForgeButton->Interactable());

    // Below the top a forge raises the skill and puts it in the profile's skill slot.
    account->SetHardCurrency(10000000);
    auto skill = std::make_shared<SkillUpgradeItem>(Skill(SkillNames::Mortar), 1, 3);
    menu->SetSkill(skill);
    // Ten cards of 250 levels are far more than one tier needs, yet the forge below raises the
    // skill by one tier only, from 3 to 4.
    menu->PreviewUpgrade(3, 10);
    menu->ConfirmUpgrade();
    EXPECT_EQ(skill->TotalTier, 4);
    EXPECT_EQ(menu->SkillInfoPanel->LevelText->text(), "4/20");
    // Compares the pointers: the slot holds the very item shown on the screen, not a copy.
    EXPECT_EQ(account->GetEquipedUpgradeItemBySlot(UpgradeSlot::Skill), skill);
    // A forged skill is saved under its asset's ID, like other upgrade items.
    EXPECT_EQ(SecurePlayerPrefs::GetInt(skill->UpgradeItemData()->ID, 0), 4);
}

TEST_F(SkillTest, TheSimplerModelKeepsOneDecimalAndTheTextsClampToTheList) {
    struct Level {
        float set;
        float kept;
    };
    // One decimal is kept and halves go to the even digit: 0.25 becomes 0.2 while 0.35 becomes
    // 0.4.
    for (const Level& row : std::vector<Level>{{0.25f, 0.2f}, {0.35f, 0.4f}, {1.26f, 1.3f}}) {
        Skills::SkillsUpgradeItem item(SkillNames::Mortar, 0.0f);
        item.SetLevel(row.set);
        EXPECT_FLOAT_EQ(item.Level(), row.kept) << row.set;
    }
    Skills::SkillsUpgradeItem item(SkillNames::Mortar, 99.5f);
    const UpgradeMaterial two{2};
    EXPECT_FALSE(item.AddUpgradeCard(&two)) << "99.5 + 2 reaches the top";
    item.SetLevel(10.0f);
    EXPECT_TRUE(item.AddUpgradeCard(&two));
    // A tier-2 card raises the level by a tenth of its tier, from 10.0 to 10.2.
    EXPECT_FLOAT_EQ(item.Level(), 10.2f);

    Skills::SkillBaseInfo info;
    // An empty list has to give an empty text, as there is no entry to clamp to.
    EXPECT_EQ(info.GetSkillDescriptionText(0), "");
    info.LevelDescriptionText = {"first", "second", "third"};
    // Level 1 reads the first text, so the index is level - 1, held inside the list: 0 still gives
    // the first entry and 7 the last of three.
    for (const auto& [level, text] : std::vector<std::pair<int, std::string>>{
             {0, "first"}, {1, "second"}, {3, "third"}, {7, "third"}}) {
        EXPECT_EQ(info.GetSkillDescriptionText(level), text) << level;
    }

    Icons::RaritySpriteLine line;
    line.Sprites = {std::make_shared<SpriteAsset>(), std::make_shared<SpriteAsset>()};
    // Rarity 1 takes the first sprite. Index -1 marks the cases that must give nullptr: zero,
    // negative, and 3 with only two sprites.
    for (const auto& [rarity, index] :
         std::vector<std::pair<int, int>>{{-1, -1}, {0, -1}, {1, 0}, {2, 1}, {3, -1}}) {
        const auto sprite = line.GetSprite(rarity);
        EXPECT_EQ(sprite, index < 0 ? nullptr : line.Sprites[static_cast<std::size_t>(index)])
            << rarity;
    }
}

// Covers the strip that decides between scrolling and pulling a card out, the single card with its
// tap and drag, and the item card with its stars. All pointer events go through one shared object
// that the tests change in place.
class CardStripTest : public upgrade_test::UpgradeScreenTest {
protected:
    // SetPart comes after activation, once the label and its container are in place, because it
    // writes the tier into them.
    UpgradeCardScrollItem* Card(int tier) {
        engine::GameObject* go = Node("Card", nullptr);
        go->SetActive(false);
        auto* card = go->AddComponent<UpgradeCardScrollItem>();
        card->LevelContainer = Node("LevelContainer", go->transform());
        card->Level = Label("Level", card->LevelContainer.Get()->transform());
        go->SetActive(true);
        card->SetPart(UpgradeMaterial{tier});
        return card;
    }
    std::shared_ptr<engine::PointerEventData> pointer =
        std::make_shared<engine::PointerEventData>();
};

TEST_F(CardStripTest, OnlyAnUpwardPullOfMoreThan35TakesACardOut) {
    struct Row {
        const char* what;
        engine::Vector2 step;
        int events;
        bool started;
    };
    // Three steps of 12 make 36 and pass the limit of 35. Thirty steps of 3 make 90 and still take
    // nothing out, so the summed distance alone does not decide. The row with eight steps checks
    // that the start is reported once and not again on later moves.
    const std::vector<Row> rows = {
        {"horizontal", {12.0f, 0.0f}, 20, false},
        {"small upward steps", {0.0f, 3.0f}, 30, false},
        {"downward", {0.0f, -12.0f}, 10, false},
        {"three of 12", {0.0f, 12.0f}, 3, true},
        {"three of 12 and more", {0.0f, 12.0f}, 8, true},
        {"one of 36", {0.0f, 36.0f}, 1, true},
    };
    for (const Row& row : rows) {
        engine::GameObject* go = Node("Strip", nullptr);
        auto* strip = go->AddComponent<UpgradeCardScroll>();
        int started = 0, ended = 0;
        UpgradeMaterial taken;
        // The callbacks write to locals of this pass through references, so the strip may call
        // them only before the pass ends.
        strip->OnDragStarted = [&](UpgradeMaterial card) {
            ++started;
            taken = card;
        };
        strip->OnDragEnded = [&] { ++ended; };
        UpgradeCardScrollItem* card = Card(2);
        strip->BeginDrag(card, *pointer);
        // Every drag starts out as scrolling; the card is taken only once the pull is clear.
        EXPECT_EQ(strip->dragState, UpgradeCardScroll::DragState::ScrollRect);
        for (int i = 0; i < row.events; ++i) {
            pointer->delta = row.step;
            strip->Drag(*pointer);
        }
        EXPECT_EQ(started, row.started ? 1 : 0) << row.what;
        EXPECT_EQ(strip->dragState, row.started ? UpgradeCardScroll::DragState::Item
                                                : UpgradeCardScroll::DragState::ScrollRect)
            << row.what;
        if (row.started) {
            EXPECT_EQ(taken.Tier, 2) << row.what;
        }
        // The end is reported in both states, so a listener gets it even when no card was taken
        // out before.
        strip->EndDrag(*pointer);
        EXPECT_EQ(ended, 1) << row.what;
    }
}

TEST_F(CardStripTest, ATapSelectsOrDeselectsAndTheBackKeyCancelsIt) {
    UpgradeCardScrollItem* card = Card(3);
    EXPECT_TRUE(card->LevelContainer->activeSelf());
    EXPECT_EQ(card->Level->text(), "+3");
    EXPECT_FALSE(Card(0)->LevelContainer->activeSelf()) << "a tier-0 card has no label";

    int selected = 0, deselected = 0;
    card->SetCallback([&](auto*) { ++selected; }, [&](auto*) { ++deselected; });
    // The frame between press and release lets the card's own update see the held finger. The
    // pointer does not move, so the press stays a tap.
    const auto tap = [&] {
        card->OnPointerDown(*pointer);
        Frame();
        card->OnPointerUp(*pointer);
    };
    tap();
    EXPECT_EQ(selected, 1);
    card->MarkSelected(true);
    tap();
    EXPECT_EQ(deselected, 1) << "a tap on a selected card deselects it";
    card->MarkSelected(false);

    card->OnPointerDown(*pointer);
    // The back key works on a press that is still held: the card drops it at once and remembers
    // that the coming release must not count.
    EscapeHandler::Instance()->HandleEscapePress();
    EXPECT_FALSE(card->pointerDown) << "the back key releases the card";
    card->OnPointerUp(*pointer);
    EXPECT_EQ(selected, 1) << "and the release selects nothing";
    // The release clears the mark again, otherwise the next press would be swallowed too.
    EXPECT_FALSE(card->escapeCanceled);

    // A finger that moves more than sqrt(20) turns the press into a drag.
    int drags = 0;
    card->onDragStarted = [&](UpgradeCardScrollItem*, engine::PointerEventData&) { ++drags; };
    card->OnPointerDown(*pointer);
    // A move of (3, 4) has the squared length 25, just over the limit of 20.
    pointer->position = pointer->position + engine::Vector2{3.0f, 4.0f};
    // The move is noticed in the card's update and not in the pointer event, so a frame has to
    // pass before dragging is set.
    Frame();
    EXPECT_TRUE(card->dragging);
    // While it is dragged the card takes no presses; letting go makes it usable again.
    EXPECT_FALSE(card->Interactable());
    card->OnPointerUp(*pointer);
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(selected, 1) << "a drag is no tap";
    EXPECT_TRUE(card->Interactable());
}

TEST_F(CardStripTest, TheItemCardShowsOneStarPerTierOfItsBand) {
    engine::GameObject* go = Node("ItemCard", nullptr);
    auto* ui = go->AddComponent<EquipmentItemUI>();
    engine::GameObject* stars = Node("Stars", go->transform());
    for (int i = 0; i < 5; ++i) Node("Star", stars->transform())->AddComponent<engine::Image>();
    ui->StarContainer = stars->transform();
    ui->StatText = Label("Stat", go->transform());
    ui->CardAmountText = Label("Amount", go->transform());
    // Stars count within a band of five, so tier 6 starts again at one and 9 shows four. Tier 0
    // shows all five, matching the curve's tier for 0. The order goes up and down so that stars
    // must be switched on again as well as off.
    for (const auto& [tier, shown] :
         std::vector<std::pair<int, int>>{{0, 5}, {1, 1}, {5, 5}, {6, 1}, {9, 4}}) {
        ui->SetEquipmentItem(std::make_shared<BaseUpgradeItem>(db->Cannon, 1, tier));
        int count = 0;
        for (int i = 0; i < stars->transform()->childCount(); ++i)
            count += stars->transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(count, shown) << tier;
    }
    // Counts the stars the card has, not the four that are lit for tier 9.
    EXPECT_EQ(ui->StarCount(), 5);
    // The text comes from the last item of the loop and shows its total multiplier.
    EXPECT_EQ(ui->StatText->text(), "4780") << "total tier 9: 2390 levels x 2 bands";
    EXPECT_EQ(ui->CardAmountText->text(), "0");
}

}  // namespace
}  // namespace upgrade_lists_test
