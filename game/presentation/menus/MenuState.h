#pragma once

namespace Quorvale::UI {

// The state of a menu. Disable: a parent covered by a child, hidden but kept in the history.
enum class MenuState { Close = 0, Disable = 1, Open = 2 };

// What an effect does to its own object at the start or end of a movement.
enum class ActiveState { None = 0, Disable = 1, Enable = 2 };

enum class CoordinateType { Local = 0, World = 1 };

// Where a menu object goes among its siblings when it opens.
enum class SiblingIndexType { None = 0, Last = 1, First = 2, Custom = 3 };

}  // namespace Quorvale::UI
