#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/net/match/NetworkScores.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Tindrel::Networking {

// The podium of the arena: the spots of the first three finishers (0 the first) and the camera
// that looks at them, switched on when the spots are handed out.
class VictoryPositions : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> Positions;
    engine::Ref<engine::GameObject> Camera;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRequestFinishPositions(
        const std::function<void(std::vector<engine::Transform*>)>& callback);
};

// The victory menu's sequence: 2 s after it opens the game menu closes and the screen fades to
// black (1 s); at full black the finishers' ships take the podium, the podium camera replaces
// the camera tagged "GameCamera" and the trophies get the finishers' names; 0.5 s later the
// black fades out (0.5 s); 1 s after that the trophies and the continue screen show, and 3 s
// later the tap prompt. The back key does nothing meanwhile. All delays are on real time.
class VictoryScreen : public engine::Behaviour {
public:
    static constexpr int BackKeyPriority = 5;

    std::vector<engine::Ref<engine::Text>> TrophyNames;  // by finishing place from 0
    engine::Ref<engine::GameObject> Trophies, ContinueScreen, TapToContinue;
    engine::Ref<engine::CanvasGroup> BlackScreenCG;

    void FadeIn();
    void FadeOut();
    void SetTrophies();
    void Continue();
    void GetPlayerFinishers(const std::vector<std::string>& players);
    void SetScore(int index, const NetworkScores& score);
    // The next round: the camera the sequence switched off comes back in place of the podium's,
    // and the finish animation's effects end.
    void EndSequence();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::GameObject> gameCamera_;  // switched off for the podium
};

}  // namespace Tindrel::Networking
