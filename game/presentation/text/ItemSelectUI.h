#pragma once

#include "engine/core/Behaviour.h"

namespace Quorvale::UI {

// An empty base for item pickers over one item type.
template <class T>
class ItemSelectUI : public engine::Behaviour {};

}  // namespace Quorvale::UI
