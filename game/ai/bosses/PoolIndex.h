#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace Quorvale::Saltreign::Bosses {

// The live pools by position: a grid of square cells on the sea plane (x, z), so that a search
// around a point measures only the pools of the cells the search circle touches. Results come
// in a fixed order (cells by their coordinates, then the order the pools were added), so ties
// are broken the same way every run.
class PoolIndex {
public:
    explicit PoolIndex(float cellSize = 40.0f) : cell_(cellSize > 0.0f ? cellSize : 40.0f) {}

    void Add(engine::GameObject* pool, const engine::Vector3& position);
    // False when the pool is not held.
    bool Remove(engine::GameObject* pool);
    // The held pools whose position lies within `distance` of `point` (3D distance).
    std::vector<engine::GameObject*> GetNearby(const engine::Vector3& point, float distance) const;
    std::vector<engine::GameObject*> GetAll() const;
    int Count() const { return count_; }

private:
    using Cell = std::pair<int, int>;
    struct Entry {
        engine::Ref<engine::GameObject> pool;
        engine::Vector3 position;
    };
    Cell CellOf(const engine::Vector3& p) const;

    float cell_;
    std::map<Cell, std::vector<Entry>> cells_;
    int count_ = 0;
};

}  // namespace Quorvale::Saltreign::Bosses
