/*
 * Loads and unloads scenes in the World and raises the events that report it. Direct loads run at
 * once through LoadNow, while asynchronous loads and unloads join one queue that Progress works
 * off strictly from the front. Scenes are passed around as integer handles and looked up again at
 * each use, because event handlers may remove a scene in between. The Scene queries at the end
 * read the same World data through those handles.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <deque>

#include "engine/core/Log.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/UsageCensus.h"
#include "engine/core/detail/World.h"

namespace engine {
namespace {

using detail::SceneData;
using detail::World;

// A load uses `name` and `mode`, an unload uses `sceneHandle`. The operation is shared with the
// caller, who follows its progress.
struct PendingOp {
    std::shared_ptr<AsyncOperation> op;
    bool unload = false;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    int sceneHandle = 0;
};

std::deque<PendingOp>& Queue() {
    static std::deque<PendingOp> queue;
    return queue;
}

Scene Handle(const SceneData* s) {
    // No scene becomes handle 0, the same as a default Scene.
    return Scene(s ? s->handle : 0);
}

void LogUnknown(std::string_view name) {
    Log::Error("Scene '" + std::string(name) +
               "' couldn't be loaded because it has not been added to the build settings");
}

void UnloadNow(SceneData* scene) {
    World& w = World::Get();
    // The handle and the active state are read before the removal; `scene` is not touched after
    // it.
    const Scene handle = Handle(scene);
    const bool wasActive = w.active == scene;
    Log::Info("Scene unloaded: " + scene->name);
    w.RemoveScene(scene);
    SceneManager::sceneUnloaded.Invoke(handle);
    // Raised only when the removal leaves some scene active. The first argument is the scene just
    // unloaded, whose name can still be read.
    if (wasActive && w.active) SceneManager::activeSceneChanged.Invoke(handle, Handle(w.active));
}

void LoadNow(const std::string& name, LoadSceneMode mode) {
    UsageCensus::NoteSceneRequest(name);
    const SceneBuilders::Builder* found = SceneBuilders::Find(name);
    if (!found) {
        LogUnknown(name);
        return;
    }
    // Copied, because an unload handler or the builder itself may replace or unregister the entry
    // while it is in use.
    const SceneBuilders::Builder builder = *found;
    World& w = World::Get();
    const Scene previousActive = Handle(w.active);
    std::vector<int> handles;
    if (mode == LoadSceneMode::Single) {
        // Gathered before the new scene is created, so that it is not among those to unload.
        for (auto& s : w.Scenes()) handles.push_back(s->handle);
    }
    // The new scene exists before the old ones go, so whatever the unload handlers make
    // lands in a live scene.
    SceneData* scene = w.CreateScene(name, name, SceneBuilders::BuildIndexOf(name));
    for (int h : handles) {
        // Looked up again, since the handler for an earlier scene may have removed this one.
        if (SceneData* s = w.FindScene(h)) {
            const Scene handle = Handle(s);
            Log::Info("Scene unloaded: " + s->name);
            w.RemoveScene(s);
            SceneManager::sceneUnloaded.Invoke(handle);
        }
    }
    const Scene handle = Handle(scene);
    w.BeginBatch();
    // Saved and put back afterwards, so that a builder that loads another scene goes on building
    // its own.
    SceneData* outer = w.constructing;
    w.constructing = scene;
    try {
        builder(handle);
    } catch (const std::exception& e) {
        // The scene keeps what was built before the exception and still counts as loaded.
        Log::Error("Exception while building scene '" + name + "': " + e.what());
    }
    w.constructing = outer;
    scene->loaded = true;
    // An additive load becomes active only if no scene is. The scene is marked loaded and made
    // active before the batch ends, so code run by EndBatch finds it in that state.
    if (mode == LoadSceneMode::Single || !w.active) w.active = scene;
    w.EndBatch();
    // Checked again after the batch, so no event is raised if the scene is not active by then, as
    // after an additive load beside an active scene.
    if (w.active == scene && previousActive != handle) {
        SceneManager::activeSceneChanged.Invoke(previousActive, handle);
    }
    Log::Info("Scene loaded: " + name);
    SceneManager::sceneLoaded.Invoke(handle, mode);
}

std::string NameForIndex(int buildIndex) {
    std::string name = SceneBuilders::NameAt(buildIndex);
    // An empty name tells the callers that the index was not found; the error is logged here.
    if (name.empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it has not been added to the build settings");
    }
    return name;
}

}  // namespace

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    LoadNow(std::string(name), mode);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    const std::string name = NameForIndex(buildIndex);
    if (!name.empty()) LoadNow(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
    UsageCensus::NoteSceneRequest(name);
    // Checked now so that an unknown name gives a null operation at once. LoadNow looks the
    // builder up again when the load's turn comes.
    if (!SceneBuilders::Has(name)) {
        LogUnknown(name);
        return nullptr;
    }
    PendingOp p;
    p.op = std::make_shared<AsyncOperation>();
    p.name = std::string(name);
    p.mode = mode;
    Queue().push_back(p);
    return p.op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    const std::string name = NameForIndex(buildIndex);
    return name.empty() ? nullptr : LoadSceneAsync(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    World& w = World::Get();
    SceneData* data = w.FindScene(scene.handle());
    if (!data || data->persistent) {
        Log::Warning("Scene to unload is invalid");
        return nullptr;
    }
    // Counts the scenes loaded now, not the unloads already queued. With two scenes loaded,
    // unloads of both are accepted; Progress runs the first and skips the second.
    if (w.Scenes().size() <= 1) {
        Log::Warning("Unloading the last loaded scene " + data->name + " is not supported");
        return nullptr;
    }
    PendingOp p;
    p.op = std::make_shared<AsyncOperation>();
    p.unload = true;
    // Kept as a handle because the scene may be gone before its turn comes.
    p.sceneHandle = data->handle;
    Queue().push_back(p);
    return p.op;
}

void SceneManager::Progress() {
    auto& queue = Queue();
    while (!queue.empty()) {
        PendingOp& head = queue.front();
        if (head.unload) {
            // Copied before the pop, which ends the life of `head`. Popping first also lets
            // handlers queue new requests without disturbing this one.
            PendingOp op = head;
            queue.pop_front();
            World& w = World::Get();
            SceneData* data = w.FindScene(op.sceneHandle);
            // The last scene stays, whatever was asked while others were still loaded.
            if (data && w.Scenes().size() > 1) UnloadNow(data);
            // Completed even when the unload was skipped, so that nobody waits on it for ever.
            op.op->Complete();
            continue;
        }
        const float p = head.op->progress();
        // A load at progress 0 goes to 0.45 on one call, to 0.9 on the next, and is built on the
        // third. The small margin keeps rounding from adding another step.
        if (p < 0.9f - 1e-6f) {
            head.op->SetProgress(std::min(0.9f, p + 0.45f));
            break;
        }
        // A load held back by its caller also holds up everything queued behind it, unloads
        // included.
        if (!head.op->allowSceneActivation()) break;
        PendingOp op = head;
        queue.pop_front();
        LoadNow(op.name, op.mode);
        // Completed after LoadNow, so the sceneLoaded handlers have run by then.
        op.op->Complete();
    }
}

Scene SceneManager::GetActiveScene() {
    return Handle(World::Get().active);
}

bool SceneManager::SetActiveScene(Scene scene) {
    World& w = World::Get();
    SceneData* data = w.FindScene(scene.handle());
    // A scene still being built is not loaded yet and is refused.
    if (!data || data->persistent || !data->loaded) return false;
    // Already active counts as success and raises no event.
    if (w.active == data) return true;
    const Scene previous = Handle(w.active);
    w.active = data;
    activeSceneChanged.Invoke(previous, scene);
    return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : World::Get().Scenes()) {
        // When several scenes share a name, the first in the World's list is returned.
        if (s->name == name) return Handle(s.get());
    }
    return {};
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (auto& s : World::Get().Scenes()) {
        // Scenes outside the build list carry -1, so without the second test a query for -1 would
        // return one of them.
        if (s->buildIndex == buildIndex && buildIndex >= 0) return Handle(s.get());
    }
    return {};
}

Scene SceneManager::GetSceneAt(int index) {
    auto& scenes = World::Get().Scenes();
    if (index < 0 || index >= static_cast<int>(scenes.size())) return {};
    return Handle(scenes[static_cast<std::size_t>(index)].get());
}

int SceneManager::sceneCount() {
    return static_cast<int>(World::Get().Scenes().size());
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(SceneBuilders::BuildList().size());
}

Scene SceneManager::CreateScene(std::string name) {
    // An empty scene with no path or build index. It does not become active here, and no load
    // event is raised.
    SceneData* scene = World::Get().CreateScene(std::move(name), "", -1);
    scene->loaded = true;
    return Handle(scene);
}

void SceneManager::MoveGameObjectToScene(GameObject* go, Scene scene) {
    World& w = World::Get();
    SceneData* data = w.FindScene(scene.handle());
    // A null or destroyed object or an unknown scene is ignored without a message.
    if (!go || go->IsDestroyed() || !data) return;
    if (go->transform()->parent()) {
        Log::Error("Only root game objects can be moved to another scene: '" + go->name() + "'");
        return;
    }
    w.MoveToScene(go, data);
}

void SceneManager::Reset() {
    // Operations still queued are dropped without being completed. Loaded scenes stay as they are.
    Queue().clear();
    sceneLoaded.Clear();
    sceneUnloaded.Clear();
    activeSceneChanged.Clear();
}

// ---- Scene ----

namespace {
const SceneData* Data(int handle) {
    return World::Get().FindScene(handle);
}
// Name, path and build index stay readable after a scene is unloaded (the unloaded event
// hands out the scene).
const SceneData* Described(int handle) {
    const SceneData* s = Data(handle);
    return s ? s : World::Get().FindUnloadedScene(handle);
}
const std::string& Empty() {
    // The name and path queries return references, so the empty answer must be a string that
    // outlives the call.
    static const std::string empty;
    return empty;
}
}  // namespace

bool Scene::IsValid() const {
    return Data(handle_) != nullptr;
}
const std::string& Scene::name() const {
    const SceneData* s = Described(handle_);
    return s ? s->name : Empty();
}
const std::string& Scene::path() const {
    const SceneData* s = Described(handle_);
    return s ? s->path : Empty();
}
int Scene::buildIndex() const {
    const SceneData* s = Described(handle_);
    return s ? s->buildIndex : -1;
}
bool Scene::isLoaded() const {
    const SceneData* s = Data(handle_);
    // Differs from IsValid while a scene is being built: it already exists but is not loaded.
    return s && s->loaded;
}
int Scene::rootCount() const {
    const SceneData* s = Data(handle_);
    return s ? s->RootCount() : 0;
}
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    const SceneData* s = Data(handle_);
    return s ? s->Roots() : std::vector<GameObject*>{};
}

}  // namespace engine
