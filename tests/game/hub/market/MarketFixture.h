#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/StaticState.h"
#include "engine/core/testing/TempFolder.h"
#include "game/foundation/content/Database.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/api/MarketBuyTab.h"
#include "game/items/api/GlobalStats.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace market_test {

constexpr std::int64_t kSecond = 10'000'000;
constexpr std::int64_t kStart = 638'000'000'000'000'000;  // some UTC time, in ticks

using Quorvale::Hub::MarketBuyTab;
using Quorvale::Hub::MarketSellTab;
using Quorvale::Hub::MarketType;
using MarketItem = MarketBuyTab::MarketItem;

inline MarketItem Goods(ItemType type, int tier, float share = 1.0f, float multiplier = 1.0f) {
    MarketItem item;
    item.ItemType = type;
    item.LockedLvl = tier;
    item.MaxStackSize = share;
    item.Multiplier = multiplier;
    return item;
}

// A balance asset with three goods kinds (stock size 250, one unit a minute) in a catalogue, on
// a test clock the test moves, over a fresh data folder.
class MarketTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetDataDir(dataDir.path());
        Quorvale::Hub::BuildingProgress::SetClock([this] { return now; });
        db = engine::GameObject::Create("Catalogue")->AddComponent<Database>();
        db->GlobalStats = std::make_shared<GlobalStats>();
        db->GlobalStats->StackMinutes = 60;
        db->GlobalStats->GlobalStackSize = 250;
        db->GlobalStats->Affinity = engine::AnimationCurve::Linear(0.0f, 1.5f, 1.0f, 0.5f);
        for (auto [type, price] : {std::pair{ItemType::Lumber, 4}, std::pair{ItemType::Cloth, 8},
                                   std::pair{ItemType::Iron, 12}}) {
            ::ItemStats stats;
            stats.ItemType = type;
            stats.BuyPrice = price;
            stats.SellPrice = price / 2;
            db->GlobalStats->ItemStats.push_back(stats);
        }
    }

    // A new run of the game after this one saved its store as it closes: memory forgotten, the
    // files kept.
    void NewRun() {
        SecurePlayerPrefs::LocalSave();
        engine::StaticState::ResetAll();
        Database::SetUnSafeInstance(db);  // the test's catalogue stands in for the content's
        Quorvale::Hub::BuildingProgress::SetClock([this] { return now; });
    }

    template <class Tab = MarketBuyTab>
    static std::shared_ptr<Tab> MakeTab(MarketType kind, std::vector<MarketItem> goods) {
        auto tab = std::make_shared<Tab>();
        tab->MarketType = kind;
        tab->ItemMultipliere = std::move(goods);
        return tab;
    }

    engine::TempFolder dataDir{"market"};
    std::int64_t now = kStart;
    Database* db = nullptr;
};

}  // namespace market_test
