/*
 * Turns the friend list into selectable buttons, sends private match invitations to the selected
 * friends and puts incoming invitations from friends before the player. A coroutine loads the
 * friends at intervals, and each load ends in a sync that adds and removes buttons. The buttons
 * keep their own selection and do not notify the panel, which counts it anew every frame to show
 * or hide the challenge button. Sending and accepting both go through one helper that moves the
 * match handler to its setup state before the request leaves.
 */
#include "game/net/community/clans/FriendChallenges.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/net/community/clans/PanelParts.h"
#include "game/net/library/ITransport.h"
#include "game/net/library/NetworkEvents.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/social/GameSparksLocalUser.h"
#include "game/profile/social/ISocialPlatform.h"

namespace Tindrel::Networking {

// The active social platform's player; without one, the backend's player over the match
// handler's backend (its friends come from the backend's friend list).
std::shared_ptr<ILocalUser> ChallengeFriendsPanel::LocalUser() {
    if (auto platform = Social::Active()) return platform->localUser();
    NetworkGameHandler* handler = NetworkGameHandler::UnSafeInstance();
    auto backend = handler ? handler->Backend() : nullptr;
    if (!backend) return nullptr;
    // The backend player is kept between calls because the sync and the invitation check call this
    // again to read the friends that an earlier LoadFriends was asked for. It is rebuilt only when
    // the handler has a different backend, so it does not go on using the old one.
    if (backend != backend_ || !backendUser_) {
        backend_ = backend;
        backendUser_ =
            std::make_shared<GameSparksLocalUser>(*backend_, "", "", "", false, UserState::Online);
    }
    return backendUser_;
}

// ---- friend button ----

void FriendButton::Awake() {
    if (auto* button = GetComponent<Quorvale::UI::UIButton>())
        button->onClick.AddListener(this, [this] { OnButtonClicked(); });
}

void FriendButton::Init(const IUserProfile& friendProfile) {
    ShowTyped(_name.Get(), friendProfile.userName);
    // The id, not the shown name, is what the sync matches buttons by and what the invitation
    // request sends.
    _id = friendProfile.id;
}

void FriendButton::Reset() {
    _isSelected = false;
    IndicateNotSelected();
}

void FriendButton::IndicateSelected() {
    if (auto* image = _selectionIndicator.Get()) image->SetColor({1, 0, 0, 1});
}

void FriendButton::IndicateNotSelected() {
    if (auto* image = _selectionIndicator.Get()) image->SetColor({1, 1, 1, 1});
}

// Only flips the button's own flag and colour. The panel picks the change up in its next Update
// through IsSeleceted.
void FriendButton::OnButtonClicked() {
    _isSelected = !_isSelected;
    if (_isSelected) {
        IndicateSelected();
    } else {
        IndicateNotSelected();
    }
}

// ---- the panel ----

namespace {

// A private match is searched as a quick game is: the handler sets up (the searching screen
// shows) and takes the match the server finds.
ITransport* SettingUp() {
    // A non-null transport means Community found the handler, so the handler is used here without
    // a check of its own. Without a handler the state stays as it is and callers skip their
    // request.
    ITransport* transport = Community();
    if (transport)
        NetworkGameHandler::UnSafeInstance()->SwitchGameState(
            NetworkGameHandler::GameState::SettingUp);
    return transport;
}

}  // namespace

void ChallengeFriendsPanel::Awake() {
    if (auto* button = _challengeButton.Get()) {
        // Hidden until Update counts a valid number of selected friends.
        button->gameObject()->SetActive(false);
        button->onClick.AddListener(this, [this] { OnChallengesButtonClicked(); });
    }
    if (auto* box = _invitationBox.Get()) box->SetActive(false);
    if (auto* accept = _acceptButton.Get())
        accept->onClick.AddListener(this, [this] { AcceptInvitation(); });
    if (auto* decline = _declineButton.Get())
        decline->onClick.AddListener(this, [this] { DeclineInvitation(); });
    // Subscribed from Awake to OnDestroy rather than while enabled, so disabling the panel does
    // not drop the subscription.
    NetworkEvents::OnInvitationToMatchReceived.Add(this,
                                                   &ChallengeFriendsPanel::OnInvitationReceived);
}

void ChallengeFriendsPanel::OnDestroy() {
    NetworkEvents::OnInvitationToMatchReceived.RemoveAll(this);
}

void ChallengeFriendsPanel::Start() {
    // The interval is the only pause in the loading loop, so zero or less would request the
    // friends without a real break.
    if (_friendSyncInterval > 0.0f) {
        StartCoroutine(CheckForFriendChanges());
    } else {
        engine::Log::Error("ChallengeFriendsPanel: Friends sync interval <= 0 !");
    }
}

engine::Routine ChallengeFriendsPanel::CheckForFriendChanges() {
    while (true) {
        NetworkGameHandler* handler = NetworkGameHandler::UnSafeInstance();
        // Checked anew each round, so the loop can start before sign-in and begins loading on the
        // first round after it.
        if (handler && handler->IsAuthorized()) {
            if (auto user = LocalUser()) {
                // The load may finish after the panel is gone, so the callback holds a Ref and
                // does nothing once that yields null.
                const engine::Ref<ChallengeFriendsPanel> self(this);
                user->LoadFriends([self](bool loaded) {
                    if (ChallengeFriendsPanel* panel = self.Get()) panel->SyncFriendButtons(loaded);
                });
            }
        }
        co_await engine::WaitForSeconds(_friendSyncInterval);
    }
}

void ChallengeFriendsPanel::SyncFriendButtons(bool) {
    auto user = LocalUser();
    if (!user || !_friendButton) return;
    int made = 0;
    for (const auto& profile : user->friends()) {
        if (!profile) continue;
        // Looked up again for each friend, because the erase and emplace_back below invalidate
        // iterators into the vector. Refs whose button no longer exists are passed over.
        auto existing = std::find_if(_friendButtons.begin(), _friendButtons.end(), [&](auto& b) {
            return b.Get() && b.Get()->Id() == profile->id;
        });
        if (profile->state != UserState::Online) {
            if (existing != _friendButtons.end()) {
                // The object is destroyed before the erase, since the iterator is the way to reach
                // it.
                engine::Object::Destroy(existing->Get()->gameObject());
                _friendButtons.erase(existing);
            }
            continue;
        }
        // An existing button is left untouched, so a friend selected by the player stays selected
        // across syncs.
        if (existing != _friendButtons.end()) continue;
        engine::GameObject* copy = engine::Object::Instantiate(_friendButton, transform());
        if (!copy) continue;
        copy->SetActive(true);
        copy->transform()->SetLocalPosition({static_cast<float>(made), 0.0f, 0.0f});
        if (auto* button = copy->GetComponent<FriendButton>()) {
            button->Init(*profile);
            _friendButtons.emplace_back(button);
        }
        ++made;
    }
}

void ChallengeFriendsPanel::Update() {
    SyncChallengeButton();
}

void ChallengeFriendsPanel::SyncChallengeButton() {
    auto* button = _challengeButton.Get();
    if (!button) return;
    int selected = 0;
    for (auto& ref : _friendButtons) {
        if (ref.Get() && ref.Get()->IsSeleceted()) ++selected;
    }
    // Both bounds count as valid: 1 and 4 selected friends show the button, 0 and 5 hide it.
    button->gameObject()->SetActive(MIN_PLAYERS_TO_CHALLENGE <= selected &&
                                    selected <= MAX_FRIENDS_TO_CHALLENGE);
}

void ChallengeFriendsPanel::OnChallengesButtonClicked() {
    std::vector<std::string> ids;
    for (auto& ref : _friendButtons) {
        FriendButton* button = ref.Get();
        if (!button || !button->IsSeleceted()) continue;
        ids.push_back(button->Id());
        // Clearing the selection while collecting the ids brings the count to 0, so the next
        // Update hides the challenge button and a second click cannot repeat the invitation.
        button->Reset();
    }
    if (ITransport* transport = SettingUp()) transport->InvitePlayerToPrivateMatch(ids, 0);
}

void ChallengeFriendsPanel::OnInvitationReceived(const std::string& name) {
    engine::Log::Info("ChallengePanel: Invitation to match received !");
    bool fromFriend = false;
    // Without a local user there are no friends to compare with, so the invitation is ignored.
    if (auto user = LocalUser()) {
        for (const auto& profile : user->friends())
            fromFriend =
                fromFriend || (profile && (profile->userName == name || profile->id == name));
    }
    if (!fromFriend) {
        engine::Log::Info("ChallengePanel: the invitation is not from a friend; ignored");
        return;
    }
    // There is one box for all invitations; a later one from a friend replaces the name shown.
    ShowTyped(_invitationText.Get(), name);
    if (auto* box = _invitationBox.Get()) box->SetActive(true);
}

void ChallengeFriendsPanel::AcceptInvitation() {
    if (auto* box = _invitationBox.Get()) box->SetActive(false);
    if (ITransport* transport = SettingUp()) transport->AcceptInvitation("");
}

// Declining is local: the box closes and no request is sent.
void ChallengeFriendsPanel::DeclineInvitation() {
    if (auto* box = _invitationBox.Get()) box->SetActive(false);
}

}  // namespace Tindrel::Networking
