#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Canvas;
class ClippingArea;
class GameObject;
class Graphic;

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

    // A count that moves on whenever something a hit test depends on may have changed: a
    // canvas, graphic or clipping area enabled or disabled, a rectangle moved, resized or
    // reparented. Passes that keep what they worked out compare it to know when to redo it.
    static std::uint64_t version();
    static void Changed();
};

}  // namespace detail
}  // namespace engine
