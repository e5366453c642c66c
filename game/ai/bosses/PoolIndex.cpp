/*
 * Files each pool under the grid cell of the position given to Add and answers searches from the
 * cells near a point. That position is stored and not refreshed, so a pool that moves must be
 * removed and added again.
 */
#include "game/ai/bosses/PoolIndex.h"

#include <cmath>

namespace Quorvale::Saltreign::Bosses {

PoolIndex::Cell PoolIndex::CellOf(const engine::Vector3& p) const {
    // Floor, not truncation, keeps cells equal in size across zero: with cells of 40, x = -10
    // falls in cell -1 and x = 10 in cell 0.
    return {static_cast<int>(std::floor(p.x / cell_)), static_cast<int>(std::floor(p.z / cell_))};
}

void PoolIndex::Add(engine::GameObject* pool, const engine::Vector3& position) {
    cells_[CellOf(position)].push_back({engine::Ref<engine::GameObject>(pool), position});
    ++count_;
}

bool PoolIndex::Remove(engine::GameObject* pool) {
    for (auto it = cells_.begin(); it != cells_.end(); ++it) {
        auto& entries = it->second;
        for (auto e = entries.begin(); e != entries.end(); ++e) {
            if (e->pool.Get() != pool) continue;
            entries.erase(e);
            // Erasing invalidates the iterators, which is harmless only because the method returns
            // right after.
            if (entries.empty()) cells_.erase(it);
            --count_;
            return true;
        }
    }
    return false;
}

std::vector<engine::GameObject*> PoolIndex::GetNearby(const engine::Vector3& point,
                                                      float distance) const {
    std::vector<engine::GameObject*> out;
    const Cell low = CellOf(point - engine::Vector3(distance, 0.0f, distance));
    const Cell high = CellOf(point + engine::Vector3(distance, 0.0f, distance));
    // The map sorts by x, then z, so the loop bounds x and the test below filters z.
    for (auto it = cells_.lower_bound({low.first, low.second});
         it != cells_.end() && it->first.first <= high.first; ++it) {
        if (it->first.second < low.second || it->first.second > high.second) continue;
        for (const Entry& e : it->second) {
            if (e.pool && engine::Vector3::Distance(e.position, point) <= distance)
                out.push_back(e.pool.Get());
        }
    }
    return out;
}

std::vector<engine::GameObject*> PoolIndex::GetAll() const {
    std::vector<engine::GameObject*> out;
    for (const auto& [cell, entries] : cells_) {
        for (const Entry& e : entries) {
            if (e.pool) out.push_back(e.pool.Get());
        }
    }
    return out;
}

}  // namespace Quorvale::Saltreign::Bosses
