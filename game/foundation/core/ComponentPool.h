#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "game/foundation/core/PoolBase.h"

namespace Quorvale::Pool::Impl {

// A first-in-first-out pool of copies of a template item (a live, usually inactive, object
// carrying an IPoolableItem; the copies are made with Object::Instantiate). Unusable until an
// Instantiation form fills it; filling again starts over.
//
// Two guards beyond the plain queue: an item pushed while it is already queued (its
// InPoolQueue mark) is not queued a second time (it would be handed out twice), and the bare item
// handed out by an exhausted pool that may not grow is attached under the pool and handled like the
// pool's own items, so it is cleaned up with the pool instead of being left behind untracked.
class ComponentPool : public PoolBase {
public:
    static constexpr int DefaultCapacity = 2;
    static constexpr bool DefaultDebugState = true;
    static constexpr bool DefaultUsePoolAsParent = true;

    int Count() const override;
    int AliveCount() const override;
    // How many items the pool was filled with, plus those grown on demand.
    int Capacity() const { return _capacity; }

    void Instantiation(Api::IPoolableItem* prefab, int capacity, bool resizable) override;
    void Instantiation(Api::IPoolableItem* prefab, int capacity, bool resizable,
                       bool debugState) override;
    void Instantiation(Api::IPoolableItem* prefab, int capacity, bool resizable,
                       bool usePoolAsParent, bool debugState) override;

    Api::IPoolableItem* Pop() override { return Pop(false); }
    Api::IPoolableItem* Pop(bool handleAutomatic) override;
    Api::IPoolableItem* Pop(const engine::Vector3& position) override {
        return Pop(position, false);
    }
    Api::IPoolableItem* Pop(const engine::Vector3& position, bool handleAutomatic) override;
    Api::IPoolableItem* Pop(const engine::Vector3& position,
                            const engine::Quaternion& rotation) override {
        return Pop(position, rotation, false);
    }
    Api::IPoolableItem* Pop(const engine::Vector3& position, const engine::Quaternion& rotation,
                            bool handleAutomatic) override;
    void Push(Api::IPoolableItem* item) override;

protected:
    Api::IPoolableItem* ReturnNewItem() override;
    void Clean() override;

private:
    void AttachUnderPool(Api::IPoolableItem* item);
    Api::IPoolableItem* HandOut(Api::IPoolableItem* item, bool handleAutomatic);

    // A first-in-first-out ring that keeps its storage: popping and pushing allocate nothing
    // once it has grown to the pool's size.
    class ItemQueue {
    public:
        ItemQueue() {}  // user-provided, so the optional below can make one inside the class
        bool empty() const { return count_ == 0; }
        std::size_t size() const { return count_; }
        Api::IPoolableItem* operator[](std::size_t i) const {
            return ring_[(head_ + i) % ring_.size()];
        }
        void push_back(Api::IPoolableItem* item);
        Api::IPoolableItem* pop_front();
        void clear() { head_ = count_ = 0; }

    private:
        std::vector<Api::IPoolableItem*> ring_;
        std::size_t head_ = 0;
        std::size_t count_ = 0;
    };

    std::optional<ItemQueue> _queue;
    int _capacity = 0;
    bool _resizable = false;
    bool _usePoolAsParent = false;
    Api::IPoolableItem* _prefab = nullptr;
};

}  // namespace Quorvale::Pool::Impl
