#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Quorvale::UI {

// The base of a table row made by RowHelper: its optional background takes the row colour.
class RowItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> BackGround;  // may be empty
};

}  // namespace Quorvale::UI
