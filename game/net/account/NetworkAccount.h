#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/items/api/SkillNames.h"
#include "game/net/account/DirtyValue.h"
#include "game/net/library/AuthType.h"
#include "game/profile/api/IProfile.h"
#include "platform/gamesparks/GSData.h"

class PlayerShipData;
namespace platform::gamesparks {
class IGameSparks;
}

namespace Tindrel::Networking {

// The player's multiplayer account as the game sees it: the loadout taken into arena matches
// (ship, flag, sail, two skills), the rating, the current and highest division and a pending
// season reward. One game-wide instance, set up on first use: from then on it reloads itself
// from the backend's account details after every successful sign-in, and takes the backend's
// "SEASONREWARD" messages.
//
// The account details are outside input: a ship, flag or sail id that names no catalogue
// record, a division or season reward outside -1..12 and a skill slot that holds no skill keep
// the value the account had, with a warning. A missing whole number reads as 0.
//
// SavePlayerStats stores a changed loadout with the log event "PLAYER_EQUIPSHIP" (the player's
// multiplayer stat multipliers ×100 with it). Only a successful answer counts: the stored
// ship, the multipliers last sent and the skills' changed flag move then, so a refused save is
// sent again whole the next time. The flag and the sail stay dirty after a save (only a load
// cleans them), so later saves carry them again.
class NetworkAccount {
public:
    std::string CurrentShipId = "El_Gigante";
    int CurrentShip = -1;  // network id of the stored ship; -1 not known yet
    DirtyValue<int> CurrentFlag{0};
    DirtyValue<int> CurrentSail{0};
    std::array<SkillNames, 2> EquippedSkills{SkillNames::None, SkillNames::None};
    int Elo = -1;              // -1: not known yet
    int CurrentDivision = -1;  // tier index; -1: not known yet
    int HighestDivision = -1;
    int SeasonReward = -1;  // -1: none pending
    float damageMod = 0.0f, speedMod = 0.0f, healthMod = 0.0f;
    std::array<float, 2> equippedSkillMods{0.0f, 0.0f};
    bool dirtySkills = false;
    // After every load and every season-reward message.
    engine::Event<> OnChanged;

    // Sets the service up on first use.
    static NetworkAccount& Instance();
    // Back to a fresh account, not set up (tests).
    static void ResetForTests();
    // What a save sends of the player, from the profile (IProfile::NetworkMultipliers).
    using Multipliers = MatchMultipliers;
    // The backend it talks to; unset: the match handler's backend.
    static void SetBackend(std::shared_ptr<platform::gamesparks::IGameSparks> backend);

    // The cached content record of the selected ship; without one, the catalogue's record of
    // CurrentShipId (cached).
    PlayerShipData* CurrentPlayerShipData();
    void SetCurrentPlayerShipData(PlayerShipData* data) { _PlayerShipData = data; }

    // Stores the loadout with `shipIndex` (a ship's network id) as the selected ship; with
    // nothing changed it calls OnSaved at once and sends nothing. OnSaved runs only on success.
    void SavePlayerStats(int shipIndex, std::function<void()> OnSaved);
    // Puts `skill` into slot `index` (0 or 1); the other slot, holding the same skill, empties.
    void EquipSkill(int index, SkillNames skill);
    void NetworkAccountChanged() { OnChanged.Invoke(); }

    // What the account details answer's script data holds (public for the tests' fixtures).
    void LoadAccountDetails(const platform::gamesparks::GSData& script);

private:
    void Ini();
    void OnAuthenticated(AuthType type, bool isSuccess);
    void OnScriptMessage(const platform::gamesparks::GSData& message);
    std::shared_ptr<platform::gamesparks::IGameSparks> Backend() const;

    PlayerShipData* _PlayerShipData = nullptr;
    bool setUp_ = false;
};

}  // namespace Tindrel::Networking
