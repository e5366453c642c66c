#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class GameObject;
class ILayoutController;
class ILayoutElement;
class ILayoutGroup;
class ILayoutIgnorer;
class RectTransform;
class UIBehaviour;

namespace detail {

// One layout-relevant component of an object with the Behaviour it is (nullptr for a plain
// component), so that the enabled test needs no type check.
template <class T>
struct LayoutEntry {
    T* item = nullptr;
    const Behaviour* behaviour = nullptr;
    bool Live() const { return !behaviour || behaviour->isActiveAndEnabled(); }
};

// The components of one object that layout asks about, in component order, sorted out once.
struct LayoutComponents {
    std::vector<LayoutEntry<ILayoutElement>> elements;
    // Size fitters first, then the layout groups and the other controllers: the order in which
    // a rebuild calls them.
    std::vector<LayoutEntry<ILayoutController>> controllers;
    std::vector<LayoutEntry<ILayoutGroup>> groups;
    std::vector<LayoutEntry<ILayoutIgnorer>> ignorers;
    std::vector<UIBehaviour*> uiBehaviours;

    bool HasLiveElement() const { return AnyLive(elements); }
    bool HasLiveGroup() const { return AnyLive(groups); }
    bool HasLiveController() const { return AnyLive(controllers); }

private:
    friend class LayoutPass;
    template <class V>
    static bool AnyLive(const V& v) {
        for (const auto& e : v) {
            if (e.Live()) return true;
        }
        return false;
    }
    // True while the object holds exactly the components sorted out last time. Instance ids
    // are never reused, so equal ids mean the same components.
    bool Matches(const GameObject* go) const;
    void Gather(const RectTransform& rect);

    bool gathered_ = false;
    std::vector<int> componentIds_;
};

// Each rectangle keeps its object's layout components sorted out, so that layout queries need
// no type checks; the list is sorted out again when the object's components have changed (a
// cheap comparison of instance ids on each query), so answers are those of a fresh search.
//
// Code that walks a list while calling out (into layout or resize hooks, which may add or
// remove components) holds a LayoutPass open: a list replaced meanwhile is kept alive until
// the outermost pass ends.
class LayoutPass {
public:
    LayoutPass();
    ~LayoutPass();
    LayoutPass(const LayoutPass&) = delete;
    LayoutPass& operator=(const LayoutPass&) = delete;

    // The layout components of `rect`'s object; valid until the outermost open pass ends (or,
    // with none open, until the next call for the same rectangle).
    static const LayoutComponents& Of(const RectTransform& rect);
};

}  // namespace detail
}  // namespace engine
