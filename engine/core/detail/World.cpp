/*
 * Runs the life cycle of game objects and their components: waking, enabling, starting, frame
 * hooks, destruction and the scenes that list the root objects. A change of state goes through
 * SyncTree or SyncComponent, which sort the affected components into lists for Process to run the
 * hooks; inside a batch this waits for EndBatch. Enabled behaviours pass through pendingStarts_
 * and RunStarts before they join the three hook lists. Because hooks may create, disable or
 * destroy things at any point, state flags are set before a hook is called and checked again after
 * it. Removal leaves null holes and destroyed objects wait in graveyards, until EndOfFrameCleanup
 * closes the holes and frees the memory.
 */
#include "engine/core/detail/World.h"

#include <algorithm>
#include <utility>

#include "engine/core/ChangeCounts.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/UsageCensus.h"
#include "engine/core/detail/ComponentBooks.h"

namespace engine::detail {

// ---- HookList ----

void HookList::Add(Behaviour* b) {
    ComponentBook& book = ComponentBooks::Of(*b);
    if (book.hookIndex[slot_] >= 0) return;
    Bucket& bucket = buckets_[b->executionOrder()];
    // Switched off and on again before the list was compacted: back to its own place.
    const int hole = std::exchange(book.hookHole[slot_], -1);
    // The old place counts only if the bucket was not compacted since, for compaction shifts
    // positions. With A, B, C in a bucket, B leaves hole 1; after a compaction C stands at 1 and
    // the count has gone up, so B goes to the end instead.
    if (hole >= 0 && book.hookHoleAge[slot_] == bucket.compactions &&
        hole < static_cast<int>(bucket.items.size()) && !bucket.items[hole]) {
        bucket.items[hole] = b;
        book.hookIndex[slot_] = hole;
        return;
    }
    book.hookIndex[slot_] = static_cast<int>(bucket.items.size());
    bucket.items.push_back(b);
}

// Leaves a null in place of the behaviour rather than erasing it, so that the stored positions of
// the others and the cursor of a running pass stay right. Does nothing for a behaviour that is not
// in the list.
void HookList::Remove(Behaviour* b) {
    ComponentBook& book = ComponentBooks::Of(*b);
    const int index = book.hookIndex[slot_];
    if (index < 0) return;
    auto it = buckets_.find(b->executionOrder());
    if (it != buckets_.end() && index < static_cast<int>(it->second.items.size()) &&
        it->second.items[index] == b) {
        it->second.items[index] = nullptr;
        it->second.dirty = true;
        // Taken off after its turn in the running pass: if it comes back at the end of its
        // bucket, the pass must not run it again.
        if (running_ && (it->first < runningOrder_ || (it->first == runningOrder_ &&
                                                       static_cast<std::size_t>(index) <= cursor_)))
            book.hookPass[slot_] = pass_;
        // Remembered together with the bucket's compaction count, by which Add tells whether the
        // hole is still the same place.
        book.hookHole[slot_] = index;
        book.hookHoleAge[slot_] = it->second.compactions;
    }
    book.hookIndex[slot_] = -1;
}

// Closes the holes while keeping the order of the rest, and renumbers hookIndex to match. Raising
// the compaction count makes the holes remembered before it invalid.
void HookList::Compact() {
    for (auto& [order, bucket] : buckets_) {
        if (!bucket.dirty) continue;
        auto& items = bucket.items;
        std::size_t out = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (Behaviour* b = items[i]) {
                ComponentBooks::Of(*b).hookIndex[slot_] = static_cast<int>(out);
                items[out++] = b;
            }
        }
        items.resize(out);
        bucket.dirty = false;
        ++bucket.compactions;
    }
}

// Holes are not counted, so the result can be smaller than the lengths of the buckets together.
std::size_t HookList::Count() const {
    std::size_t n = 0;
    for (const auto& [order, bucket] : buckets_) {
        for (Behaviour* b : bucket.items) n += b ? 1 : 0;
    }
    return n;
}

// ---- World ----

World& World::Get() {
    static World world;
    static bool initialised = false;
    if (!initialised) {
        initialised = true;
        // A scene exists from the first call on, so that objects made before any scene is loaded
        // have one to go to.
        world.active = world.CreateScene("Untitled", "", -1);
        world.active->loaded = true;
    }
    return world;
}

void World::Report(Component* c, const char* hook, const char* what) {
    std::string where = c ? c->name() : std::string("?");
    Log::Error(std::string("Exception in ") + hook + " of '" + where + "': " + what);
}

GameObject* World::NewGameObject(std::string name) {
    auto* go = new GameObject(std::move(name));
    // The position is kept in the object so that destruction can clear its entry without a search;
    // CompactStores renumbers it.
    go->storeIndex_ = static_cast<int>(objects_.size());
    objects_.push_back(go);
    AddRoot(go, SceneForNewObject());
    return go;
}

void World::Attached(Component* c) {
    UsageCensus::NoteComponent(*c);
    ComponentBook& book = ComponentBooks::Of(*c);
    book.executionOrder = ExecutionOrder::Get(typeid(*c));
    book.worldIndex = static_cast<int>(components_.size());
    components_.push_back(c);
    // A component added to an object that is being destroyed is entered in the store but not
    // synced, so it gets no Awake here.
    if (!c->gameObject_->destroying_) SyncComponent(c);
}

void World::UpdateActiveFlags(GameObject* go, bool parentActive) {
    go->activeInHierarchy_ = parentActive && go->activeSelf_;
    for (Transform* child : go->transform_->children_) {
        UpdateActiveFlags(child->gameObject(), go->activeInHierarchy_);
    }
}

World::SyncScope::SyncScope(World& world) : lists(world.AcquireSyncLists()), world_(world) {}

// Lends out the lists of the current nesting depth. A hook run by Process may itself cause a sync,
// which then takes the next set instead of clearing the one still being walked. The sets are held
// by pointer, so an outer reference stays good when syncLists_ grows.
World::SyncLists& World::AcquireSyncLists() {
    if (syncDepth_ == static_cast<int>(syncLists_.size()))
        syncLists_.push_back(std::make_unique<SyncLists>());
    SyncLists& lists = *syncLists_[static_cast<std::size_t>(syncDepth_++)];
    lists.activate.clear();
    lists.deactivate.clear();
    lists.on.clear();
    lists.off.clear();
    return lists;
}

void World::SyncTree(GameObject* root) {
    Transform* parent = root->transform_->parent_;
    // The flags are brought up to date even inside a batch; just the hooks wait. An object without
    // a parent is treated as if its parent were active.
    UpdateActiveFlags(root, parent ? parent->gameObject()->activeInHierarchy_ : true);
    if (batchDepth_ > 0) {
        pendingSync_.emplace_back(root);
        return;
    }
    SyncScope scope(*this);
    Collect(root, scope.lists.activate, scope.lists.deactivate);
    Process(scope.lists);
}

void World::SyncComponent(Component* c) {
    if (batchDepth_ > 0) {
        pendingComponentSync_.emplace_back(c);
        return;
    }
    SyncScope scope(*this);
    const bool active = c->gameObject_->activeInHierarchy_;
    // A component that is switched off on an active object still goes on the list if it was never
    // awoken: Process then calls its Awake but not its OnEnable.
    if (active && (!c->awoken_ || (c->IsEnabledSelf() && !c->enabledState_))) {
        scope.lists.activate.push_back(c);
    } else if (c->enabledState_ && (!active || !c->IsEnabledSelf())) {
        scope.lists.deactivate.push_back(c);
    }
    Process(scope.lists);
}

// Walks the tree, parents before children, and lists the components whose state no longer fits
// their flags. The collected_ mark keeps a component from being listed twice when a batch holds
// both an object and one of its ancestors.
void World::Collect(GameObject* go, std::vector<Component*>& activate,
                    std::vector<Component*>& deactivate) {
    if (go->destroying_) return;
    const bool active = go->activeInHierarchy_;
    for (auto& owned : go->components_) {
        Component* c = owned.get();
        if (c->collected_ || c->destroying_) continue;
        if (active && (!c->awoken_ || (c->IsEnabledSelf() && !c->enabledState_))) {
            c->collected_ = true;
            activate.push_back(c);
        } else if (c->enabledState_ && (!active || !c->IsEnabledSelf())) {
            c->collected_ = true;
            deactivate.push_back(c);
        } else if (!active && c->isBehaviour_) {
            // A behaviour that is already switched off can still have routines running, since
            // disabling it alone does not stop them; the object going inactive does.
            StopScripts(c);
        }
    }
    for (Transform* child : go->transform_->children_)
        Collect(child->gameObject(), activate, deactivate);
}

void World::Process(SyncLists& lists) {
    auto& activate = lists.activate;
    auto& deactivate = lists.deactivate;
    // Cleared before the first hook runs, so that a sync started by a hook can collect these
    // components again.
    for (Component* c : activate) c->collected_ = false;
    for (Component* c : deactivate) c->collected_ = false;
    // Everything is held by handle: a hook may destroy what comes later in the lists.
    auto& off = lists.off;
    off.assign(deactivate.begin(), deactivate.end());
    const auto byOrder = [](Component* a, Component* b) {
        return a->executionOrder() < b->executionOrder();
    };
    if (!std::is_sorted(activate.begin(), activate.end(), byOrder)) {
        if (activate.size() <= 64) {
            // Stable, and without the buffer that std::stable_sort allocates.
            for (std::size_t i = 1; i < activate.size(); ++i) {
                Component* c = activate[i];
                std::size_t j = i;
                // The strict comparison stops at an equal order, which keeps the sort stable:
                // orders 0, 5, 0 become 0, 0, 5, with the later 0 behind the earlier one.
                for (; j > 0 && byOrder(c, activate[j - 1]); --j) activate[j] = activate[j - 1];
                activate[j] = c;
            }
        } else {
            std::stable_sort(activate.begin(), activate.end(), byOrder);
        }
    }
    auto& on = lists.on;
    on.assign(activate.begin(), activate.end());
    // Disabling goes before waking and enabling. The state is read again for each entry, because
    // an earlier hook may have switched the component back on or already disabled it.
    for (auto& ref : off) {
        Component* c = ref.Get();
        if (!c || c->destroying_ || !c->enabledState_) continue;
        if (!c->gameObject_->activeInHierarchy_ || !c->IsEnabledSelf()) DisableNow(c);
        if (!c->gameObject_->activeInHierarchy_) StopScripts(c);
    }
    for (auto& ref : on) {
        Component* c = ref.Get();
        if (!c || c->destroying_ || !c->gameObject_->activeInHierarchy_) continue;
        if (!c->awoken_) {
            // Set before the call, so that a sync caused from within Awake does not call it a
            // second time.
            c->awoken_ = true;
            Guard(c, "Awake", [c] { c->Awake(); });
        }
        // Awake may have destroyed the component, switched it off, or led to a nested sync that
        // enabled it already; in those cases nothing is left to do. OnEnable follows directly on a
        // component's own Awake, before the next component is awoken.
        if (!c->destroying_ && c->gameObject_->activeInHierarchy_ && c->IsEnabledSelf() &&
            !c->enabledState_) {
            EnableNow(c);
        }
    }
}

void World::EnableNow(Component* c) {
    c->enabledState_ = true;
    Guard(c, "OnEnable", [c] { c->OnEnable(); });
    // OnEnable may have switched the component off again or destroyed it, and it must not get
    // frame hooks then. If it was switched off and on within the hook, the inner call has done the
    // work below, and doing it again changes nothing.
    if (!c->isBehaviour_ || !c->enabledState_ || c->destroying_) return;
    auto* b = static_cast<Behaviour*>(c);
    // A behaviour gets its frame hooks after Start has run. Until then it waits in pendingStarts_,
    // and pendingStart_ keeps it from being queued twice when it is toggled before its start.
    if (b->started_) {
        AddHooks(b);
    } else if (!b->pendingStart_) {
        b->pendingStart_ = true;
        pendingStarts_.emplace_back(b);
    }
}

void World::DisableNow(Component* c) {
    c->enabledState_ = false;
    // Taken off the lists before OnDisable runs. An entry in pendingStarts_ is left alone;
    // RunStarts passes over it if the behaviour is still off by then.
    if (c->isBehaviour_) RemoveHooks(static_cast<Behaviour*>(c));
    Guard(c, "OnDisable", [c] { c->OnDisable(); });
}

void World::AddHooks(Behaviour* b) {
    if (b->hooks_ & Behaviour::kFixedUpdate) fixedUpdate_.Add(b);
    if (b->hooks_ & Behaviour::kUpdate) update_.Add(b);
    if (b->hooks_ & Behaviour::kLateUpdate) lateUpdate_.Add(b);
}

// The slots are numbered 0 for FixedUpdate, 1 for Update and 2 for LateUpdate; any other number is
// ignored.
void World::DropHook(Behaviour* b, int slot) {
    HookList* lists[] = {&fixedUpdate_, &update_, &lateUpdate_};
    if (slot >= 0 && slot < 3) lists[slot]->Remove(b);
}

void World::RemoveHooks(Behaviour* b) {
    fixedUpdate_.Remove(b);
    update_.Remove(b);
    lateUpdate_.Remove(b);
}

void World::StopScripts(Component* c) {
    if (!c->isBehaviour_) return;
    auto* b = static_cast<Behaviour*>(c);
    if (ComponentBooks::Of(*b).routineCount > 0) RoutineScheduler::StopAll(*b);
}

void World::EndBatch() {
    // Batches nest, and the pending syncs run when the outermost one ends. The depth is 0 from
    // here on, so syncs caused by the hooks below run at once.
    if (--batchDepth_ > 0) return;
    while (!pendingSync_.empty() || !pendingComponentSync_.empty()) {
        // Everything pending goes through one Process call, so Awake and OnEnable follow the
        // execution order across all objects of the batch, not object by object. Objects destroyed
        // in the meantime drop out through their handles.
        auto roots = std::move(pendingSync_);
        auto singles = std::move(pendingComponentSync_);
        pendingSync_.clear();
        pendingComponentSync_.clear();
        SyncScope scope(*this);
        for (auto& ref : roots) {
            if (GameObject* go = ref.Get())
                Collect(go, scope.lists.activate, scope.lists.deactivate);
        }
        for (auto& ref : singles) {
            Component* c = ref.Get();
            if (!c || c->collected_) continue;
            // Collect the whole object: its other components may be due as well.
            Collect(c->gameObject_, scope.lists.activate, scope.lists.deactivate);
        }
        Process(scope.lists);
    }
}

// ---- frame hooks ----

void World::RunStarts() {
    // A Start may enable further behaviours, which land in the emptied queue and are started
    // within this same call.
    while (!pendingStarts_.empty()) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        std::stable_sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) {
            const Behaviour* x = a.Get();
            const Behaviour* y = b.Get();
            return (x ? x->executionOrder() : 0) < (y ? y->executionOrder() : 0);
        });
        for (auto& ref : batch) {
            Behaviour* b = ref.Get();
            if (!b) continue;
            // Cleared before the checks below, so that a behaviour passed over because it is off
            // can be queued again when it is next enabled.
            b->pendingStart_ = false;
            if (b->started_ || !b->enabledState_ || b->destroying_) continue;
            // Set before the call: if Start switches the behaviour off and on, EnableNow then adds
            // its hooks rather than queuing another start.
            b->started_ = true;
            Guard(b, "Start", [b] { b->Start(); });
            if (b->enabledState_ && !b->destroying_) AddHooks(b);
        }
    }
}

void World::RunFixedUpdate() {
    fixedUpdate_.Run([](Behaviour* b) { Guard(b, "FixedUpdate", [b] { b->FixedUpdate(); }); });
}

void World::RunUpdate() {
    update_.Run([](Behaviour* b) { Guard(b, "Update", [b] { b->Update(); }); });
}

void World::RunLateUpdate() {
    lateUpdate_.Run([](Behaviour* b) { Guard(b, "LateUpdate", [b] { b->LateUpdate(); }); });
}

// ---- destruction ----

void World::CollectTree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->transform_->children_) CollectTree(child->gameObject(), out);
}

void World::DestroyNow(Object* obj) {
    if (!obj || obj->IsDestroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyGameObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        DestroyComponentNow(c);
    } else {
        Release(obj);
    }
}

// Destroys a whole tree in stages, each finished for all its objects before the next begins:
// OnDisable, stopping of routines and delayed calls, OnDestroy, detaching, and the release of
// handles. The memory itself is freed later, from graveyard_.
void World::DestroyGameObjectNow(GameObject* go) {
    if (go->destroying_) return;
    std::vector<GameObject*> tree;
    CollectTree(go, tree);
    // The whole tree is marked before any hook runs, so a hook that destroys one of these objects
    // again returns at once, and Collect passes over them.
    for (GameObject* g : tree) g->destroying_ = true;
    // An active object first gets its disable hooks, then every creation-hooked component
    // gets its destruction hook; handles stay good until all hooks of the tree have run.
    for (GameObject* g : tree) {
        // Walked by index, with the size read anew each time, since a hook may add components and
        // make the vector move its storage.
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->enabledState_) DisableNow(c);
        }
    }
    for (GameObject* g : tree) {
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->isBehaviour_) {
                auto* b = static_cast<Behaviour*>(c);
                if (ComponentBooks::Of(*b).routineCount > 0) RoutineScheduler::StopAll(*b);
                DelayedCalls::CancelAll(*b);
            }
        }
    }
    for (GameObject* g : tree) {
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->destroying_) continue;
            c->destroying_ = true;
            // A component that was never awoken, such as one on an object that was never active,
            // gets no OnDestroy.
            if (c->awoken_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
        }
    }
    // Detach the root; the tree below goes with it.
    if (Transform* parent = go->transform_->parent_) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), go->transform_),
                       siblings.end());
        go->transform_->parent_ = nullptr;
        go->transform_->MarkHierarchyChanged();
    } else {
        RemoveRoot(go);
    }
    tree.clear();
    CollectTree(go, tree);  // children made during the hooks go too
    for (GameObject* g : tree) {
        g->destroying_ = true;
        for (auto& owned : g->components_) Forget(owned.get());
        if (g->storeIndex_ >= 0) {
            // The entry is nulled, not erased, so that the indices of later objects stay right:
            // with number 2 gone, number 3 is still found at 3.
            objects_[g->storeIndex_] = nullptr;
            g->storeIndex_ = -1;
            ++holes_;
        }
        Release(g);
        // Kept in memory until the cleanup, as the destruction may have been started from a method
        // of one of these very objects.
        graveyard_.emplace_back(g);
    }
}

void World::DestroyComponentNow(Component* c) {
    if (c->destroying_) return;
    if (dynamic_cast<Transform*>(c)) {
        Log::Error("Can't destroy the Transform of '" + c->name() +
                   "'. Destroy the game object instead.");
        return;
    }
    c->destroying_ = true;
    if (c->enabledState_) DisableNow(c);
    if (c->isBehaviour_) {
        auto* b = static_cast<Behaviour*>(c);
        if (ComponentBooks::Of(*b).routineCount > 0) RoutineScheduler::StopAll(*b);
        DelayedCalls::CancelAll(*b);
    }
    if (c->awoken_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
    GameObject* go = c->gameObject_;
    // Looked up after the hooks have run, because they may have added or removed components and so
    // moved this one.
    auto it = std::find_if(go->components_.begin(), go->components_.end(),
                           [c](const auto& owned) { return owned.get() == c; });
    Forget(c);
    if (it != go->components_.end()) {
        ++ChangeCounts::components_;
        graveyard_.push_back(std::move(*it));
        go->components_.erase(it);
    }
}

// Takes a component out of the world without calling any of its hooks.
void World::RetireComponent(std::unique_ptr<Component> c) {
    Forget(c.get());
    graveyard_.push_back(std::move(c));
}

// Ends a component's place in the store and its handles. A second call does no harm, since the
// index is -1 by then and Release checks for itself.
void World::Forget(Component* c) {
    c->destroying_ = true;
    int& worldIndex = ComponentBooks::Of(*c).worldIndex;
    if (worldIndex >= 0) {
        components_[worldIndex] = nullptr;
        worldIndex = -1;
        ++holes_;
    }
    Release(c);
}

void World::Release(Object* obj) {
    if (!obj->IsDestroyed()) ObjectSlots::Release(*obj);
}

// Destroys nothing itself, even with no delay: the object goes in the first RunDeferredDestruction
// at or after its due time. A negative delay counts as 0.
void World::DestroyLater(Object* obj, float delaySeconds) {
    if (!obj || obj->IsDestroyed()) return;
    destroyQueue_.push_back(
        {Ref<Object>(obj), Time::timeAsDouble() + std::max(0.0f, delaySeconds)});
}

void World::RunDeferredDestruction() {
    // Destruction hooks may destroy more; those go in the same pass.
    bool any = true;
    while (any) {
        any = false;
        const double now = Time::timeAsDouble();
        // The due objects are taken out of the queue before any is destroyed, because their hooks
        // may add to destroyQueue_ while it would still be walked.
        std::vector<Ref<Object>> due;
        auto keep = destroyQueue_.begin();
        for (auto& entry : destroyQueue_) {
            if (!entry.target) continue;
            // The small margin lets an entry through whose due time misses the current time by no
            // more than rounding.
            if (entry.due <= now + 1e-9) {
                due.push_back(entry.target);
            } else {
                *keep++ = entry;
            }
        }
        destroyQueue_.erase(keep, destroyQueue_.end());
        for (auto& ref : due) {
            // An object queued twice is destroyed at its first entry, and its second handle is
            // empty by then. The loop ends with a pass that destroys nothing.
            if (Object* obj = ref.Get()) {
                DestroyNow(obj);
                any = true;
            }
        }
    }
}

// Closes the holes of both stores, which share one counter, and keeps the order in which objects
// and components were made.
void World::CompactStores() {
    if (holes_ == 0) return;
    std::size_t out = 0;
    for (GameObject* go : objects_) {
        if (!go) continue;
        go->storeIndex_ = static_cast<int>(out);
        objects_[out++] = go;
    }
    objects_.resize(out);
    out = 0;
    for (Component* c : components_) {
        if (!c) continue;
        ComponentBooks::Of(*c).worldIndex = static_cast<int>(out);
        components_[out++] = c;
    }
    components_.resize(out);
    holes_ = 0;
}

// To be called while no hook is running: compaction shifts the positions a pass is walking by, and
// clearing the graveyards frees objects whose methods could still be on the stack.
void World::EndOfFrameCleanup() {
    fixedUpdate_.Compact();
    update_.Compact();
    lateUpdate_.Compact();
    CompactStores();
    graveyard_.clear();
    sceneGraveyard_.clear();
}

// ---- scenes ----

SceneData* World::CreateScene(std::string name, std::string path, int buildIndex) {
    auto scene = std::make_unique<SceneData>();
    scene->handle = nextSceneHandle_++;
    scene->name = std::move(name);
    scene->path = std::move(path);
    scene->buildIndex = buildIndex;
    scenes_.push_back(std::move(scene));
    return scenes_.back().get();
}

SceneData* World::FindScene(int handle) const {
    // Handle 0 means no scene. The persistent scene is looked up apart because it is not in
    // scenes_.
    if (handle == 0) return nullptr;
    for (const auto& s : scenes_) {
        if (s->handle == handle) return s.get();
    }
    if (persistent_ && persistent_->handle == handle) return persistent_.get();
    return nullptr;
}

const SceneData* World::FindUnloadedScene(int handle) const {
    auto it = unloaded_.find(handle);
    return it == unloaded_.end() ? nullptr : &it->second;
}

SceneData* World::PersistentScene() {
    if (!persistent_) {
        persistent_ = std::make_unique<SceneData>();
        persistent_->handle = nextSceneHandle_++;
        persistent_->name = "DontDestroyOnLoad";
        persistent_->loaded = true;
        persistent_->persistent = true;
    }
    return persistent_.get();
}

// A scene under construction comes before the active one, and the first scene is the last resort.
// The result may be null, and the object is then in no scene's root list.
SceneData* World::SceneForNewObject() const {
    if (constructing) return constructing;
    if (active) return active;
    return scenes_.empty() ? nullptr : scenes_.front().get();
}

const std::vector<GameObject*>& SceneData::Roots() const {
    // Holes are closed on reading, so callers get a list without nulls. Later changes to the roots
    // alter this same list, so a caller that runs hooks must copy it first, as DestroySceneObjects
    // does.
    if (holes_ > 0) CloseHoles();
    return roots_;
}

void SceneData::AddRoot(GameObject* go) {
    go->rootIndex_ = static_cast<int>(roots_.size());
    roots_.push_back(go);
}

void SceneData::RemoveRoot(GameObject* go) {
    const int i = go->rootIndex_;
    if (i < 0 || i >= static_cast<int>(roots_.size()) || roots_[i] != go) return;
    go->rootIndex_ = -1;
    if (i + 1 == static_cast<int>(roots_.size())) {
        roots_.pop_back();
    } else {
        roots_[i] = nullptr;
        ++holes_;
    }
    // Holes that have come to the end are dropped too: from A, hole, C the removal of C leaves
    // just A, with no holes counted.
    while (!roots_.empty() && roots_.back() == nullptr) {
        roots_.pop_back();
        --holes_;
    }
    // Waiting until over half the list is holes keeps the cost of single removals low: 40 holes
    // among 70 entries are closed, 40 among 100 are left.
    if (holes_ > 32 && holes_ * 2 > roots_.size()) CloseHoles();
}

void SceneData::MoveRoot(GameObject* go, int index) {
    const int i = go->rootIndex_;
    if (i < 0 || i >= static_cast<int>(roots_.size()) || roots_[i] != go) return;
    // Without holes, `index` counts real roots. The object's own position is read again below, as
    // closing them may have changed it.
    CloseHoles();
    auto it = roots_.begin() + go->rootIndex_;
    roots_.erase(it);
    // Clamped after the object is taken out: with three other roots, an index of 9 becomes 3,
    // which is the end.
    const int clamped = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + clamped, go);
    for (std::size_t k = 0; k < roots_.size(); ++k) roots_[k]->rootIndex_ = static_cast<int>(k);
}

void SceneData::CloseHoles() const {
    std::size_t out = 0;
    for (GameObject* go : roots_) {
        if (!go) continue;
        go->rootIndex_ = static_cast<int>(out);
        roots_[out++] = go;
    }
    roots_.resize(out);
    holes_ = 0;
}

void World::AddRoot(GameObject* go, SceneData* scene) {
    go->scene_ = scene;
    if (scene) scene->AddRoot(go);
}

void World::RemoveRoot(GameObject* go) {
    if (go->scene_) go->scene_->RemoveRoot(go);
}

// Objects below a root are in no scene list; they just carry the pointer, which has to be set
// throughout the tree.
void World::SetTreeScene(GameObject* go, SceneData* scene) {
    go->scene_ = scene;
    for (Transform* child : go->transform()->children()) SetTreeScene(child->gameObject(), scene);
}

void World::MoveToScene(GameObject* root, SceneData* scene) {
    if (root->scene_ == scene) return;
    RemoveRoot(root);
    AddRoot(root, scene);
    SetTreeScene(root, scene);
}

void World::DestroySceneObjects(SceneData* scene) {
    // Objects made by the hooks of the dying ones land here too and go in the next round.
    for (;;) {
        std::vector<Ref<GameObject>> roots;
        for (GameObject* go : scene->Roots()) {
            // An object whose destruction is already under way further up the call stack can still
            // be listed. Destroying it again returns at once, so counting it here would keep this
            // loop from ever ending.
            if (!go->destroying_) roots.emplace_back(go);
        }
        if (roots.empty()) return;
        for (auto& ref : roots) {
            if (GameObject* go = ref.Get()) DestroyGameObjectNow(go);
        }
    }
}

void World::RemoveScene(SceneData* scene) {
    DestroySceneObjects(scene);
    scene->loaded = false;
    if (active == scene) active = nullptr;
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [scene](const auto& s) { return s.get() == scene; });
    if (it != scenes_.end()) {
        // A short description outlives the scene, so that FindUnloadedScene can still answer for
        // its handle.
        SceneData& description = unloaded_[scene->handle];
        description.handle = scene->handle;
        description.name = scene->name;
        description.path = scene->path;
        description.buildIndex = scene->buildIndex;
        sceneGraveyard_.push_back(std::move(*it));
        scenes_.erase(it);
    }
    // If the active scene was the one removed, the first remaining scene takes over; with none
    // left, active stays null.
    if (!active && !scenes_.empty()) active = scenes_.front().get();
}

void World::DestroyEverything() {
    // Hooks may make objects (even scenes) while the sweep runs: sweep until nothing is left.
    for (;;) {
        for (std::size_t i = 0; i < scenes_.size(); ++i) DestroySceneObjects(scenes_[i].get());
        if (persistent_) DestroySceneObjects(persistent_.get());
        bool left = false;
        // This also reaches objects that no scene lists. Another round follows whenever one was
        // found, since its hooks may have made more.
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            GameObject* go = objects_[i];
            if (go && !go->destroying_) {
                left = true;
                DestroyGameObjectNow(go);
            }
        }
        if (!left) return;
    }
}

void World::Reset() {
    // Pending syncs are dropped and the batch is ended first, so syncs caused by the destruction
    // hooks run at once rather than wait for an EndBatch.
    batchDepth_ = 0;
    pendingSync_.clear();
    pendingComponentSync_.clear();
    DestroyEverything();
    // The queues and stores are emptied after the destruction, not before: the hooks may add to
    // them, and the dying objects still clear their entries in the stores by index.
    destroyQueue_.clear();
    pendingStarts_.clear();
    fixedUpdate_.Clear();
    update_.Clear();
    lateUpdate_.Clear();
    objects_.clear();
    components_.clear();
    holes_ = 0;
    // Objects are freed before the scenes they point to.
    graveyard_.clear();
    for (auto& s : scenes_) sceneGraveyard_.push_back(std::move(s));
    scenes_.clear();
    if (persistent_) sceneGraveyard_.push_back(std::move(persistent_));
    sceneGraveyard_.clear();
    unloaded_.clear();
    constructing = nullptr;
    // The scene handle counter goes on from where it was, so a handle kept from before the reset
    // does not match the new scene.
    active = CreateScene("Untitled", "", -1);
    active->loaded = true;
}

const std::vector<GameObject*>& AllGameObjects() {
    return World::Get().Objects();
}
const std::vector<Component*>& AllComponents() {
    return World::Get().Components();
}

}  // namespace engine::detail
