/*
 * Registers the record types a catalogue can be built from, loads the catalogue asset and answers
 * lookups by scanning its two lists from front to back. Empty entries are skipped, so a gap in a
 * list does not break a search. The raw pointers handed out are borrowed: the shared pointers in
 * the catalogue own the objects, and callers must not delete them.
 */
#include "game/liveops/store/IAPInfo.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Resources.h"
#include "game/liveops/offers/DailyOffer.h"
#include "game/liveops/offers/RemoteConfigOffer.h"
#include "game/liveops/offers/SaltreignDailyOffer.h"
#include "game/liveops/offers/SpecialOfferPlayerStats.h"
#include "game/liveops/store/GemMineProduct.h"
#include "game/liveops/store/HardCurrencyProduct.h"
#include "game/liveops/store/IAPCurrencyProduct.h"
#include "game/liveops/store/ShipProduct.h"
#include "game/liveops/store/SoftCurrencyProduct.h"
#include "game/liveops/store/SpecialOfferProduct.h"
#include "game/liveops/store/SpecialPackageProduct.h"
#include "game/liveops/store/StarterPackProduct.h"
#include "game/liveops/store/TreasureChestProduct.h"

namespace {

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes outside ASCII.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void IAPInfo::RegisterProductTypes() {
    using engine::Resources;
    Resources::RegisterType<IAPInfo>();
    Resources::RegisterType<DefaultProduct>();
    Resources::RegisterType<GemMineProduct>();
    Resources::RegisterType<SpecialPackageProduct>();
    Resources::RegisterType<TreasureChestProduct>();
    Resources::RegisterType<HardCurrencyProduct>();
    Resources::RegisterType<IAPCurrencyProduct>();
    Resources::RegisterType<ShipProduct>();
    Resources::RegisterType<SoftCurrencyProduct>();
    Resources::RegisterType<StarterPackProduct>();
    Resources::RegisterType<SpecialOfferProduct>();
    Resources::RegisterType<DailyOffer>();
    Resources::RegisterType<SaltreignDailyOffer>();
    Resources::RegisterType<RemoteConfigOffer>();
    Resources::RegisterType<SpecialOfferPlayerStats>();
}

SpecialOfferBase* IAPInfo::GetSpecialOffer(const std::string& id) const {
    for (const auto& o : SpecialOffers) {
        if (o && o->id == id) return o.get();
    }
    return nullptr;
}

std::shared_ptr<IAPInfo> IAPInfo::LoadIAPInfo() {
    RegisterProductTypes();
    return engine::Resources::Load<IAPInfo>(kPath);
}

IAPProduct* IAPInfo::GetIAPProduct(const std::string& id) const {
    // Both sides are lowered, so "Gem_A" finds "gem_a". Of two ids that differ only in case, the
    // earlier entry wins.
    const std::string wanted = Lower(id);
    for (const auto& p : IAPProducts) {
        if (p && Lower(p->ProductId) == wanted) return p.get();
    }
    return nullptr;
}

std::vector<IAPProduct*> IAPInfo::GetAllProducts(const std::vector<std::string>& ids) const {
    std::vector<IAPProduct*> out;
    for (const auto& p : IAPProducts) {
        // Scanning the catalogue instead of ids means a repeated id adds nothing and an unknown
        // one is left out: ids {b, a, b, x} over a catalogue a, b, c give a, b.
        if (p && std::find(ids.begin(), ids.end(), p->ProductId) != ids.end())
            out.push_back(p.get());
    }
    return out;
}

std::vector<IAPProduct*> IAPInfo::GetProductGroup(const std::string& groupName) const {
    std::vector<IAPProduct*> out;
    for (const auto& p : IAPProducts) {
        // An empty groupName matches the products whose own group is empty.
        if (p && p->productGroup == groupName) out.push_back(p.get());
    }
    return out;
}
