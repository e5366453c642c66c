// The buy/select list pages' own rules: rows shifting around ignored items, the tier caption, the
// unlock list; the ammunition price's level factor and the shop's chest by rarity.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/events/EventManager.h"
#include "game/items/equipment/fitting/BuyAmmoPage.h"
#include "game/items/equipment/fitting/BuySelectListPage.h"
#include "game/items/equipment/fitting/EquipsPage.h"
#include "game/presentation/widgets/UIButton.h"
#include "tests/game/profile/account/AccountFixture.h"

namespace buy_select_pages_test {
namespace {

using Quorvale::Hub::ActiveType;
using Quorvale::Hub::BuyAmmoPage;
using Quorvale::Hub::BuySelectListItem;
using Quorvale::Hub::BuySelectListPage;
using Quorvale::Hub::EquipsPage;

class BuySelectPagesTest : public account_test::AccountTest {};

// Rarities 1 and 2 share a chest, and a number outside 0 to 3, such as 7, falls back to the plain
// id.
TEST(EquipsPageChests, AnEpicItemOpensTheRareChest) {
    EXPECT_EQ(EquipsPage::ChestIdFor(0), "EquipmentNormal");
    EXPECT_EQ(EquipsPage::ChestIdFor(1), "EquipmentRare");
    EXPECT_EQ(EquipsPage::ChestIdFor(2), "EquipmentRare");
    EXPECT_EQ(EquipsPage::ChestIdFor(3), "EquipmentLegendary");
    EXPECT_EQ(EquipsPage::ChestIdFor(7), "Equipment");
}

TEST(BuyAmmoPagePrice, TheLevelFactorStopsAtNothing) {
    struct Case {
        float factor, maxPrice, price;
        int level;
        int expected;
    };
    // A level takes a tenth off the price: level 2 turns 100 into 80. In the third row 0.5 * 2 *
    // 90 = 90, and level 5 halves it to 45. Level 10 reaches 0, and level 12 would give -20
    // without the lower bound.
    const Case cases[] = {
        {1.0f, 1.0f, 100.0f, 2, 80}, {1.0f, 1.0f, 100.0f, 0, 100}, {0.5f, 2.0f, 90.0f, 5, 45},
        {1.0f, 1.0f, 100.0f, 10, 0}, {1.0f, 1.0f, 100.0f, 12, 0},  {1.0f, 1.0f, 100.0f, 40, 0},
        {1.0f, 1.0f, 2.5f, 0, 2},  // halves to even
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuyAmmoPage::AmmoPrice(c.factor, c.maxPrice, c.price, c.level), c.expected)
            << "level " << c.level;
}

// A page over names, some of which are not listed.
class NamesPage : public BuySelectListPage<std::string> {
public:
    std::vector<std::string> names;
    std::vector<std::string> ignored;
    std::vector<std::string> bought;

    std::vector<std::string> ShopList() override { return names; }
    engine::Template ListItemTemplate() override { return engine::Templates::Find(kRow); }
    std::string SaveID() override { return "NamesPageUnlocks"; }
    // Ignored names stay in ShopList and are skipped when rows are made, which is why row numbers
    // and shop indexes can differ.
    bool IgnoreCondition(const std::string& item, int) override {
        return std::find(ignored.begin(), ignored.end(), item) != ignored.end();
    }
    // The price carries the index, so a test can read from a row which position it was last filled
    // for.
    void SetListdata(BuySelectListItem& row, const std::string& item, int index) override {
        row.SetPrice(index * 10);
        row.SetButtonState(item == "locked" ? ActiveType::LevelRequired : ActiveType::Buy);
        if (item == "locked") row.SetLevel(3);
    }
    // The index has to be a position in the shop list, not a row number, or the wrong name is
    // recorded while something is ignored.
    void OnClickBuy(int index, BuySelectListItem&) override { bought.push_back(names[index]); }
    void Refresh() { UpdateList(); }

    static constexpr const char* kRow = "Tests/NamesPageRow";
};

// Registered during static initialization, before a test runs, under the same name that
// ListItemTemplate looks up.
const engine::RegisterTemplate kNamesRow(NamesPage::kRow, [](engine::GameObject& root) {
    content::ui::Box("Frame", root.transform(), {0, 0}, {400, 80});
    auto* row = root.AddComponent<BuySelectListItem>();
    // Both buttons sit at the same place because a row shows one or the other, depending on its
    // state.
    row->BuyButton = content::ui::LabelledButton("Buy", root.transform(), {0, 0}, {100, 60}, "",
                                                 {0, 0, 0, 1}, 20);
    row->LevelRequiredButton = content::ui::LabelledButton("Tier", root.transform(), {0, 0},
                                                           {100, 60}, "", {0, 0, 0, 1}, 20);
});

TEST_F(BuySelectPagesTest, ListRowsFollowTheirItemsAndTheTierCaptionFollowsTheLanguage) {
    engine::GameObject* go = engine::GameObject::Create("NamesPage");
    go->AddComponent<engine::RectTransform>();
    auto* page = go->AddComponent<NamesPage>();
    page->Content = go->transform();
    page->names = {"anchor", "flag", "locked", "sail"};
    page->ignored = {"flag"};
    page->Refresh();
    ASSERT_EQ(page->listItems.size(), 3u);
    // With "flag" left out, row 1 shows "locked", which is shop index 2. Passing the row number on
    // would buy "flag" instead.
    page->listItems[1]->BuyButton->onClick.Invoke();
    EXPECT_EQ(page->bought, std::vector<std::string>{"locked"});

    // "flag" is listed now: the rows after it shift and act on what they show.
    page->ignored.clear();
    page->Refresh();
    ASSERT_EQ(page->listItems.size(), 4u);
    const int expectedPrice[] = {0, 10, 20, 30};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(page->ShopIndexOfRow(i), i);
        EXPECT_EQ(page->listItems[static_cast<std::size_t>(i)]->price, expectedPrice[i]);
    }
    // Row 1 was wired for "locked" before the refresh. It must now buy "flag", and a single time:
    // a listener left over from the first fill would add an extra entry to the list below.
    page->listItems[1]->BuyButton->onClick.Invoke();
    page->listItems[3]->BuyButton->onClick.Invoke();
    EXPECT_EQ(page->bought, (std::vector<std::string>{"locked", "flag", "sail"}));

    // The locked row shows only its tier button, captioned with the level.
    BuySelectListItem* locked = page->listItems[2].Get();
    EXPECT_FALSE(locked->BuyButton->gameObject()->activeSelf());
    EXPECT_TRUE(locked->LevelRequiredButton->gameObject()->activeSelf());
    auto* caption = locked->LevelRequiredButton->GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "Tier 3");
    // The caption is blanked so that the language event alone can bring the text back.
    caption->SetText("");
    EventManager::LanguageChanged();
    EXPECT_EQ(caption->text(), "Tier 3");

    // The unlock list round-trips through the save store.
    page->unlockedIDs = {"anchor", "sail"};
    page->Save();
    // Clearing the list between Save and Load makes sure that the compared ids come from the store
    // and not from memory.
    page->unlockedIDs.clear();
    page->Load();
    EXPECT_EQ(page->unlockedIDs, (std::vector<std::string>{"anchor", "sail"}));
}

}  // namespace
}  // namespace buy_select_pages_test
