#include "engine/ui/detail/UiRegistry.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClippingArea.h"
#include "engine/ui/Graphic.h"

namespace engine::detail {

namespace {

// A change and a canvas it touches; for a graphic enabled or disabled, the graphic (by
// address and id: it may be gone since).
struct Scoped {
    std::uint64_t version;
    const Canvas* canvas;
    const Graphic* toggled = nullptr;
    int toggledId = 0;
};

struct Tables {
    std::unordered_map<const GameObject*, std::vector<Graphic*>> graphics;
    // The canvases above each enabled graphic when it was last placed, good while no canvas
    // came or went since (the count of those when they were found).
    struct Scope {
        std::vector<const Canvas*> canvases;
        std::uint64_t canvasesSeen = 0;
        int id = 0;
    };
    std::unordered_map<const Graphic*, Scope> graphicScopes;
    std::uint64_t canvasChanges = 0;
    // Every change after `scopedFrom`, with the canvases it touches.
    std::vector<Scoped> scoped;
    std::uint64_t scopedFrom = 0;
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
// Changes kept for the same readers.
constexpr std::size_t kMaxScoped = 1 << 12;

Tables& T() {
    static Tables t;
    return t;
}

// The enabled canvases on `t` and above it.
void CanvasesAbove(const Transform* t, std::vector<const Canvas*>& out) {
    out.clear();
    for (; t; t = t->parent()) {
        if (const auto* list = UiRegistry::CanvasesOf(t->gameObject()))
            out.insert(out.end(), list->begin(), list->end());
    }
}

// A new change touching `canvases` (none: a change no canvas draws); `toggled` names the
// graphic it enabled or disabled, if that is all it did.
void Log(const std::vector<const Canvas*>& canvases, const Graphic* toggled = nullptr) {
    Tables& tables = T();
    const std::uint64_t version = ++tables.version;
    if (tables.scoped.size() + canvases.size() > kMaxScoped) {
        tables.scoped.clear();
        tables.scopedFrom = version - 1;
    }
    const int id = toggled ? toggled->GetInstanceID() : 0;
    for (const Canvas* c : canvases) tables.scoped.push_back({version, c, toggled, id});
}

void LogAll() {
    Tables& tables = T();
    ++tables.version;
    tables.scoped.clear();
    tables.scopedFrom = tables.version;
}

// A change that touches the canvases where the graphic was placed (its kept scope) and where
// it is now, which it keeps. A scope found before a canvas came or went is not sure: the
// change touches every canvas.
void LogMove(Tables::Scope& scope, const Graphic* g, bool toggled) {
    std::vector<const Canvas*> now;
    CanvasesAbove(g->transform(), now);
    const bool known = scope.canvasesSeen == T().canvasChanges;
    std::vector<const Canvas*> both = std::move(scope.canvases);
    both.insert(both.end(), now.begin(), now.end());
    scope.canvases = std::move(now);
    scope.canvasesSeen = T().canvasChanges;
    if (known)
        Log(both, toggled ? g : nullptr);
    else
        LogAll();
}

template <class C>
void AddTo(std::unordered_map<const GameObject*, std::vector<C*>>& table, C* c) {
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
    auto it = table.find(c->gameObject());
    if (it == table.end()) return;
    std::erase(it->second, c);
    if (it->second.empty()) table.erase(it);
}

}  // namespace

// A graphic touches only the canvases above it; a canvas or a clipping area may touch any.
void UiRegistry::Add(Graphic* g) {
    AddTo(T().graphics, g);
    Tables::Scope& scope = T().graphicScopes[g];
    CanvasesAbove(g->transform(), scope.canvases);
    scope.canvasesSeen = T().canvasChanges;
    scope.id = g->GetInstanceID();
    Log(scope.canvases, g);
}

void UiRegistry::Remove(Graphic* g) {
    RemoveFrom(T().graphics, g);
    Tables& tables = T();
    auto it = tables.graphicScopes.find(g);
    if (it == tables.graphicScopes.end()) {
        LogAll();
        return;
    }
    // Where it was placed last and where it is (the same, unless it moved unnoticed).
    LogMove(it->second, g, true);
    tables.graphicScopes.erase(it);
}

void UiRegistry::Moved(const Graphic* g) {
    auto it = T().graphicScopes.find(g);
    if (it == T().graphicScopes.end()) return;  // not enabled: no hit test walks it
    LogMove(it->second, g, false);
}

void UiRegistry::Add(Canvas* c) {
    AddTo(T().canvases, c);
    auto& all = T().allCanvases;
    if (std::find(all.begin(), all.end(), c) == all.end()) all.push_back(c);
    ++T().canvasChanges;
    LogAll();
}

void UiRegistry::Remove(Canvas* c) {
    RemoveFrom(T().canvases, c);
    std::erase(T().allCanvases, c);
    ++T().canvasChanges;
    LogAll();
}

void UiRegistry::Add(ClippingArea* c) {
    AddTo(T().clippers, c);
    LogAll();
}
void UiRegistry::Remove(ClippingArea* c) {
    RemoveFrom(T().clippers, c);
    LogAll();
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
    LogAll();
}

void UiRegistry::ChangedAt(const Transform* t) {
    std::vector<const Canvas*> scope;
    CanvasesAbove(t, scope);
    Log(scope);
}

bool UiRegistry::ChangedSince(std::uint64_t version, const Canvas* canvas) {
    const Tables& tables = T();
    if (version == tables.version) return false;
    if (version < tables.scopedFrom || version > tables.version) return true;
    // The entries are in the order of their changes: those after `version` are at the back.
    for (auto it = tables.scoped.rbegin(); it != tables.scoped.rend() && it->version > version;
         ++it) {
        if (it->canvas == canvas) return true;
    }
    return false;
}

bool UiRegistry::OnlyTogglesSince(std::uint64_t version, const Canvas* canvas,
                                  std::vector<Toggle>& toggled) {
    toggled.clear();
    const Tables& tables = T();
    if (version == tables.version) return true;
    if (version < tables.scopedFrom || version > tables.version) return false;
    for (auto it = tables.scoped.rbegin(); it != tables.scoped.rend() && it->version > version;
         ++it) {
        if (it->canvas != canvas) continue;
        if (!it->toggled) return false;
        toggled.push_back({it->toggled, it->toggledId});
    }
    return true;
}

bool UiRegistry::IsEnabled(const Toggle& g) {
    const auto it = T().graphicScopes.find(g.graphic);
    return it != T().graphicScopes.end() && it->second.id == g.id;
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
