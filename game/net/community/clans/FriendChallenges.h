#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class IUserProfile;
class ILocalUser;
namespace platform::gamesparks {
class IGameSparks;
}
namespace Quorvale::UI {
class UIButton;
}

namespace Tindrel::Networking {

// One online friend's selectable button: the name, and the selection indicator (red when
// selected, white otherwise).
class FriendButton : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Image> _profileImage;
    engine::Ref<engine::Image> _selectionIndicator;

    bool IsSeleceted() const { return _isSelected; }
    const std::string& Id() const { return _id; }
    void Init(const IUserProfile& friendProfile);
    void Reset();
    void IndicateSelected();
    void IndicateNotSelected();
    void OnButtonClicked();

protected:
    void Awake() override;

private:
    std::string _id;
    bool _isSelected = false;
};

// The friend challenge panel: a button per online friend, kept in step with the friend list
// every `_friendSyncInterval` seconds while signed in, and the challenge button, shown for one
// to four selected friends, which invites them to a private match.
//
// An invitation to a match is not taken blindly: only one from a friend on the list is offered,
// and the player accepts or declines it on the invitation box (`_invitationBox`, with
// `_invitationText`, `_acceptButton` and `_declineButton`); any other is logged and ignored.
class ChallengeFriendsPanel : public engine::Behaviour {
public:
    static constexpr int MIN_PLAYERS_TO_CHALLENGE = 1;
    static constexpr int MAX_FRIENDS_TO_CHALLENGE = 4;

    engine::Template _friendButton;  // the button of one friend (carries a FriendButton)
    engine::Ref<Quorvale::UI::UIButton> _challengeButton;
    float _friendSyncInterval = 10.0f;
    engine::Ref<engine::GameObject> _invitationBox;
    engine::Ref<engine::Text> _invitationText;
    engine::Ref<Quorvale::UI::UIButton> _acceptButton, _declineButton;

    std::vector<engine::Ref<FriendButton>> _friendButtons;

    void SyncFriendButtons(bool isFriendLoadedSuccessfully);
    void SyncChallengeButton();
    void OnChallengesButtonClicked();
    void OnInvitationReceived(const std::string& name);
    void AcceptInvitation();
    void DeclineInvitation();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine CheckForFriendChanges();
    std::shared_ptr<ILocalUser> LocalUser();

    std::shared_ptr<platform::gamesparks::IGameSparks> backend_;
    std::shared_ptr<ILocalUser> backendUser_;
};

}  // namespace Tindrel::Networking
