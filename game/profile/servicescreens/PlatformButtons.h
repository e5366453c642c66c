#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
}

namespace Quorvale::UI {
class UIButton;
}

// Small buttons of the menus that talk to the phone's games service directly, beside the
// achievement and statistics mirror.

// A button that opens one of the games service's screens: it takes the `UIButton` of its object
// when created and runs `OnClick` on each click.
class PlatformScreenButton : public engine::Behaviour {
public:
    Quorvale::UI::UIButton* UIButton = nullptr;

protected:
    void Awake() override;
    virtual void OnClick() = 0;
};

// Opens the games service's achievements screen; signed out, it asks the player to sign in
// instead.
class ShowAchievementsUI : public PlatformScreenButton {
protected:
    void OnClick() override;
};

// Opens the games service's leaderboards screen; signed out, it authenticates the games
// service's user directly (the sign-in service is not involved).
class ShowLeaderboardsUI : public PlatformScreenButton {
protected:
    void OnClick() override;
};

// Reports one achievement id to the games service when clicked.
class ButtonReportProgress : public engine::Behaviour {
public:
    std::string _achievementEventId;

protected:
    void Awake() override;

private:
    engine::Button* _button = nullptr;
};

// The player's world and friends rank on one leaderboard; it also posts the endless mode's
// saved checkpoint as the player's score when the board holds less.
class LeaderboardHighscore : public engine::Behaviour {
public:
    static constexpr const char* kCheckpointKey = "CurrentEndlessCheckpoint";

    std::string LeaderboardID;
    engine::Ref<engine::GameObject> NotLoggedInState;
    engine::Ref<engine::GameObject> LoggedInState;
    engine::Ref<engine::Text> WorldRank;
    engine::Ref<engine::Text> SocialRank;

    void FetchScore();
    void LogIn();
    void ShowLeaderboard();
    void LoggedIn(bool success);
    void PostScore(int score);

protected:
    void Awake() override;

private:
    void ShowSignedIn(bool signedIn);
};
