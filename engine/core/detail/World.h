#pragma once

// The engine's object store and lifecycle machinery. Internal to engine/core: game code and
// other modules use GameObject, Behaviour, SceneManager and Engine instead.

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/detail/ComponentBooks.h"

namespace engine::detail {

struct SceneData {
    int handle = 0;
    std::string name;
    std::string path;
    int buildIndex = -1;
    bool loaded = false;
    bool persistent = false;

    // The scene's root objects in order. Removal leaves a hole that is closed lazily, so
    // tearing down many roots costs linear time.
    const std::vector<GameObject*>& Roots() const;
    int RootCount() const { return static_cast<int>(roots_.size() - holes_); }
    void AddRoot(GameObject* go);
    void RemoveRoot(GameObject* go);
    // Moves a root to `index` among the roots (clamped).
    void MoveRoot(GameObject* go, int index);

private:
    void CloseHoles() const;

    mutable std::vector<GameObject*> roots_;
    mutable std::size_t holes_ = 0;
};

// The behaviours taking part in one frame hook, by execution order then enable order.
// Removal leaves a hole that Compact closes after the frame, so removing during a pass is safe.
// A pass also reaches the behaviours enabled while it runs (a behaviour switched off and on
// again by an earlier one comes back at the end of its bucket), each at most once.
class HookList {
public:
    explicit HookList(int slot) : slot_(slot) {}
    void Add(Behaviour* b);
    void Remove(Behaviour* b);
    // The hot loop touches a behaviour only to call it. Only behaviours appended to a bucket
    // during the pass are checked against the pass mark, which Remove sets on a behaviour that
    // already ran, so a behaviour switched off and on again runs at most once.
    template <class F>
    void Run(F&& call) {
        const unsigned pass = ++pass_;
        running_ = true;
        for (auto& [order, bucket] : buckets_) {
            runningOrder_ = order;
            auto& items = bucket.items;
            const std::size_t initial = items.size();
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (i + kPrefetchAhead < items.size()) Prefetch(items[i + kPrefetchAhead]);
                Behaviour* b = items[i];
                if (!b) continue;
                if (i >= initial && ComponentBooks::Of(*b).hookPass[slot_] == pass) continue;
                cursor_ = i;
                call(b);
            }
        }
        running_ = false;
    }
    void Compact();
    void Clear() { buckets_.clear(); }
    std::size_t Count() const;

private:
    // The loop asks for the behaviour it calls this many turns later, so that fetching its
    // line overlaps the calls before it.
    static constexpr std::size_t kPrefetchAhead = 16;
    static void Prefetch(const Behaviour* b) {
#if defined(__GNUC__) || defined(__clang__)
        if (b) __builtin_prefetch(b);
#endif
    }
    struct Bucket {
        std::vector<Behaviour*> items;
        bool dirty = false;
        unsigned compactions = 0;  // a hole left before the last compaction is gone
    };
    std::map<int, Bucket> buckets_;
    int slot_;
    unsigned pass_ = 0;
    bool running_ = false;
    int runningOrder_ = 0;    // the bucket the running pass is in
    std::size_t cursor_ = 0;  // and the place it reached there
};

class World {
public:
    static World& Get();

    // Objects.
    GameObject* NewGameObject(std::string name);
    void Attached(Component* c);  // a component was added to a game object
    // Brings the hook state of a tree (or one component) in line with its switches.
    void SyncTree(GameObject* root);
    void SyncComponent(Component* c);
    void UpdateActiveFlags(GameObject* go, bool parentActive);
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();
    bool Batching() const { return batchDepth_ > 0; }

    void DestroyNow(Object* obj);
    // Drops a component that never ran hooks of its own (a replaced Transform).
    void RetireComponent(std::unique_ptr<Component> c);
    void DestroyLater(Object* obj, float delaySeconds);
    void RunDeferredDestruction();
    void EndOfFrameCleanup();

    // Frame hooks.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    template <class F>
    void ForEachAwokenBehaviour(F&& f) {
        std::vector<Ref<Behaviour>> all;
        for (Component* c : components_) {
            if (c && c->isBehaviour_ && c->awoken_ && !c->destroying_)
                all.emplace_back(static_cast<Behaviour*>(c));
        }
        for (auto& ref : all) {
            if (Behaviour* b = ref.Get()) Guard(b, "application hook", [&] { f(b); });
        }
    }

    // Scenes.
    SceneData* CreateScene(std::string name, std::string path, int buildIndex);
    SceneData* FindScene(int handle) const;
    const SceneData* FindUnloadedScene(int handle) const;
    SceneData* PersistentScene();
    SceneData* SceneForNewObject() const;
    void MoveToScene(GameObject* root, SceneData* scene);
    static void SetTreeScene(GameObject* go, SceneData* scene);
    void RemoveRoot(GameObject* go);
    void AddRoot(GameObject* go, SceneData* scene);
    void DestroySceneObjects(SceneData* scene);
    void RemoveScene(SceneData* scene);
    std::vector<std::unique_ptr<SceneData>>& Scenes() { return scenes_; }
    SceneData* active = nullptr;
    SceneData* constructing = nullptr;

    // Tears everything down (hooks run) and starts over with one empty scene.
    void DestroyEverything();
    void Reset();

    const std::vector<GameObject*>& Objects() const { return objects_; }
    const std::vector<Component*>& Components() const { return components_; }
    std::size_t UpdateCount() const { return update_.Count(); }
    // A behaviour without its own frame hook leaves that hook's list (slot 0 fixed update,
    // 1 update, 2 late update).
    void DropHook(Behaviour* b, int slot);

    template <class F>
    static void Guard(Component* c, const char* hook, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            Report(c, hook, e.what());
        } catch (...) {
            Report(c, hook, "unknown exception");
        }
    }

private:
    // The working lists of one activation sync. Syncs nest (a hook may switch other objects),
    // so each depth has its own, kept for reuse: a warm SetActive allocates nothing.
    struct SyncLists {
        std::vector<Component*> activate;
        std::vector<Component*> deactivate;
        std::vector<Ref<Component>> on;
        std::vector<Ref<Component>> off;
    };
    class SyncScope {
    public:
        explicit SyncScope(World& world);
        ~SyncScope() { --world_.syncDepth_; }
        SyncScope(const SyncScope&) = delete;
        SyncScope& operator=(const SyncScope&) = delete;
        SyncLists& lists;

    private:
        World& world_;
    };
    SyncLists& AcquireSyncLists();

    static void Report(Component* c, const char* hook, const char* what);
    void Collect(GameObject* go, std::vector<Component*>& activate,
                 std::vector<Component*>& deactivate);
    void Process(SyncLists& lists);
    void EnableNow(Component* c);
    void DisableNow(Component* c);
    void AddHooks(Behaviour* b);
    void RemoveHooks(Behaviour* b);
    void StopScripts(Component* c);
    void DestroyGameObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void CollectTree(GameObject* go, std::vector<GameObject*>& out);
    void Release(Object* obj);
    // Takes a component off the engine's lists and empties its handles.
    void Forget(Component* c);
    void CompactStores();

    std::vector<GameObject*> objects_;    // creation order, nullptr when destroyed
    std::vector<Component*> components_;  // creation order, nullptr when destroyed
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<std::unique_ptr<SceneData>> sceneGraveyard_;
    std::map<int, SceneData> unloaded_;  // descriptions only (no roots)
    std::size_t holes_ = 0;
    HookList fixedUpdate_{0};
    HookList update_{1};
    HookList lateUpdate_{2};
    std::vector<Ref<Behaviour>> pendingStarts_;
    std::vector<Ref<GameObject>> pendingSync_;
    std::vector<Ref<Component>> pendingComponentSync_;
    int batchDepth_ = 0;
    std::vector<std::unique_ptr<SyncLists>> syncLists_;
    int syncDepth_ = 0;
    struct DeferredDestroy {
        Ref<Object> target;
        double due = 0.0;
    };
    std::vector<DeferredDestroy> destroyQueue_;
    std::vector<std::unique_ptr<SceneData>> scenes_;
    std::unique_ptr<SceneData> persistent_;
    int nextSceneHandle_ = 1;
};

}  // namespace engine::detail
