// The market's buy page over a limited market of 20 goods rows, every kind traded once so that
// each row's stock refills on every frame (the page's per-frame step). Time per frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "content/scenes/Market.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/StaticState.h"
#include "engine/core/Template.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/EventManager.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/api/MarketBuyTab.h"
#include "game/hub/api/ShopData.h"
#include "game/hub/market/MarketStock.h"
#include "game/hub/menus/HubMenuBase.h"
#include "game/items/api/GlobalStats.h"

namespace {

constexpr int kRows = 20;

void BM_MarketPageFrame(benchmark::State& state) {
    std::int64_t now = 638'000'000'000'000'000;
    engine::Engine::Reset();
    engine::StaticState::ResetAll();
    RegisterContentTypes();
    Quorvale::Hub::BuildingProgress::SetClock([&now] { return now; });

    auto* db = engine::GameObject::Create("Catalogue")->AddComponent<Database>();
    db->GlobalStats = std::make_shared<GlobalStats>();
    auto tab = std::make_shared<Quorvale::Hub::MarketBuyTab>();
    tab->MarketType = Quorvale::Hub::MarketType::LimitedStackSize;
    for (int i = 1; i <= kRows; ++i) {
        ::ItemStats stats;
        stats.ItemType = static_cast<ItemType>(i);
        stats.BuyPrice = 5 * i;
        db->GlobalStats->ItemStats.push_back(stats);
        Quorvale::Hub::MarketBuyTab::MarketItem item;
        item.ItemType = stats.ItemType;
        item.LockedLvl = (i - 1) / 7;
        tab->ItemMultipliere.push_back(item);
    }
    auto building = std::make_shared<Quorvale::Hub::ShopData>();
    building->_SaveId = "BenchMarket";
    auto level = std::make_shared<Quorvale::Hub::ShopUpgrade>();
    level->MenuTabs = {tab};
    building->ShopUpgrades = {level, level, level};
    Quorvale::Hub::MarketStock stock(tab, building->SaveId());
    for (const auto& item : tab->ItemMultipliere) stock.SetItemStackAmount(item, -100);

    engine::GameObject* page =
        engine::Object::Instantiate(engine::Templates::Find(content::MarketScenes::kPage));
    page->SetActive(true);
    page->GetComponent<Quorvale::Hub::HubMenuBase>()->SetMenuData(building);
    engine::Engine::Frame(1.0f / 30.0f);

    for (auto _ : state) {
        now += 10'000'000 / 30;  // a thirtieth of a second on the trusted clock
        engine::Engine::Frame(1.0f / 30.0f);
    }
    // The first kind's stock as the page last refilled it (150 before the run).
    state.counters["stock"] = stock.Items().front()->Amount;
    engine::Engine::Reset();
}
BENCHMARK(BM_MarketPageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
