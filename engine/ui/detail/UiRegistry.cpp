#include "engine/ui/detail/UiRegistry.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/ClippingArea.h"
#include "engine/ui/Graphic.h"

namespace engine::detail {

namespace {

struct Tables {
    std::unordered_map<const GameObject*, std::vector<Graphic*>> graphics;
    std::unordered_map<const GameObject*, std::vector<Canvas*>> canvases;
    std::vector<Canvas*> allCanvases;
    std::unordered_map<const GameObject*, std::vector<ClippingArea*>> clippers;
    std::uint64_t version = 0;
    std::vector<UiRegistry::Move> moves;
    std::uint64_t movesBase = 0;  // the number of moves dropped from the front
    std::uint64_t movesRead = 0;  // moves before this one were handed to a reader
};

// Moves kept for readers that lag (a canvas nobody queries); past it the log starts again and
// those readers work everything out afresh.
constexpr std::size_t kMaxMoves = 1 << 15;

Tables& T() {
    static Tables t;
    return t;
}

template <class C>
void AddTo(std::unordered_map<const GameObject*, std::vector<C*>>& table, C* c) {
    ++T().version;
    auto& list = table[c->gameObject()];
    if (std::find(list.begin(), list.end(), c) != list.end()) return;
    // Component order on the object, so that several graphics draw in their order.
    list.push_back(c);
    const GameObject* go = c->gameObject();
    auto index = [go](const C* x) {
        for (int i = 0; i < go->componentCount(); ++i) {
            if (go->GetComponentAt(i) == x) return i;
        }
        return 0;
    };
    std::stable_sort(list.begin(), list.end(),
                     [&](const C* a, const C* b) { return index(a) < index(b); });
}

template <class C>
void RemoveFrom(std::unordered_map<const GameObject*, std::vector<C*>>& table, C* c) {
    ++T().version;
    auto it = table.find(c->gameObject());
    if (it == table.end()) return;
    std::erase(it->second, c);
    if (it->second.empty()) table.erase(it);
}

}  // namespace

void UiRegistry::Add(Graphic* g) {
    AddTo(T().graphics, g);
}
void UiRegistry::Remove(Graphic* g) {
    RemoveFrom(T().graphics, g);
}

void UiRegistry::Add(Canvas* c) {
    AddTo(T().canvases, c);
    auto& all = T().allCanvases;
    if (std::find(all.begin(), all.end(), c) == all.end()) all.push_back(c);
}

void UiRegistry::Remove(Canvas* c) {
    RemoveFrom(T().canvases, c);
    std::erase(T().allCanvases, c);
}

void UiRegistry::Add(ClippingArea* c) {
    AddTo(T().clippers, c);
}
void UiRegistry::Remove(ClippingArea* c) {
    RemoveFrom(T().clippers, c);
}

const std::vector<ClippingArea*>* UiRegistry::ClippersOf(const GameObject* go) {
    auto it = T().clippers.find(go);
    return it == T().clippers.end() ? nullptr : &it->second;
}

const std::vector<Graphic*>* UiRegistry::GraphicsOf(const GameObject* go) {
    auto it = T().graphics.find(go);
    return it == T().graphics.end() ? nullptr : &it->second;
}

const std::vector<Canvas*>* UiRegistry::CanvasesOf(const GameObject* go) {
    auto it = T().canvases.find(go);
    return it == T().canvases.end() ? nullptr : &it->second;
}

const std::vector<Canvas*>& UiRegistry::Canvases() {
    return T().allCanvases;
}

std::uint64_t UiRegistry::version() {
    return T().version;
}

void UiRegistry::Changed() {
    ++T().version;
}

void UiRegistry::Moved(const Transform* t) {
    Tables& tables = T();
    auto& moves = tables.moves;
    // The same rectangle again, not yet handed to anyone: once is enough.
    if (!moves.empty() && moves.back() == t && tables.movesBase + moves.size() > tables.movesRead)
        return;
    if (moves.size() >= kMaxMoves) {
        tables.movesBase += moves.size();
        moves.clear();
    }
    moves.push_back(t);
}

std::uint64_t UiRegistry::movesEnd() {
    Tables& tables = T();
    tables.movesRead = tables.movesBase + tables.moves.size();
    return tables.movesRead;
}

void UiRegistry::DropMovesBefore(std::uint64_t end) {
    Tables& tables = T();
    if (end <= tables.movesBase) return;
    const std::uint64_t drop = std::min<std::uint64_t>(end - tables.movesBase, tables.moves.size());
    tables.moves.erase(tables.moves.begin(),
                       tables.moves.begin() + static_cast<std::ptrdiff_t>(drop));
    tables.movesBase += drop;
}

const std::vector<UiRegistry::Move>& UiRegistry::MoveLog() {
    return T().moves;
}

std::uint64_t UiRegistry::MovesBase() {
    return T().movesBase;
}

}  // namespace engine::detail
