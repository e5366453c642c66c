// One frame of the special offers: the Update of five running offers (two daily offers in
// their countdown, one waiting for the next day, two spender-tier offers in a window), as the
// store manager calls it every frame. Reports the time per frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Paths.h"
#include "game/liveops/offers/DailyOffer.h"
#include "game/liveops/offers/OfferClock.h"
#include "game/liveops/offers/SpecialOfferPlayerStats.h"
#include "game/liveops/store/DefaultProduct.h"
#include "game/liveops/store/IAPInfo.h"
#include "game/liveops/store/IAPManager.h"

namespace {

void BM_OfferFrame(benchmark::State& state) {
    engine::Paths::SetDataDir(std::filesystem::temp_directory_path() / "saltreign-bench-offers");
    const engine::DateTime monday(2024, 3, 4, 10, 0, 0, engine::DateTimeKind::Utc);
    OfferClock::Set([monday] { return monday; });
    auto catalogue = std::make_shared<IAPInfo>();
    for (const char* id : {"A", "B", "C", "D"}) {
        auto p = std::make_shared<DefaultProduct>();
        p->ProductId = id;
        p->productType = ProductType::NonConsumable;
        catalogue->IAPProducts.push_back(p);
    }
    IAPManager::SetIAPProductsData(catalogue);
    std::vector<std::shared_ptr<SpecialOfferBase>> offers;
    for (engine::DayOfWeek day :
         {engine::DayOfWeek::Monday, engine::DayOfWeek::Monday, engine::DayOfWeek::Friday}) {
        auto daily = std::make_shared<DailyOffer>();
        daily->id = "Daily" + std::to_string(offers.size());
        DailyOfferInfo entry;
        entry.Week = day;
        entry.ProductIds = {"A", "B"};
        daily->Offers.push_back(entry);
        offers.push_back(daily);
    }
    for (int i = 0; i < 2; ++i) {
        auto spender = std::make_shared<SpecialOfferPlayerStats>();
        spender->id = "Spender" + std::to_string(i);
        spender->IAPOffersLow = {{"C", 5}, {"D", 5}};
        offers.push_back(spender);
    }
    for (auto& offer : offers) {
        offer->iapInfo = catalogue.get();
        offer->Initialize();
        offer->Update();
    }
    for (auto _ : state) {
        for (auto& offer : offers) offer->Update();
    }
    for (auto& offer : offers) {
        if (auto* daily = dynamic_cast<DailyOffer*>(offer.get())) daily->DeleteSaveData();
    }
    OfferClock::Reset();
    IAPManager::ResetForTests();
}
BENCHMARK(BM_OfferFrame);

}  // namespace
