#pragma once
// A loadout picked through the lobby's own pages, as a player does: a flag, a sail and a skill,
// then the shipyard's next ship (the catalogue's second, Grimjaw, network id 14) and its select
// control. The harbour's pages are taken to have given two flags and a sail, and the shipyard to
// have sold the second ship.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/economy/rewards/RewardClaims.h"
#include "game/foundation/content/Database.h"
#include "game/hub/api/ShipStats.h"
#include "game/net/account/NetworkAccount.h"
#include "game/ships/api/PlayerShipData.h"
#include "tests/game/mainroad/RoadHarbour.h"

namespace road {

// `press` taps a control once it is free (false when it never was; `failed` then says why);
// `flagRow` is the flag page's row picked ("Row1" the first flag owned). The view holds
// "shipBefore", "skillMenu" and "select" once the select control was pressed, or "stopped".
inline nlohmann::json PickALoadout(const std::function<bool(const char*)>& press,
                                   std::string& failed, const char* flagRow = "Row1") {
    RewardClaims::StoreUnlocks<std::string>("FlagUnlocks", {"Pirate", "Spain"});
    RewardClaims::StoreUnlocks<std::string>("SailsUnlocks", {"Crimson"});
    if (PlayerShipData* bought = Database::Instance()->GetShipData("Grimjaw")) {
        bought->GetShipStats()->Unlocked = true;
        ShipStats::SaveStats(bought->name(), *bought->GetShipStats());
    }
    nlohmann::json view;
    view["shipBefore"] = Tindrel::Networking::NetworkAccount::Instance().CurrentShip;
    auto stop = [&](const char* step) {
        return nlohmann::json{{"stopped", step + (": " + failed)}};
    };
    if (!press("Shipyard")) return stop("shipyard");
    if (!press("Flags") || !press(flagRow) || !press("Back")) return stop("flags");
    if (!press("Sails") || !press("Row1") || !press("Back")) return stop("sails");
    if (!press("Skills") || !press("Slot2") || !press("Skill2")) return stop("skills");
    view["skillMenu"] = mainroad::CurrentMenu();
    if (!press("Back")) return stop("skills back");
    // The shipyard opens on the account's ship again; the next one is the ship bought.
    if (!press("Next") || !press("Select")) return stop("select");
    view["select"] = true;
    return view;
}

}  // namespace road
