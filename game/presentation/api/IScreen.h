#pragma once

#include "game/presentation/api/IShowable.h"

namespace Quorvale::InfoScreens::Api {

// One page of an information overlay.
class IScreen : public IShowable {};

}  // namespace Quorvale::InfoScreens::Api
