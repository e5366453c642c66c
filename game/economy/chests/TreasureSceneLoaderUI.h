#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/economy/api/TreasureInfo.h"

namespace engine {
class AsyncOperation;
class Camera;
class Canvas;
class GameObject;
}  // namespace engine

// The one gateway to the treasure room: callers hand it opened chests (TreasureReward) or chest
// requests (TreasureInfo, opened and granted here), it queues them, loads the scene
// "TreasureRoom" on top of the running one, hides the running scene's interface, camera and
// menus while the room's director (OpenTreasureAnimation) plays the queue, then unloads the
// room, shows everything again and runs the callers' completion callbacks.
//
// Every hand-over calls its callback exactly once:
// - chests handed over while others wait for the room join them (one visit, one pass);
// - without a loader, or with CanLoadTreasureScene off, the chests are granted unseen and the
//   callback runs at once;
// - a room without a director finishes the visit at once.
// The contents are always granted before anything is shown; closing the room early loses
// nothing. Main loop only.
class TreasureSceneLoaderUI : public engine::Behaviour {
public:
    static constexpr const char* kSceneName = "TreasureRoom";
    static constexpr const char* kTreasureCanvasTag = "TreasureCanvas";
    static constexpr const char* kMissingLog = "Treasure Scene Instance is null!";

    engine::Ref<engine::GameObject> Window;  // overlay shown while the room scene loads
    engine::AuthoredEvent<> StartLoading;
    engine::AuthoredEvent<> LoadingFinish;  // also raised at once when the room is loaded
    engine::AuthoredEvent<> UnLoadTreasureScene;
    // Off: chests are granted unseen and callbacks run at once (the profile's restart).
    static inline bool CanLoadTreasureScene = true;

    // The loader created last; none once it is destroyed.
    static TreasureSceneLoaderUI* Instance();

    // Shows one opened chest. Without a loader it logs kMissingLog and calls back at once.
    static void OpenTreasure(std::optional<TreasureReward> reward,
                             std::function<void()> onComplete);
    // Opens (grants) a request's chests and shows them. False when they are not shown (no
    // loader: granted unseen); the callback has run or will run once either way.
    static bool OpenTreasure(std::optional<TreasureInfo> request, std::function<void()> onComplete);
    static bool OpenTreasure(const std::vector<TreasureInfo>& requests,
                             std::function<void()> onComplete);
    // Shows chests opened already. False without a loader (logs kMissingLog, calls back at once).
    static bool OpenTreasure(const std::vector<TreasureReward>& rewards,
                             std::function<void()> onComplete);

    // While one is held, chests handed over are granted at once as always, but the room is
    // asked for `seconds` of real time later: a prize that opens once its wheel is still is
    // paid in the claim's own write. Scopes nest; the innermost one's delay counts.
    class LaterShowing {
    public:
        explicit LaterShowing(float seconds);
        ~LaterShowing();
        LaterShowing(const LaterShowing&) = delete;
        LaterShowing& operator=(const LaterShowing&) = delete;

    private:
        float previous_;
    };

    // Chests waiting for the room.
    const std::vector<TreasureReward>& Queue() const { return _treasureRewards; }
    static void ResetForTests();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static std::vector<TreasureReward> Grant(const std::vector<TreasureInfo>& requests);
    static void Run(std::vector<std::function<void()>> callbacks);
    // Queues the chests with their callback and asks for the room.
    void Enqueue(std::vector<TreasureReward> rewards, std::function<void()> onComplete);
    void LoadScene();
    engine::Routine Load();
    void OnRoomReady();
    void Finish();
    void SetEnableSceneItems(bool on);

    std::shared_ptr<engine::AsyncOperation> _sceneAsync;
    std::shared_ptr<engine::AsyncOperation> _unloadAsync;
    std::vector<std::function<void()>> _OnComplete;
    engine::Ref<engine::Camera> _mainCamera;
    std::vector<engine::Ref<engine::Canvas>> _canvas;
    std::vector<TreasureReward> _treasureRewards;
    bool _loading = false;          // the load routine runs
    bool _readyRegistered = false;  // the room-ready step waits on LoadingFinish
    bool _showing = false;          // the director plays; the finish step is due
};
