/*
 * Sets up the world that the gem mine tests share: a clock moved by hand, a building with one
 * upgrade level and a mine tab, and helpers that build rewards, gem kinds and an enabled mine
 * page. SetUp runs the rewards fixture first, then installs the clock and the building. MakePage
 * hands that building to a page and runs one frame. Tests then change `now`, the tab or the saved
 * records and ask the page to refresh. Templates are registered under a path, which is how tests
 * look them up.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/TimeSpan.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/gemmine/GemItemUI.h"
#include "game/economy/gemmine/GemMineCollectButton.h"
#include "game/economy/gemmine/GemMineCollectedGems.h"
#include "game/economy/gemmine/GemMineRewardsData.h"
#include "game/economy/gemmine/GemMineTab.h"
#include "game/economy/gemmine/GemMineUI.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/api/ShopData.h"
#include "tests/game/economy/RewardsFixture.h"

namespace gemmine_test {

constexpr std::int64_t kHour = engine::TimeSpan::TicksPerHour;
constexpr std::int64_t kDay = engine::TimeSpan::TicksPerDay;

inline constexpr const char* kButton = "Test/GemMineMilestoneButton";

// A milestone button with its gem and gold texts.
inline const engine::RegisterTemplate kButtonTemplate(kButton, [](engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* button = root.AddComponent<Quorvale::GemMine::GemMineCollectButton>();
    // Pairs each child's name with the button field that must point to its text, so both texts are
    // built by the same steps.
    for (auto [name, field] :
         {std::pair{"Gems", &Quorvale::GemMine::GemMineCollectButton::GemAmountText},
          std::pair{"Gold", &Quorvale::GemMine::GemMineCollectButton::GoldAmountText}}) {
        engine::GameObject* text = engine::GameObject::Create(name, root.transform());
        text->AddComponent<engine::RectTransform>();
        button->*field = text->AddComponent<engine::Text>();
    }
});

// Minimum and maximum are equal, so the random draw has one outcome and tests can expect exact
// amounts: Gems("a", 5, 100) pays 5 gems and 100 gold.
inline std::shared_ptr<Quorvale::GemMine::GemMineGemReward> Gems(const std::string& id, int gems,
                                                                 int gold) {
    auto reward = std::make_shared<Quorvale::GemMine::GemMineGemReward>();
    reward->_id = id;
    reward->AmountMinMax = {gems, gems};
    reward->GoldMinMax = {gold, gold};
    return reward;
}

// The profile and the treasure room's gateway (RewardsTest) on a fake trusted clock, with a
// mine building of one level whose tab lays down `GemAmount` gems over 24 hours.
class GemMineTest : public economy_test::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        // The lambda reads `now` on every call, so a test moves time by assigning to `now`;
        // nothing has to be installed again.
        Quorvale::Hub::BuildingProgress::SetClock([this] { return now; });
        tab = std::make_shared<Quorvale::Hub::GemMineTab>();
        auto level = std::make_shared<Quorvale::Hub::ShopUpgrade>();
        level->MenuTabs.push_back(tab);
        building = std::make_shared<Quorvale::Hub::ShopData>();
        building->_SaveId = "TestGemMine";
        building->ShopUpgrades.push_back(level);
    }
    void TearDown() override { RewardsTest::TearDown(); }

    // A mine page whose gem kinds pay `values`, enabled with the building.
    Quorvale::GemMine::GemMineUI* MakePage(const std::vector<int>& values = {1, 10, 100}) {
        engine::GameObject* root = engine::GameObject::Create("GemMinePage");
        // Kept inactive until the gem kinds and the building are set, so that the page is enabled
        // with its data in place.
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        auto* page = root->AddComponent<Quorvale::GemMine::GemMineUI>();
        for (int value : values) page->GemItems.push_back(Kind(value));
        page->SetMenuData(building);
        root->SetActive(true);
        engine::Engine::Frame(0.02f);
        return page;
    }

    // A gem kind's widget worth `value` gems.
    static engine::Template Kind(int value) {
        const std::string path = "Test/GemKind" + std::to_string(value);
        // A path is registered once per value, such as Test/GemKind10 for 10; later calls reuse
        // it. The builder captures `value` by copy because it can run after this function has
        // returned.
        if (!engine::Templates::Has(path)) {
            engine::Templates::Register(path, [value](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>();
                engine::GameObject* image =
                    engine::GameObject::Create("GemImage", root.transform());
                image->AddComponent<engine::RectTransform>();
                auto* gem = root.AddComponent<Quorvale::Hub::GemItemUI>();
                gem->GemImage = image->AddComponent<engine::Image>();
                gem->Value = value;
            });
        }
        return engine::Templates::Find(path);
    }

    // The values the page's first `count` gems pay.
    static int Pays(const Quorvale::GemMine::GemMineUI& page, int count) {
        int total = 0;
        for (int i = 0; i < count; ++i)
            total += page.Kind(page.SaveData()->Gems[static_cast<std::size_t>(i)])->Value;
        return total;
    }

    std::int64_t now = engine::DateTime(2026, 3, 1, 12, 0, 0).Ticks();
    std::shared_ptr<Quorvale::Hub::GemMineTab> tab;
    std::shared_ptr<Quorvale::Hub::ShopData> building;
};

}  // namespace gemmine_test
