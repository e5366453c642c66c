#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine
namespace Quorvale::UI {
class UIButton;
}

namespace Tindrel::Networking {

struct ClanBattleInvitation;
struct ClanBattleScoreUpdate;
struct ClanInfo;

// A clan battle invitation the player's clan sent: the invited clan and a cancel button.
class ClanBattleInvitationSentItem : public engine::Behaviour {
public:
    engine::Ref<Quorvale::UI::UIButton> buttonCancel;
    engine::Ref<engine::Text> text;
    void Init(const ClanBattleInvitation& invitation);

protected:
    void Awake() override;
};

// One the player's clan received: the inviting clan, accept and reject.
class ClanBattleInvitationReceivedItem : public engine::Behaviour {
public:
    engine::Ref<Quorvale::UI::UIButton> buttonAccept, buttonReject;
    engine::Ref<engine::Text> text;
    void Init(const ClanBattleInvitation& invitation);

protected:
    void Awake() override;
};

// An accepted one: "<inviter> vs <invitee>" and the join button.
class ClanBattleInvitationAcceptedItem : public engine::Behaviour {
public:
    engine::Ref<Quorvale::UI::UIButton> buttonJoin;
    engine::Ref<engine::Text> text;
    void Init(const ClanBattleInvitation& invitation);

protected:
    void Awake() override;
};

// The clan battle invitations of the player's clan, rebuilt from every list the backend
// sends; every change of an invitation asks for the list again. The player's clan is learnt
// from the clan infos of role "Owner" or "Member".
class ClanBattleInvitationsPanel : public engine::Behaviour {
public:
    engine::Template sentItemTemplate;      // the row
    engine::Template receivedItemTemplate;  // the row
    engine::Template acceptedItemTemplate;  // the row
    engine::Ref<engine::Transform> itemContainer;
    std::shared_ptr<ClanInfo> myClan;

    void OnClanInfoReceived(const std::shared_ptr<ClanInfo>& clanInfo);
    void OnClanBattleInvitationListReceived(
        const std::vector<std::shared_ptr<ClanBattleInvitation>>& list);
    void OnClanBattleInvitationReceived(const std::shared_ptr<ClanBattleInvitation>& invitation);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool ready_ = false;
};

// The accepted battle: both clans with their member counts and the seconds left the backend
// last sent; "---" before any and once the battle started.
class ClanBattleInvitationActiveInfo : public engine::Behaviour {
public:
    engine::Ref<engine::Text> inviter, invitee, secondsLeft;
    void UpdateInfo(const std::shared_ptr<ClanBattleInvitation>& invitation);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool ready_ = false;
};

// Both clans' scores inside a match (A the invited clan, B the inviting one). Made while a clan
// battle is in progress (the match handler knows), it asks the backend for the battle's scores;
// otherwise its texts are hidden. Each score update the backend sends shows.
class ClanBattleMatchManager : public engine::Behaviour {
public:
    engine::Ref<engine::Text> clanAScore, clanBScore;
    void NetworkEventOnClanScoreChanged(const std::shared_ptr<ClanBattleScoreUpdate>& update);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tindrel::Networking
