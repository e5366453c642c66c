#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/api/TreasureInfo.h"
#include "game/foundation/core/Providers.h"

// What the treasures answer for the subsystems below them: the treasure room's gateway for the
// chests of store products and push gifts, the prize wheels' reload, the chest catalogue's
// names, the push gifts' level change and the developer tools' treasure switches. Installed at
// start-up; the stub grants and shows nothing (or gives the neutral answer noted).
class ITreasures {
public:
    static constexpr std::string_view kName = "ITreasures";
    virtual ~ITreasures() = default;

    // Opens (grants) the requested chests and shows them in the treasure room: `onDone` runs
    // once, after the room, or at once when no room can show them (then false). The stub grants
    // nothing, never calls `onDone` and answers false.
    virtual bool OpenTreasure(const std::vector<TreasureInfo>& chests,
                              std::function<void()> onDone) {
        (void)chests;
        (void)onDone;
        providers::Unbuilt("ITreasures::OpenTreasure");
        return false;
    }
    // The prize wheels take up spins added to the save store: the live wheel of that kind (paid
    // or daily), if any, reloads its counter.
    virtual void ReloadSpins(bool paid) {
        (void)paid;
        providers::Unbuilt("ITreasures::ReloadSpins");
    }
    // The display name of the chest of that id (its item name); none when the catalogue lacks
    // it (and from the stub).
    virtual std::optional<std::string> ChestName(const std::string& chestId) {
        (void)chestId;
        providers::Unbuilt("ITreasures::ChestName");
        return std::nullopt;
    }
    // After a push gift changed the level to `newLevel` (0-based) by `levelledBy`: the header's
    // level text, the levelling-up statistic and the quest checks.
    virtual void LevelChanged(int newLevel, int levelledBy) {
        (void)newLevel;
        (void)levelledBy;
        providers::Unbuilt("ITreasures::LevelChanged");
    }
    // Off: granted chests skip the treasure room and their callbacks run at once.
    virtual void SetCanLoadTreasureScene(bool canLoad) {
        (void)canLoad;
        providers::Unbuilt("ITreasures::SetCanLoadTreasureScene");
    }
    // Adds gems to the gem mine's collected gems.
    virtual void AddCollectedGems(int gems) {
        (void)gems;
        providers::Unbuilt("ITreasures::AddCollectedGems");
    }
    // Replaces the collected treasures and the active treasure maps, in place.
    virtual void SetTreasureLists(const std::vector<int>& treasureIds) {
        (void)treasureIds;
        providers::Unbuilt("ITreasures::SetTreasureLists");
    }

    template <class P>
    static void Unbuilt(std::vector<std::string>& out) {
        SALTREIGN_UNBUILT(out, P, ITreasures, OpenTreasure);
        SALTREIGN_UNBUILT(out, P, ITreasures, ReloadSpins);
        SALTREIGN_UNBUILT(out, P, ITreasures, ChestName);
        SALTREIGN_UNBUILT(out, P, ITreasures, LevelChanged);
        SALTREIGN_UNBUILT(out, P, ITreasures, SetCanLoadTreasureScene);
        SALTREIGN_UNBUILT(out, P, ITreasures, AddCollectedGems);
        SALTREIGN_UNBUILT(out, P, ITreasures, SetTreasureLists);
    }
};
