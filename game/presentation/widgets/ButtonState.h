#pragma once

namespace Quorvale::UI {

// The state a screen, a toggle group or a tutorial button puts a UIButton in. The value handed
// with it means: DisableButton - usable; SelectButton - selected; HideButton - shown.
enum class ButtonState { None = 0, DisableButton = 1, SelectButton = 2, HideButton = 3 };

}  // namespace Quorvale::UI
