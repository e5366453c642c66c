/*
 * Holds the player's online account: ship, rating, divisions, cosmetics, skills and multipliers.
 * Instance creates the single account and subscribes it to sign-in and script messages. A
 * successful sign-in requests the account details, and LoadAccountDetails takes over the values
 * that pass its checks. Local changes are marked dirty until SavePlayerStats sends them with the
 * multipliers, and the stored copies move only when the backend confirms. Answers arrive later, so
 * callbacks first check that the same account still exists.
 */
#include "game/net/account/NetworkAccount.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "game/foundation/content/Database.h"
#include "game/net/library/NetworkEvents.h"
#include "game/net/library/NetworkGameHandler.h"
#include "platform/gamesparks/GSRequest.h"
#include "platform/gamesparks/IGameSparks.h"
#include "platform/services/PlatformServices.h"

namespace Tindrel::Networking {
namespace {

namespace gs = platform::gamesparks;

// Returned by reference, so that Instance can fill the slot and ResetForTests can empty it.
std::unique_ptr<NetworkAccount>& Slot() {
    static std::unique_ptr<NetworkAccount> account;
    SALTREIGN_RESET_LOCAL_IN(Services, account, NetworkAccount::ResetForTests());
    return account;
}

std::shared_ptr<gs::IGameSparks>& BackendSlot() {
    static std::shared_ptr<gs::IGameSparks> backend;
    SALTREIGN_RESET_LOCAL_IN(Services, backend, backend.reset());
    return backend;
}

template <class List>
bool HasNetworkId(const List& list, int id) {
    // A negative id matches nothing, even if a record carries the same negative number.
    if (id < 0) return false;
    for (const auto& record : list)
        if (record && record->NetworkID == id) return true;
    return false;
}

// The catalogue ship with that network id, or none.
const Database::Ship* ShipByNetworkId(int id) {
    Database* db = Database::Instance();
    return db ? db->FindShipByNetworkID(id) : nullptr;
}

void Refused(const char* key, int value) {
    engine::Log::Warning(std::string("NetworkAccount: the account details' \"") + key +
                         "\" holds " + std::to_string(value) + ", which is not valid; kept " +
                         "the account's value");
}

// A tier index of the division table (or -1).
bool IsDivision(int value) {
    return value >= -1 && value <= 12;
}

std::optional<SkillNames> Skill(int value) {
    // Relies on None being the lowest and Reload the highest value of the enum; a skill added
    // after Reload would be refused until this range is widened.
    if (value < static_cast<int>(SkillNames::None) || value > static_cast<int>(SkillNames::Reload))
        return std::nullopt;
    return static_cast<SkillNames>(value);
}

std::int32_t Hundredths(float value) {
    // Sends a multiplier as a whole number of hundredths, cut off and not rounded: 1.25 becomes
    // 125, and so does 1.256.
    return static_cast<std::int32_t>(value * 100.0f);
}

}  // namespace

NetworkAccount& NetworkAccount::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<NetworkAccount>();
    // Set up only once the account is in its slot; setUp_ keeps later calls from subscribing
    // again.
    if (!slot->setUp_) slot->Ini();
    return *slot;
}

void NetworkAccount::ResetForTests() {
    if (auto& slot = Slot()) {
        // The events refer to the account by address, so both handlers go before it is destroyed.
        NetworkEvents::OnAuthenticated.Remove(slot.get(), &NetworkAccount::OnAuthenticated);
        NetworkEvents::OnScriptMessageReceived.Remove(slot.get(), &NetworkAccount::OnScriptMessage);
        slot.reset();
    }
    BackendSlot().reset();
}

void NetworkAccount::SetBackend(std::shared_ptr<gs::IGameSparks> backend) {
    BackendSlot() = std::move(backend);
}

std::shared_ptr<gs::IGameSparks> NetworkAccount::Backend() const {
    // A backend given through SetBackend wins, then the running game handler's, then the
    // platform's shared one. It is looked up on each call, so a change takes effect with the next
    // request.
    if (BackendSlot()) return BackendSlot();
    if (NetworkGameHandler* handler = NetworkGameHandler::UnSafeInstance())
        return handler->Backend();
    return platform::PlatformServices::Shared().gameSparks;
}

void NetworkAccount::Ini() {
    setUp_ = true;
    NetworkEvents::OnAuthenticated.Add(this, &NetworkAccount::OnAuthenticated);
    NetworkEvents::OnScriptMessageReceived.Add(this, &NetworkAccount::OnScriptMessage);
}

PlayerShipData* NetworkAccount::CurrentPlayerShipData() {
    // Looked up on first use and then kept. While there is no database the result stays null and
    // the next call tries again.
    if (!_PlayerShipData) {
        if (Database* db = Database::Instance()) _PlayerShipData = db->GetShipData(CurrentShipId);
    }
    return _PlayerShipData;
}

void NetworkAccount::OnAuthenticated(AuthType, bool isSuccess) {
    engine::Log::Info(std::string("NetworkEvents OnAuthenticated with state: ") +
                      (isSuccess ? "True" : "False"));
    if (!isSuccess) return;
    auto backend = Backend();
    if (!backend) return;
    engine::Log::Info("Fetching account details");
    // The account lives for the run (a reset in tests drops the answer with it).
    NetworkAccount* self = this;
    backend->Send(gs::AccountDetailsRequest(), [self](const gs::GSResponse& answer) {
        // Compares the address before using it: if the account has been reset in the meantime, the
        // answer is dropped untouched.
        if (Slot().get() != self) return;
        if (answer.HasErrors()) {
            engine::Log::Warning("NetworkAccount: the account details failed: " +
                                 answer.Errors().JSON());
            return;
        }
        self->LoadAccountDetails(answer.ScriptData());
    });
}

void NetworkAccount::LoadAccountDetails(const gs::GSData& script) {
    auto number = [&script](const gs::GSData& data, const char* key) {
        // A missing number reads as 0 and then passes through the same checks as a sent one.
        return data.GetInt(key).value_or(0);
    };
    const int ship = number(script, "SelectedShip");
    engine::Log::Info("CurrentShip is: " + std::to_string(ship));
    // The network index and the catalogue ID change together or not at all, so the two always name
    // the same ship here.
    if (const Database::Ship* record = ShipByNetworkId(ship)) {
        CurrentShip = ship;
        CurrentShipId = record->ID;
    } else {
        Refused("SelectedShip", ship);
    }
    Elo = number(script, "Elo");
    if (const int division = number(script, "CurrentDivision"); IsDivision(division)) {
        CurrentDivision = division;
    } else {
        Refused("CurrentDivision", division);
    }
    Database* db = Database::Instance();
    // Without a database no flag can be checked, so the current one stays. Clean is used because a
    // value that came from the backend need not be sent back.
    if (const int flag = number(script, "Flag"); db && HasNetworkId(db->Flags, flag)) {
        CurrentFlag.Clean(flag);
    } else {
        Refused("Flag", flag);
    }
    if (const int sail = number(script, "Sail"); db && HasNetworkId(db->Sails, sail)) {
        CurrentSail.Clean(sail);
    } else {
        Refused("Sail", sail);
    }
    if (const int highest = number(script, "HighestDivision"); IsDivision(highest)) {
        HighestDivision = highest;
    } else {
        Refused("HighestDivision", highest);
    }
    // Without this block the equipped skills stay as they are; within it each slot is checked
    // alone, so one bad value does not block the other.
    if (auto skills = script.GetGSData("Skills")) {
        const char* keys[] = {"Slot1", "Slot2"};
        for (int i = 0; i < 2; ++i) {
            const int value = number(*skills, keys[i]);
            if (auto skill = Skill(value)) {
                EquippedSkills[static_cast<std::size_t>(i)] = *skill;
            } else {
                Refused(keys[i], value);
            }
        }
    }
    // These are the multipliers the backend holds, which SavePlayerStats compares with the current
    // ones to see whether anything changed. A key missing from the block counts as 0.
    if (auto mods = script.GetGSData("Mods")) {
        auto real = [&mods](const char* key) { return mods->GetFloat(key).value_or(0.0f); };
        damageMod = real("Damage");
        speedMod = real("Speed");
        healthMod = real("Health");
        equippedSkillMods = {real("Slot1Mod"), real("Slot2Mod")};
    }
    // Zero or a missing field means no reward at sign-in, so it passes without a warning and the
    // current value stays.
    if (const int reward = number(script, "SeasonReward"); reward > 0) {
        if (IsDivision(reward)) {
            SeasonReward = reward;
        } else {
            Refused("SeasonReward", reward);
        }
    }
    // Raised once, after all fields are in place, so listeners do not see a half-loaded account.
    OnChanged.Invoke();
}

void NetworkAccount::OnScriptMessage(const gs::GSData& message) {
    // Other script messages are ignored, including those without a code.
    if (message.GetString("extCode").value_or("") != "SEASONREWARD") return;
    const gs::GSData data = message.GetGSData("data").value_or(gs::GSData());
    const int reward = data.GetInt("SeasonReward").value_or(0);
    if (IsDivision(reward)) {
        SeasonReward = reward;
    } else {
        Refused("SeasonReward", reward);
    }
    OnChanged.Invoke();
}

void NetworkAccount::EquipSkill(int index, SkillNames skill) {
    if (index < 0 || index > 1) return;
    const auto other = static_cast<std::size_t>(1 - index);
    // A skill can sit in one slot only, so equipping it here empties the other: with Reload in
    // slot 1, EquipSkill(0, Reload) leaves Reload in slot 0 and None in slot 1.
    if (EquippedSkills[other] == skill) EquippedSkills[other] = SkillNames::None;
    EquippedSkills[static_cast<std::size_t>(index)] = skill;
    dirtySkills = true;
}

void NetworkAccount::SavePlayerStats(int shipIndex, std::function<void()> OnSaved) {
    const Multipliers now = providers::Provider<IProfile>::Get().NetworkMultipliers(
        EquippedSkills[0], EquippedSkills[1]);
    const float a = now.damage, b = now.speed, c = now.health;
    const float m1 = now.skills[0], m2 = now.skills[1];
    // Exact comparison of floats is enough, because after a confirmed save the stored copies are
    // the very values computed here earlier.
    const bool skillModsChanged = m1 != equippedSkillMods[0] || m2 != equippedSkillMods[1];
    if (shipIndex == CurrentShip && !dirtySkills && !CurrentFlag.Dirty && !CurrentSail.Dirty &&
        a == damageMod && b == speedMod && c == healthMod && !skillModsChanged) {
        engine::Log::Info("<color=red> Nothing to save, current ship is: " +
                          std::to_string(CurrentShip) + " </color>");
        // With nothing to send the caller is told at once, before this method returns.
        if (OnSaved) OnSaved();
        return;
    }
    auto request = gs::LogEventRequest().SetEventKey("PLAYER_EQUIPSHIP");
    // The ship and the three main multipliers go with every save; skills, flag, sail and slot
    // multipliers are added only if they changed.
    request.SetEventAttribute("SHIP_INDEX", static_cast<std::int32_t>(shipIndex));
    if (dirtySkills) {
        request.SetEventAttribute("SKILL1", static_cast<std::int32_t>(EquippedSkills[0]));
        request.SetEventAttribute("SKILL2", static_cast<std::int32_t>(EquippedSkills[1]));
    }
    if (CurrentFlag.Dirty) request.SetEventAttribute("FLAG", CurrentFlag.Value());
    if (CurrentSail.Dirty) request.SetEventAttribute("SAIL", CurrentSail.Value());
    request.SetEventAttribute("DAMAGE", Hundredths(a));
    request.SetEventAttribute("SPEED", Hundredths(b));
    request.SetEventAttribute("HEALTH", Hundredths(c));
    if (skillModsChanged) {
        request.SetEventAttribute("SLOT1MOD", Hundredths(m1));
        request.SetEventAttribute("SLOT2MOD", Hundredths(m2));
    }
    auto backend = Backend();
    if (!backend) {
        engine::Log::Warning("NetworkAccount: no backend to store the loadout on");
        // Ends without calling OnSaved and leaves the dirty marks alone, so the next save sends
        // the changes again.
        return;
    }
    NetworkAccount* self = this;
    // Ship and multipliers are captured by value, so the answer records what was sent even if the
    // profile changes while waiting.
    backend->Send(request, [self, shipIndex, a, b, c, m1, m2, skillModsChanged,
                            OnSaved = std::move(OnSaved)](const gs::GSResponse& answer) {
        // After an error the account stays unchanged and OnSaved is not called, so callers cannot
        // rely on it as a sign that the request has ended.
        if (Slot().get() != self || answer.HasErrors()) return;
        // The multipliers count as stored only now: a refused save leaves them to be sent again.
        self->damageMod = a;
        self->speedMod = b;
        self->healthMod = c;
        if (skillModsChanged) self->equippedSkillMods = {m1, m2};
        self->CurrentShip = shipIndex;
        self->dirtySkills = false;
        if (OnSaved) OnSaved();
    });
}

}  // namespace Tindrel::Networking
