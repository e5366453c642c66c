/*
 * Keeps a lazily loaded list of groups with their end times and writes it back to preferences.
 * Subscribe, Unsubscribe and GetGroup call Load first, which reads storage only while nothing is
 * loaded, and then work on the shared list in memory. Subscribe and Unsubscribe save at once,
 * while GetGroup leaves storage as it was.
 */
#include "game/liveops/offers/GlobalSpecialOffers.h"

#include <algorithm>
#include <memory>

#include "engine/core/StaticState.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/liveops/offers/OfferClock.h"

using Quorvale::Serialize::SerializeToString;

namespace {

using Info = GlobalSpecialOffers::SpecialOfferInfo;

// An empty optional means not loaded yet, which differs from a loaded registry with no groups.
std::optional<std::vector<Info>>& Groups() {
    static std::optional<std::vector<Info>> groups;
    SALTREIGN_RESET_LOCAL(groups, groups.reset());
    return groups;
}

}  // namespace

void GlobalSpecialOffers::Load() {
    if (Groups()) return;
    auto stored = SerializeToString::XmlDeserializeFromString<std::vector<Info>>(
        engine::PlayerPrefs::GetString(kKey, ""));
    std::vector<Info> groups = stored ? *stored : std::vector<Info>();
    const std::int64_t now = OfferClock::NowTicks();
    // A group whose end equals the current tick is kept; GetGroup uses the same strict comparison.
    std::erase_if(groups, [now](const Info& g) { return g.Time < now; });
    Groups() = std::move(groups);
}

void GlobalSpecialOffers::Save() {
    if (!Groups()) return;
    engine::PlayerPrefs::SetString(kKey, SerializeToString::XmlSerializeToString(*Groups()));
}

void GlobalSpecialOffers::Subscribe(const std::string& group, const engine::DateTime& time) {
    Subscribe(group, time.Ticks());
}

void GlobalSpecialOffers::Subscribe(const std::string& group, std::int64_t ticks) {
    Load();
    Groups()->push_back({group, ticks});
    Save();
}

void GlobalSpecialOffers::Unsubscribe(const std::string& group) {
    Load();
    auto& groups = *Groups();
    // Takes the first entry with this id. Subscribe appends without looking for one, so a group
    // subscribed twice still has its second entry afterwards.
    auto it = std::find_if(groups.begin(), groups.end(),
                           [&group](const Info& g) { return g.Id == group; });
    if (it != groups.end()) groups.erase(it);
    Save();
}

std::optional<GlobalSpecialOffers::SpecialOfferInfo> GlobalSpecialOffers::GetGroup(
    const std::string& group) {
    Load();
    auto& groups = *Groups();
    auto it = std::find_if(groups.begin(), groups.end(),
                           [&group](const Info& g) { return g.Id == group; });
    if (it == groups.end()) return std::nullopt;
    if (it->Time < OfferClock::NowTicks()) {
        // The stored text keeps the expired group until a later Save writes the list.
        groups.erase(it);
        return std::nullopt;
    }
    return *it;
}

void GlobalSpecialOffers::ResetForTests() {
    Groups().reset();
}
