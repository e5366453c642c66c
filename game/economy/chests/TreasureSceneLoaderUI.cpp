/*
 * Drives a visit to the treasure room as a chain of steps that share one queue of chests, one list
 * of callbacks and three flags. A hand-over grants its chests if needed, and Enqueue stores them
 * and registers OnRoomReady on LoadingFinish. LoadScene then either raises that event directly or
 * leaves it to the Load coroutine, which first waits out an unload still under way. OnRoomReady
 * hides the running scene and passes the queue to the director, whose end callback leads to
 * Finish. Finish unloads the room, restores the scene and only then runs the callbacks.
 */
#include "game/economy/chests/TreasureSceneLoaderUI.h"

#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/economy/chests/OpenTreasureAnimation.h"
#include "game/economy/chests/TreasureCatalogue.h"
#include "game/presentation/menus/MenuManager.h"

namespace {

// A function-local static is built on first use, so the slot does not depend on the initialisation
// order of other globals.
engine::Ref<TreasureSceneLoaderUI>& CurrentLoader() {
    static engine::Ref<TreasureSceneLoaderUI> current;
    SALTREIGN_RESET_LOCAL(current, TreasureSceneLoaderUI::ResetForTests());
    return current;
}

float showDelay_ = 0.0f;  // s of real time before the room is asked for
SALTREIGN_RESET_STATIC(showDelay_, showDelay_ = 0.0f);

// The room's own canvases (tagged, or under a tagged canvas) are never switched.
bool IsTreasureCanvas(const engine::Canvas& canvas) {
    if (canvas.gameObject()->CompareTag(TreasureSceneLoaderUI::kTreasureCanvasTag)) return true;
    const engine::Canvas* root = canvas.rootCanvas();
    return root && root->gameObject()->CompareTag(TreasureSceneLoaderUI::kTreasureCanvasTag);
}

}  // namespace

SALTREIGN_RESET_STATIC(TreasureSceneLoaderUI::CanLoadTreasureScene,
                       TreasureSceneLoaderUI::ResetForTests());

// Enqueue reads the delay at the moment of the hand-over, so a room already asked for keeps its
// delay after the scope ends. With an outer scope of 2 s and an inner one of 0.5 s, a hand-over
// inside both waits 0.5 s. Leaving the inner scope brings back 2 s, and leaving the outer one
// brings back 0.
TreasureSceneLoaderUI::LaterShowing::LaterShowing(float seconds) : previous_(showDelay_) {
    showDelay_ = seconds;
}

TreasureSceneLoaderUI::LaterShowing::~LaterShowing() {
    showDelay_ = previous_;
}

TreasureSceneLoaderUI* TreasureSceneLoaderUI::Instance() {
    return CurrentLoader().Get();
}

void TreasureSceneLoaderUI::ResetForTests() {
    CurrentLoader() = nullptr;
    CanLoadTreasureScene = true;
}

void TreasureSceneLoaderUI::Awake() {
    CurrentLoader() = this;
}

void TreasureSceneLoaderUI::Start() {
    // Kept for the loader's life, so the camera switched off for a visit is the same one that is
    // switched on afterwards.
    _mainCamera = engine::Camera::main();
}

void TreasureSceneLoaderUI::OnDestroy() {
    // A newer loader may have taken the slot in its own Awake; the older one must not clear it
    // when it goes.
    if (CurrentLoader().Get() == this) CurrentLoader() = nullptr;
}

// ---- hand-overs ----

std::vector<TreasureReward> TreasureSceneLoaderUI::Grant(
    const std::vector<TreasureInfo>& requests) {
    std::vector<TreasureReward> opened;
    if (requests.empty()) return opened;
    auto catalogue = TreasureCatalogue::Global();
    if (!catalogue) {
        engine::Log::Error("Treasure room: no chest catalogue, no chest is opened");
        return opened;
    }
    // One request can yield several chests. They are appended in request order, which is the order
    // in which the director receives them.
    for (const TreasureInfo& request : requests) {
        for (TreasureReward& reward : catalogue->GetTreasureReward(request, false))
            opened.push_back(std::move(reward));
    }
    return opened;
}

// Takes the list by value. Callers move it out of _OnComplete first, so a callback that hands over
// more chests adds to the member and not to the list being walked here. Empty callbacks are
// skipped.
void TreasureSceneLoaderUI::Run(std::vector<std::function<void()>> callbacks) {
    for (auto& callback : callbacks) {
        if (callback) callback();
    }
}

void TreasureSceneLoaderUI::OpenTreasure(std::optional<TreasureReward> reward,
                                         std::function<void()> onComplete) {
    TreasureSceneLoaderUI* loader = Instance();
    if (!loader) engine::Log::Error(kMissingLog);
    if (!loader || !reward) return Run({std::move(onComplete)});
    loader->Enqueue({std::move(*reward)}, std::move(onComplete));
}

bool TreasureSceneLoaderUI::OpenTreasure(std::optional<TreasureInfo> request,
                                         std::function<void()> onComplete) {
    if (!request) {
        Run({std::move(onComplete)});
        return Instance() != nullptr;
    }
    return OpenTreasure(std::vector<TreasureInfo>{*request}, std::move(onComplete));
}

bool TreasureSceneLoaderUI::OpenTreasure(const std::vector<TreasureInfo>& requests,
                                         std::function<void()> onComplete) {
    TreasureSceneLoaderUI* loader = Instance();
    // Granting comes before the loader check, so the chests are paid out even when no loader
    // exists to show them.
    std::vector<TreasureReward> opened = Grant(requests);
    if (!loader) {
        Run({std::move(onComplete)});
        return false;
    }
    loader->Enqueue(std::move(opened), std::move(onComplete));
    return true;
}

bool TreasureSceneLoaderUI::OpenTreasure(const std::vector<TreasureReward>& rewards,
                                         std::function<void()> onComplete) {
    TreasureSceneLoaderUI* loader = Instance();
    if (!loader) {
        engine::Log::Error(kMissingLog);
        Run({std::move(onComplete)});
        return false;
    }
    loader->Enqueue(rewards, std::move(onComplete));
    return true;
}

void TreasureSceneLoaderUI::Enqueue(std::vector<TreasureReward> rewards,
                                    std::function<void()> onComplete) {
    if (rewards.empty() || !CanLoadTreasureScene) {
        // Nothing to show, or the room may not open: the chests stay granted and unseen.
        if (!CanLoadTreasureScene) _treasureRewards.clear();
        return Run({std::move(onComplete)});
    }
    for (TreasureReward& reward : rewards) _treasureRewards.push_back(std::move(reward));
    if (onComplete) _OnComplete.push_back(std::move(onComplete));
    // The flag keeps the listener single: a second hand-over before the room is ready only adds to
    // the queue, and OnRoomReady runs once for both.
    if (!_readyRegistered) {
        _readyRegistered = true;
        LoadingFinish.AddListener(this, &TreasureSceneLoaderUI::OnRoomReady);
    }
    if (showDelay_ > 0.0f) {
        // The loader may be destroyed during the delay, so the call holds a Ref and not a raw
        // pointer. It also checks _readyRegistered: when another hand-over has meanwhile brought
        // the queue to the room, the flag is off and nothing is left to load.
        const engine::Ref<TreasureSceneLoaderUI> self(this);
        engine::tween::Tweens::DelayedCall(
            showDelay_,
            [self] {
                if (TreasureSceneLoaderUI* loader = self.Get(); loader && loader->_readyRegistered)
                    loader->LoadScene();
            },
            true);
        return;
    }
    LoadScene();
}

// ---- the room scene ----

void TreasureSceneLoaderUI::LoadScene() {
    if (_loading) return;  // the running load raises LoadingFinish for everything queued
    // A room on its way out must not be taken for a ready one. While its unload is pending this
    // falls through to Load, which waits for it to end.
    const bool unloading = _unloadAsync && !_unloadAsync->isDone();
    if (!unloading && engine::SceneManager::IsLoaded(kSceneName)) {
        LoadingFinish.Invoke();
        return;
    }
    if (!isActiveAndEnabled()) {
        // A loader that cannot run its routine cannot show the room: the visit ends unseen.
        engine::Log::Warning("Treasure room: the loader is inactive, the chests stay unseen");
        // Dropping the registration with the queue lets a later hand-over register afresh.
        _readyRegistered = false;
        LoadingFinish.RemoveListener(this, &TreasureSceneLoaderUI::OnRoomReady);
        _treasureRewards.clear();
        std::vector<std::function<void()>> callbacks = std::move(_OnComplete);
        _OnComplete.clear();
        Run(std::move(callbacks));
        return;
    }
    // Set before the routine starts: if Load ran through without suspending, setting it afterwards
    // would leave the flag on and block later loads.
    _loading = true;
    StartCoroutine(Load());
}

engine::Routine TreasureSceneLoaderUI::Load() {
    // No unload operation counts as finished, as on the first visit.
    co_await engine::WaitUntil([this] { return !_unloadAsync || _unloadAsync->isDone(); });
    if (!engine::SceneManager::IsLoaded(kSceneName)) {
        if (Window) Window->SetActive(true);
        _sceneAsync =
            engine::SceneManager::LoadSceneAsync(kSceneName, engine::LoadSceneMode::Additive);
        StartLoading.Invoke();
        co_await engine::WaitUntil([this] { return !_sceneAsync || _sceneAsync->isDone(); });
        if (Window) Window->SetActive(false);
    }
    // Cleared before the event, so a listener that hands over more chests is not turned away by
    // LoadScene.
    _loading = false;
    LoadingFinish.Invoke();
}

void TreasureSceneLoaderUI::OnRoomReady() {
    if (_readyRegistered) {
        _readyRegistered = false;
        LoadingFinish.RemoveListener(this, &TreasureSceneLoaderUI::OnRoomReady);
    }
    // The queue is taken out before playing, so chests handed over from here on form a new batch.
    // The clear gives the moved-from vector a definite empty state.
    std::vector<TreasureReward> queue = std::move(_treasureRewards);
    _treasureRewards.clear();
    // A batch that arrives during a visit finds the scene hidden already, so it is not hidden a
    // second time.
    if (!_showing) SetEnableSceneItems(false);
    _showing = true;
    if (queue.empty() || !OpenTreasureAnimation::Instance()) {
        // No director to report the end (or nothing to play): the visit ends now.
        Finish();
        return;
    }
    const engine::Ref<TreasureSceneLoaderUI> self(this);
    OpenTreasureAnimation::PlayTreasureAnim(queue, [self] {
        if (self) self->Finish();
    });
}

void TreasureSceneLoaderUI::Finish() {
    if (!_showing) return;  // the visit has ended already
    // Cleared first, so a repeated call returns at the check above and the callbacks cannot run
    // twice. They come last, with the interface visible again; one that opens more chests starts a
    // new visit, whose load waits for this unload.
    _showing = false;
    if (engine::SceneManager::IsLoaded(kSceneName))
        _unloadAsync = engine::SceneManager::UnloadSceneAsync(kSceneName);
    UnLoadTreasureScene.Invoke();
    SetEnableSceneItems(true);
    std::vector<std::function<void()>> callbacks = std::move(_OnComplete);
    _OnComplete.clear();
    Run(std::move(callbacks));
}

// Hiding starts from an empty list and records each canvas it switches off. Showing scans again
// and adds to that list, so canvases created during the visit are switched on too; a canvas listed
// twice just gets the same value twice. Canvases destroyed in between are skipped through their
// Ref.
void TreasureSceneLoaderUI::SetEnableSceneItems(bool on) {
    if (!on) _canvas.clear();
    for (engine::Canvas* canvas : engine::Object::FindObjectsOfType<engine::Canvas>(true)) {
        if (!IsTreasureCanvas(*canvas)) _canvas.emplace_back(canvas);
    }
    for (const auto& canvas : _canvas) {
        if (canvas) canvas->SetEnabled(on);
    }
    if (on) _canvas.clear();
    if (_mainCamera) {
        _mainCamera->SetEnabled(on);
        if (auto* listener = _mainCamera->gameObject()->GetComponent<engine::AudioListener>())
            listener->SetEnabled(on);
    }
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->SetEnabled(on);
}
