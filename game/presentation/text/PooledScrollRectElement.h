#pragma once

#include <functional>
#include <vector>

#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::UI {

// What a recycling list asks of its element objects: the list hands each one a data index to
// show and is told when the element asks to become, or stop being, the current one.
template <class T>
class PooledScrollRectElement : public UIButton {
public:
    using Callback = std::function<void(PooledScrollRectElement*)>;

    virtual void SetCallback(Callback onSelected, Callback onDeselected) = 0;
    // Shows item `index` of `data`.
    virtual void Setup(int index, const std::vector<T>& data) = 0;
    virtual int GetIndex() const = 0;
    // Drops the highlight (the list's deselection).
    virtual void Deselect() = 0;
    virtual T CurPart() const = 0;
    virtual void SetCurPart(T value) = 0;
};

}  // namespace Quorvale::UI
