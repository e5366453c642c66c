/*
 * Turns button presses into hub events, and answers the hub and the server's status messages by
 * changing the buttons. Awake wires the special buttons and fills skillsIndex, which
 * OnSpecialActivated later needs to find the button whose overlay it starts. Hub subscriptions
 * last from OnEnable to OnDisable, while the status messages are taken from Start until OnDestroy
 * under the player id kept in subscribed_. A press changes no overlay by itself; that waits for
 * the hub to report a cooldown.
 */
#include "game/arena/NetworkInputManager.h"

#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"
#include "game/arena/ui/CooldownButton.h"
#include "game/foundation/events/EventManager.h"
#include "game/items/api/SkillNames.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/library/NetworkPlayer.h"
#include "game/net/match/MessageHandler.h"
#include "game/net/match/NetworkAccount.h"
#include "game/net/match/NetworkEventManager.h"
#include "game/ships/core/ShipProfile.h"

namespace Tindrel::Networking {

namespace {
using MC = MessageConstants;
}  // namespace

// The cast relies on SpecialAbility listing the skills' powers in the order of SkillNames, two
// numbers higher, so an entry added or moved in only one of the enums shifts the mapping. The
// range check keeps other numbers from becoming a power that does not exist.
SpecialAbility NetworkInputManager::PowerOfSkill(int skill) {
    if (skill <= static_cast<int>(SkillNames::None) || skill > static_cast<int>(SkillNames::Reload))
        return SpecialAbility::None;
    return static_cast<SpecialAbility>(skill + 2);
}

void NetworkInputManager::Awake() {
    InputManagerBase::Awake();
    // The buttons may outlive the reader within the scene's teardown: a click then does nothing.
    const engine::Ref<NetworkInputManager> self(this);
    // Without a button the power gets no skillsIndex entry, and OnSpecialActivated then logs an
    // error for it. If two slots hold the same power, both buttons raise it, but the index keeps
    // the later slot, which alone shows the cooldown.
    const auto bind = [this, self](std::size_t slot, SpecialAbility type) {
        NetworkSkillCooldownButton* button = SpecialButtons[slot].Get();
        if (!button) return;
        button->onClick.AddListener(this, [self, type] {
            if (auto* input = self.Get()) input->OnSpecialClicked(type);
        });
        skillsIndex[type] = static_cast<int>(slot);
    };
    bind(0, SpecialAbility::Handbrake);
    bind(1, SpecialAbility::Surge);
    const auto& equipped = NetworkAccount::Instance().EquippedSkills;
    // Entry i goes to button i + 2, behind the two fixed powers, so entry 1 takes the last button,
    // 3. With four buttons in the array, the account may hold at most two entries.
    for (std::size_t i = 0; i < equipped.size(); ++i) {
        const int skill = static_cast<int>(equipped[i]);
        SpecialAbility power = PowerOfSkill(skill);
        // An empty slot is normal and passes silently; only a number outside the skill range is
        // logged.
        if (power == SpecialAbility::None && skill != static_cast<int>(SkillNames::None)) {
            engine::Log::Warning("NetworkInputManager: skipped the equipped skill " +
                                 std::to_string(skill) + ", which names no skill");
        }
        NetworkSkillCooldownButton* button = SpecialButtons[i + 2].Get();
        if (power == SpecialAbility::None) {
            // The button is shown empty and stays unbound: it gets no click listener and no
            // skillsIndex entry.
            if (button) button->SetSkill(SkillNames::None);
            continue;
        }
        bind(i + 2, power);
        if (button) button->SetSkill(static_cast<SkillNames>(skill));
    }
    if (auto* toggle = ControlToggleBtn.Get())
        toggle->onClick.AddListener(this, &NetworkInputManager::OnToggle);
}

void NetworkInputManager::OnDestroy() {
    InputManagerBase::OnDestroy();
    if (auto* toggle = ControlToggleBtn.Get())
        toggle->onClick.RemoveListener(this, &NetworkInputManager::OnToggle);
    // The status messages do not follow enabling and disabling, so they have to be given up here.
    Unsubscribe();
}

void NetworkInputManager::OnEnable() {
    InputManagerBase::OnEnable();
    NetworkEventManager::OnDirectionalCooldownChanged.Add(
        this, &NetworkInputManager::OnDirectionalCooldownChanged);
    EventManager::OnPlayerDied.Add(this, &NetworkInputManager::EventManager_OnPlayerDied);
    NetworkEventManager::OnSpecialActivated.Add(this, &NetworkInputManager::OnSpecialActivated);
}

void NetworkInputManager::OnDisable() {
    InputManagerBase::OnDisable();
    NetworkEventManager::OnDirectionalCooldownChanged.Remove(
        this, &NetworkInputManager::OnDirectionalCooldownChanged);
    EventManager::OnPlayerDied.Remove(this, &NetworkInputManager::EventManager_OnPlayerDied);
    NetworkEventManager::OnSpecialActivated.Remove(this, &NetworkInputManager::OnSpecialActivated);
}

void NetworkInputManager::Start() {
    InputManagerBase::Start();
    auto* handler = NetworkGameHandler::UnSafeInstance();
    const auto self = handler ? handler->GetSelf() : nullptr;
    const std::string id = self ? self->GlobalUserId() : std::string();
    if (id.empty()) {
        engine::Log::Warning(
            "NetworkInputManager: no local player; the mortar button stays hidden");
        return;
    }
    ListenToPlayer(id);
}

void NetworkInputManager::ListenToPlayer(const std::string& playerID) {
    // Must run while subscribed_ still holds the old id, or the old handlers could no longer be
    // removed. An empty new id thus simply ends the listening.
    Unsubscribe();
    localPlayerID = playerID;
    if (playerID.empty()) return;
    subscribed_ = playerID;
    MessageHandler::SubscribeToPlayerMessages(MC::INFLICTSTATUSEFFECT, subscribed_, this,
                                              &NetworkInputManager::OnStatusEffectInflicted);
    MessageHandler::SubscribeToPlayerMessages(MC::CLEARSTATUSEFFECT, subscribed_, this,
                                              &NetworkInputManager::OnStatusEffectCleared);
}

void NetworkInputManager::Unsubscribe() {
    // Goes by subscribed_, not the public localPlayerID, which can change without the subscription
    // changing. Empty means nothing is subscribed, so a repeated call does nothing.
    if (subscribed_.empty()) return;
    MessageHandler::UnsubscribeFromPlayerMessages(MC::INFLICTSTATUSEFFECT, subscribed_, this,
                                                  &NetworkInputManager::OnStatusEffectInflicted);
    MessageHandler::UnsubscribeFromPlayerMessages(MC::CLEARSTATUSEFFECT, subscribed_, this,
                                                  &NetworkInputManager::OnStatusEffectCleared);
    subscribed_.clear();
}

void NetworkInputManager::PressFire(int dir) {
    NetworkEventManager::DirectionalFireInput(dir);
}

void NetworkInputManager::OnFireDown(int dir) {
    NetworkEventManager::FireDown(dir);
}

void NetworkInputManager::OnSpecialClicked(SpecialAbility type) {
    NetworkEventManager::SpecialClicked(type);
}

void NetworkInputManager::OnToggle() {
    // Any layout number other than 0 and 1 is left as it is.
    const int controls = ShipProfile::Get().MovementControls();
    if (controls == 1) {
        EventManager::SetMovementControl(0);
    } else if (controls == 0) {
        EventManager::SetMovementControl(1);
    }
}

void NetworkInputManager::OnDirectionalCooldownChanged(int dir, float time, float remaining) {
    // The negated comparison drops NaN as well as zero and negative times.
    if (!(remaining > 0.0f)) return;
    // Every side but 1 counts as port: side 3 with time 8 and remaining 6 calls SetCooldown(6, 4)
    // on FiringButtons[1].
    if (CooldownButton* button = FiringButtons[dir == 1 ? 0 : 1].Get())
        button->SetCooldown(remaining, time * 0.5f);
}

void NetworkInputManager::OnSpecialActivated(SpecialAbility type, int cooldown) {
    const auto slot = skillsIndex.find(type);
    NetworkSkillCooldownButton* button =
        slot != skillsIndex.end() ? SpecialButtons[static_cast<std::size_t>(slot->second)].Get()
                                  : nullptr;
    if (button) {
        button->SetCooldown(static_cast<float>(cooldown), 1.0f);
    } else {
        engine::Log::Error("Something went horribly wrong");
    }
    // Reached even when no button was found, so the sail toggle still follows the power: on for
    // surge, off for handbrake. Other powers leave the sails alone.
    if (type != SpecialAbility::Surge && type != SpecialAbility::Handbrake) return;
    if (SailControls.empty()) return;
    if (engine::Toggle* sail = SailControls.front().Get())
        sail->SetIsOn(type == SpecialAbility::Surge);
}

void NetworkInputManager::EventManager_OnPlayerDied() {
    for (auto& slot : SpecialButtons)
        if (auto* button = slot.Get()) button->ResetCooldown();
}

void NetworkInputManager::OnStatusEffectInflicted(const ServerMessageData& data) {
    // Field 2 carries the effect's number; a message without it is compared as -1. Other effects
    // leave the buttons unchanged.
    if (data.GetInt(2).value_or(-1) == static_cast<int>(StatusEffectType::Mortar_Loaded))
        ToggleMortar(true);
}

void NetworkInputManager::OnStatusEffectCleared(const ServerMessageData& data) {
    if (data.GetInt(2).value_or(-1) == static_cast<int>(StatusEffectType::Mortar_Loaded))
        ToggleMortar(false);
}

// The two objects are switched in opposite directions, so the mortar button and the broadside
// buttons are not offered together.
void NetworkInputManager::ToggleMortar(bool state) {
    if (auto* mortar = MortarFireButton.Get()) mortar->SetActive(state);
    if (auto* splitter = FiringButtonsSplitter.Get()) splitter->SetActive(!state);
}

}  // namespace Tindrel::Networking
