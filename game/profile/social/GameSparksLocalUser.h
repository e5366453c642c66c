#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/profile/social/ISocialPlatform.h"
#include "platform/gamesparks/IGameSparks.h"

// A backend player: the signed-in one, or one of their friends. Signing in here only loads the
// friends list; the backend sign-in itself belongs to the transport.
class GameSparksLocalUser : public ILocalUser {
public:
    GameSparksLocalUser(platform::gamesparks::IGameSparks& backend, std::string id,
                        std::string externalId, std::string userName, bool isFriend,
                        UserState state);

    std::string externalId;

    void Authenticate(std::function<void(bool)> callback) override;
    void Authenticate(std::function<void(bool, const std::string&)> callback) override;
    void LoadFriends(std::function<void(bool)> callback) override;
    void RequestAvailableFriendsForChallenge(std::function<void(bool)> callback);
    std::vector<std::shared_ptr<IUserProfile>> friends() const override { return _friendList; }
    bool authenticated() const override { return authenticated_; }
    // Sets the name here; nothing is sent.
    void ChangeUsername(const std::string& newName) { userName = newName; }

private:
    platform::gamesparks::IGameSparks& backend_;
    std::vector<std::shared_ptr<IUserProfile>> _friendList;
    bool authenticated_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
