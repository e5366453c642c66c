#pragma once

#include "engine/core/Behaviour.h"

namespace Quorvale::MoreGames {

// Marks a list laid out by the page's own layout group; no behaviour.
class VerticalLayoutGroupCustom : public engine::Behaviour {};

}  // namespace Quorvale::MoreGames
