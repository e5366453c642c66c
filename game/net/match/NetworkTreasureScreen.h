#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/economy/chests/ClaimTreasureUI.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace Tindrel::Networking {

// The chest screen after a round: it rolls the special chest of the local player's last result
// (the score screen's tier and placement) once for every result, when it is created or enabled
// after a new one. Without a chest it leaves at once and switches itself off; with one it shows
// the chest's model and offers the chest to claim into a slot or to open now, and leaves once
// that is done. It leaves for `Menu` while the round is over and for the next round once that
// has started. Its controls take no touches for the first 2 s of a roll, and the back key does
// nothing on it.
class NetworkTreasureScreen : public Quorvale::MiniGames::Treasury::ClaimTreasureUI {
public:
    static constexpr int BackKeyPriority = 4;
    static constexpr float TouchLock = 2.0f;  // seconds of real time

    struct TreasureObject {
        std::string ID;
        engine::Ref<engine::GameObject> Treasure;
    };
    std::vector<TreasureObject> TreasureObjects;  // one model per chest id
    engine::Ref<engine::CanvasGroup> UI;
    std::string Menu;  // opened when the screen is done

    // The chest on offer ("" when the roll won nothing).
    const std::string& Rolled() const { return rolled_; }

    void GiveTreasure() override;
    void OnClaimed() override;
    void OnOpenClick(int index) override;
    void OnTreasureInSlotsOpened() override;
    void OnOpenUnclaimed() override;
    void OnUnclaimedTreasureOpened() override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowModel(bool shown);
    void LockTouches();
    void Done();
    std::string rolled_;
    int rolledFor_ = -1;  // the score screen's count of results at the last roll
};

}  // namespace Tindrel::Networking
