#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Canvas;
class ClippingArea;
class GameObject;
class Graphic;
class Transform;

namespace detail {

// The enabled canvases, graphics and clipping areas by object, kept by their enable and disable
// hooks, so that hit tests and draw passes walk the tree without searching components.
class UiRegistry {
public:
    static void Add(Graphic* g);
    static void Remove(Graphic* g);
    static void Add(Canvas* c);
    static void Remove(Canvas* c);
    static void Add(ClippingArea* c);
    static void Remove(ClippingArea* c);
    // Enabled graphics of an object, in component order; nullptr when none.
    static const std::vector<Graphic*>* GraphicsOf(const GameObject* go);
    static const std::vector<Canvas*>* CanvasesOf(const GameObject* go);
    static const std::vector<ClippingArea*>* ClippersOf(const GameObject* go);
    // Every enabled canvas.
    static const std::vector<Canvas*>& Canvases();

    // A count that moves on whenever what a hit test walks may have changed: a canvas,
    // graphic or clipping area enabled or disabled, a graphic reparented or its ray catching
    // switched. Passes that keep what they worked out compare it to know when to redo it.
    static std::uint64_t version();
    // A change that may touch every canvas.
    static void Changed();
    // A change that touches only the canvases above `t` (its own object's included) as they
    // stand now.
    static void ChangedAt(const Transform* t);
    // A graphic's place in the hierarchy changed: the canvases above its old place and above
    // its new one (only for a graphic that hit tests walk: an enabled one).
    static void Moved(const Graphic* g);
    // Whether a change since `version` may touch `canvas` (true as well when the changes since
    // are no longer all kept).
    static bool ChangedSince(std::uint64_t version, const Canvas* canvas);
    // A graphic enabled or disabled, by address and instance id (it may be gone: never read
    // through the address).
    struct Toggle {
        const Graphic* graphic;
        int id;
    };
    // Whether every change since `version` that may touch `canvas` only enabled or disabled
    // graphics (those are put in `toggled`); false when some did more, or when the changes
    // since are no longer all kept. A graphic switched off and on again between two looks
    // leaves what a pass kept as it was.
    static bool OnlyTogglesSince(std::uint64_t version, const Canvas* canvas,
                                 std::vector<Toggle>& toggled);
    // The graphic is enabled now (the same one: an address reused by another does not count).
    static bool IsEnabled(const Toggle& g);

    // Rectangles that moved or resized, in the order they did, so that a kept pass can place
    // again only what moved. The entries are addresses only: one may name an object gone since,
    // so a reader compares them with what it holds by handle and never reads through them.
    using Move = const Transform*;
    static void Moved(const Transform* t);
    // The number of moves ever logged; a reader keeps it to know where it stopped (asking
    // counts as having read them all).
    static std::uint64_t movesEnd();
    // Calls visit(move) for every move from `from` on, and returns true; false when some of
    // them are no longer kept (the reader must work everything out again).
    template <class F>
    static bool ForEachMoveSince(std::uint64_t from, F&& visit) {
        const std::vector<Move>& log = MoveLog();
        const std::uint64_t base = MovesBase();
        if (from < base) return false;
        for (std::size_t i = static_cast<std::size_t>(from - base); i < log.size(); ++i) {
            visit(log[i]);
        }
        return true;
    }
    // Every reader has gone past `end`: the moves before it may be dropped.
    static void DropMovesBefore(std::uint64_t end);

private:
    static const std::vector<Move>& MoveLog();
    static std::uint64_t MovesBase();
};

}  // namespace detail
}  // namespace engine
