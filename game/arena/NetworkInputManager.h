#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/net/match/MatchRecords.h"
#include "game/ships/control/InputManagerBase.h"
#include "game/ships/core/ServerMessageData.h"

namespace Quorvale::UI {
class UIButton;
}

namespace Tindrel::Networking {

class CooldownButton;
class NetworkSkillCooldownButton;

// The match scene's input reader: the battle's steering, sails and tilt (the base) plus the two
// broadside buttons with their reload overlays, the four special-power buttons (handbrake, surge
// and the account's two equipped skills) with their cooldown overlays, the mortar button that
// stands in for the broadside buttons while the server holds a mortar loaded for the local
// player, and the switch of the steering layout. It talks only to the event hubs and to the
// local player's server messages; the ship and the match manager answer what it raises.
class NetworkInputManager : public InputManagerBase {
public:
    engine::Ref<Quorvale::UI::UIButton> ControlToggleBtn;  // may be absent
    // [0] handbrake, [1] surge, [2] and [3] the first and second equipped skill.
    std::array<engine::Ref<NetworkSkillCooldownButton>, 4> SpecialButtons;
    // [0] the starboard (right, side 1) broadside, [1] the port (left, side 3) one.
    std::array<engine::Ref<CooldownButton>, 2> FiringButtons;
    engine::Ref<engine::GameObject> MortarFireButton;
    engine::Ref<engine::GameObject> FiringButtonsSplitter;
    std::string localPlayerID;
    std::map<SpecialAbility, int> skillsIndex;  // which special button shows which power

    // ---- bound to the HUD's buttons in the content ----
    using InputManagerBase::PressFire;  // the mortar button: the game's fire input
    // A broadside button released (side 1 right, 3 left).
    void PressFire(int dir);
    // A broadside button pressed down.
    void OnFireDown(int dir);
    // Every special button: the match manager checks the cooldown and tells the server.
    void OnSpecialClicked(SpecialAbility type);
    // Switches between the two steering layouts.
    void OnToggle();

    // ---- what it answers ----
    void OnDirectionalCooldownChanged(int dir, float time, float remaining);
    void OnSpecialActivated(SpecialAbility type, int cooldown);
    void EventManager_OnPlayerDied();
    void OnStatusEffectInflicted(const ServerMessageData& data);
    void OnStatusEffectCleared(const ServerMessageData& data);
    void ToggleMortar(bool state);
    // Takes the status messages (35 and 36) of `playerID`, in place of any taken before: the
    // local player's, once started.
    void ListenToPlayer(const std::string& playerID);

    // The special power an equipped skill slot holds (skill + 2); None for an empty slot and for
    // a number that names no skill.
    static SpecialAbility PowerOfSkill(int skill);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Unsubscribe();
    std::string subscribed_;  // the player id the status messages are subscribed under
};

}  // namespace Tindrel::Networking
