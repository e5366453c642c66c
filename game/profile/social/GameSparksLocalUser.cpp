/*
 * Represents a backend player and loads that player's friends. Both forms of Authenticate and
 * LoadFriends end in the same friends request; authenticating differs only in marking the user as
 * authenticated when the request succeeds. Friends are objects of this same class, sharing the
 * backend reference.
 */
#include "game/profile/social/GameSparksLocalUser.h"

using platform::gamesparks::GSData;
using platform::gamesparks::GSResponse;

GameSparksLocalUser::GameSparksLocalUser(platform::gamesparks::IGameSparks& backend, std::string id,
                                         std::string externalId, std::string userName,
                                         bool isFriend, UserState state)
    : externalId(std::move(externalId)), backend_(backend) {
    // These members belong to the base class, so they cannot stand in the initializer list; this->
    // tells them from the parameters of the same name.
    this->id = std::move(id);
    this->userName = std::move(userName);
    this->isFriend = isFriend;
    this->state = state;
}

void GameSparksLocalUser::Authenticate(std::function<void(bool)> callback) {
    std::weak_ptr<int> alive = alive_;
    RequestAvailableFriendsForChallenge([this, alive, callback = std::move(callback)](bool ok) {
        if (alive.expired()) return;
        // A failed request leaves the flag as it was, so a user authenticated earlier stays so.
        if (ok) authenticated_ = true;
        if (callback) callback(ok);
    });
}

void GameSparksLocalUser::Authenticate(std::function<void(bool, const std::string&)> callback) {
    // The lambda takes only a bool, which selects the other overload and avoids a recursion. The
    // message is empty even on failure.
    Authenticate([callback = std::move(callback)](bool ok) {
        if (callback) callback(ok, "");
    });
}

void GameSparksLocalUser::LoadFriends(std::function<void(bool)> callback) {
    RequestAvailableFriendsForChallenge(std::move(callback));
}

void GameSparksLocalUser::RequestAvailableFriendsForChallenge(std::function<void(bool)> callback) {
    std::weak_ptr<int> alive = alive_;
    backend_.Send(platform::gamesparks::ListGameFriendsRequest(),
                  [this, alive, callback = std::move(callback)](const GSResponse& answer) {
                      if (alive.expired()) return;
                      // Cleared whatever the answer, so an error without friend data leaves the
                      // list empty. The clearing also keeps repeated loads from adding friends
                      // twice.
                      _friendList.clear();
                      for (const GSData& f : answer.BaseData().GetGSDataList("friends").value_or(
                               std::vector<GSData>())) {
                          // A friend without a social-network id still joins the list.
                          std::string external;
                          if (auto ids = f.GetGSData("externalIds"))
                              external = ids->GetString("FB").value_or("");
                          const bool online = f.GetBoolean("online").value_or(false);
                          _friendList.push_back(std::make_shared<GameSparksLocalUser>(
                              backend_, f.GetString("id").value_or(""), external,
                              f.GetString("displayName").value_or(""), true,
                              online ? UserState::Online : UserState::Offline));
                      }
                      // An answer with no friends but no errors counts as success.
                      if (callback) callback(!answer.HasErrors());
                  });
}
