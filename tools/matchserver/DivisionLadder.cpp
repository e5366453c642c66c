/*
 * Reads the division table from JSON and answers which tier index a rating gets. Load fills a
 * ladder once and hands it out const, so Start and Next only read table_. Loading is all or
 * nothing: one bad division or tier gives a null pointer, which the caller has to check.
 */
#include "DivisionLadder.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace matchserver {
namespace {

// A whole number of the object into `out` (left as it is when absent); false when not whole.
bool Whole(const nlohmann::json& object, const char* key, int& out) {
    const auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_number_integer()) return false;
    out = it->get<int>();
    return true;
}

}  // namespace

std::shared_ptr<const DivisionLadder> DivisionLadder::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    // With exceptions off, a missing or malformed file gives a discarded value, which is not an
    // object and so ends in the first fail below.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    auto fail = [&file](const char* why) {
        engine::Log::Warning("Match server: no divisions from " + file.string() + ": " + why);
        return nullptr;
    };
    const auto tiers = json.is_object() ? json.find("TierData") : json.end();
    if (!json.is_object() || tiers == json.end() || !tiers->is_array() || tiers->empty())
        return fail("no \"TierData\" list");
    auto ladder = std::make_shared<DivisionLadder>();
    for (const auto& d : *tiers) {
        Quorvale::Divisions::DivisionsTierData division;
        const auto entries = d.is_object() ? d.find("Entries") : d.end();
        // Whole accepts an absent key, so a division without bounds keeps the struct's defaults.
        // Entries must be there, but may be empty.
        if (!d.is_object() || !Whole(d, "EloMinValue", division.EloMinValue) ||
            !Whole(d, "EloMaxValue", division.EloMaxValue) || entries == d.end() ||
            !entries->is_array())
            return fail("a division is not valid");
        for (const auto& e : *entries) {
            Quorvale::Divisions::DivisionsTierEntry tier;
            if (!e.is_object() || !Whole(e, "Index", tier.Index) ||
                !Whole(e, "EloLoseRankValue", tier.EloLoseRankValue) ||
                !Whole(e, "EloWinRankValue", tier.EloWinRankValue))
                return fail("a tier is not valid");
            division.Entries.push_back(tier);
        }
        ladder->table_.TierData.push_back(std::move(division));
    }
    return ladder;
}

int DivisionLadder::Start(std::int32_t elo) const {
    const auto* tier = table_.GetCurrentTier(std::max(elo, 0));
    return tier ? tier->Index : 0;
}

int DivisionLadder::Next(int division, std::int32_t before, std::int32_t after) const {
    const int from = std::max(before, 0);
    // An unchanged rating, or a new rating of 0, keeps the division without asking the table.
    // Since before is floored at 0, a move from -20 to 15 is judged as a rise from 0 to 15.
    if (after == from || after == 0) return division;
    const Quorvale::Divisions::DivisionsTierData* d = nullptr;
    const Quorvale::Divisions::DivisionsTierEntry* tier = nullptr;
    // A check that does not pass, or leaves tier null, falls through to the old division.
    if (after > from && table_.CheckNewTier(from, after, d, tier) && tier) return tier->Index;
    if (after < from && table_.CheckLoseTier(from, after, d, tier) && tier) return tier->Index;
    return division;
}

}  // namespace matchserver
