/*
 * Hands out pooled items from a ring queue and takes them back at its end. Instantiation stores
 * the settings and fills the queue through ReturnNewItem and Push; Pop takes the oldest item and
 * enables it, and Push resets, disables and queues it again. The InPoolQueue mark must match the
 * queue's content, so it is set on entry and cleared on exit. Items in use are not tracked here:
 * counting and cleaning see queued items only.
 */
#include "game/foundation/core/ComponentPool.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Quorvale::Pool::Impl {

int ComponentPool::Count() const {
    return _queue ? static_cast<int>(_queue->size()) : 0;
}

// Asks just the queued items; those handed out are not part of the sum.
int ComponentPool::AliveCount() const {
    if (!_queue) return 0;
    int alive = 0;
    for (std::size_t i = 0; i < _queue->size(); ++i) alive += (*_queue)[i]->IsAlive() ? 1 : 0;
    return alive;
}

void ComponentPool::ItemQueue::push_back(Api::IPoolableItem* item) {
    if (count_ == ring_.size()) {
        // Grows from 0 to 4 slots and then doubles. Items are copied in queue order, not slot
        // order: with head_ at 2 in a full ring of 4, slots 2, 3, 0, 1 become 0, 1, 2, 3, so head_
        // restarts at 0.
        std::vector<Api::IPoolableItem*> grown(ring_.empty() ? 4 : ring_.size() * 2);
        for (std::size_t i = 0; i < count_; ++i) grown[i] = (*this)[i];
        ring_.swap(grown);
        head_ = 0;
    }
    // Wraps round the end: with 4 slots, head_ 3 and 3 items held, the new one goes to slot (3 +
    // 3) % 4 = 2.
    ring_[(head_ + count_) % ring_.size()] = item;
    ++count_;
}

// The caller must check that the queue is not empty; with no storage the modulo would divide by
// zero.
Api::IPoolableItem* ComponentPool::ItemQueue::pop_front() {
    Api::IPoolableItem* item = ring_[head_];
    head_ = (head_ + 1) % ring_.size();
    --count_;
    return item;
}

void ComponentPool::Instantiation(Api::IPoolableItem* prefab, int capacity, bool resizable) {
    Instantiation(prefab, capacity, resizable, DefaultUsePoolAsParent, DefaultDebugState);
}

void ComponentPool::Instantiation(Api::IPoolableItem* prefab, int capacity, bool resizable,
                                  bool debugState) {
    // In this form the fourth argument is the debug state, and parenting under the pool is
    // switched on.
    Instantiation(prefab, capacity, resizable, true, debugState);
}

void ComponentPool::Instantiation(Api::IPoolableItem* prefab, int capacity, bool resizable,
                                  bool usePoolAsParent, bool debugState) {
    // Destroys the items still queued from an earlier fill before the queue is replaced, as their
    // pointers would otherwise be lost.
    if (_queue) Clean();
    _prefab = prefab;
    _queue.emplace();
    _capacity = capacity;
    _resizable = resizable;
    _usePoolAsParent = usePoolAsParent;
    _isDebugging = debugState;
    DebugStateChanged(debugState);
    if (!_prefab) {
        DebugLog(
            "The prefab must not be null, an empty GameObject with a PoolableItem is used "
            "instead");
    }
    if (_capacity < 1) {
        _capacity = DefaultCapacity;
        DebugLog("Capacity is lower or equal then 0, so it's set to the default value of " +
                 std::to_string(DefaultCapacity));
    }
    // Runs after all settings are stored, since ReturnNewItem reads the prefab and the parenting
    // choice. A requested capacity of 0 has become 2 by now, so two items are made.
    for (int i = 0; i < _capacity; ++i) Push(ReturnNewItem());
}

Api::IPoolableItem* ComponentPool::Pop(bool handleAutomatic) {
    if (!_queue) _queue.emplace();
    if (_resizable && _queue->empty()) {
        // The new item goes through Push so that it is reset, disabled and marked like the others
        // before it is taken out again. A resizable pool filled with 2 items has capacity 3 after
        // a third Pop with none returned.
        Push(ReturnNewItem());
        ++_capacity;
    }
    if (!_queue->empty()) {
        Api::IPoolableItem* item = _queue->pop_front();
        // Clears the mark on leaving the queue; otherwise a later Push would refuse the item.
        item->SetInPoolQueue(false);
        return HandOut(item, handleAutomatic);
    }
    // Exhausted and not allowed to grow: a bare item, kept under the pool like its own.
    DebugLog("The pool is empty and not resizable, a new empty PoolableItem is handed out");
    Api::IPoolableItem* bare = HandleNullPrefab();
    AttachUnderPool(bare);
    return HandOut(bare, handleAutomatic);
}

Api::IPoolableItem* ComponentPool::HandOut(Api::IPoolableItem* item, bool handleAutomatic) {
    if (handleAutomatic) item->SetAutomaticState(true, this);
    item->Enable();
    return item;
}

Api::IPoolableItem* ComponentPool::Pop(const engine::Vector3& position, bool handleAutomatic) {
    Api::IPoolableItem* item = Pop(handleAutomatic);
    // Pop has already enabled the item at this point, so Enable runs before the new position is
    // set.
    item->Transform()->SetPosition(position);
    return item;
}

Api::IPoolableItem* ComponentPool::Pop(const engine::Vector3& position,
                                       const engine::Quaternion& rotation, bool handleAutomatic) {
    Api::IPoolableItem* item = Pop(handleAutomatic);
    item->Transform()->SetPosition(position);
    item->Transform()->SetRotation(rotation);
    return item;
}

void ComponentPool::Push(Api::IPoolableItem* item) {
    if (!item) return;
    if (!_queue) _queue.emplace();
    // Reset and disabled even when already queued; only the queueing itself is skipped for a
    // repeat.
    item->ResetState();
    item->Disable();
    // Queued once only, or the same item would be handed out twice.
    if (item->InPoolQueue()) {
        DebugLog("The item is already in the pool");
        return;
    }
    item->SetInPoolQueue(true);
    _queue->push_back(item);
}

Api::IPoolableItem* ComponentPool::ReturnNewItem() {
    Api::IPoolableItem* item = nullptr;
    if (_prefab && engine::IsAlive(_prefab->SceneObject())) {
        engine::GameObject* copy = engine::Object::Instantiate(_prefab->SceneObject());
        item = copy ? copy->GetComponent<Api::IPoolableItem>() : nullptr;
        // A copy without an IPoolableItem is of no use to the pool, so it is destroyed and a bare
        // item takes its place.
        if (!item && copy) engine::Object::Destroy(copy);
    }
    if (!item) item = HandleNullPrefab();
    AttachUnderPool(item);
    return item;
}

void ComponentPool::AttachUnderPool(Api::IPoolableItem* item) {
    if (_usePoolAsParent) item->Transform()->SetParent(transform(), true);
}

void ComponentPool::Clean() {
    if (!_queue) return;
    for (std::size_t i = 0; i < _queue->size(); ++i) {
        Api::IPoolableItem* item = (*_queue)[i];
        // The mark is cleared because the item leaves the queue here without passing through Pop.
        item->SetInPoolQueue(false);
        if (engine::IsAlive(item->SceneObject())) engine::Object::Destroy(item->SceneObject());
    }
    _queue->clear();
}

}  // namespace Quorvale::Pool::Impl
