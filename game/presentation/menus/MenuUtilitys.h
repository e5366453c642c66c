#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/presentation/menus/MenuHooks.h"
#include "game/presentation/menus/MenuState.h"

namespace Quorvale::UI {

class MenuInfo;

enum class CoordinatePositionsType { AnchorPos3D = 0, LocalPosition = 1, WorldPosition = 2 };

// The hook operation each menu interface declares, by name.
template <class T>
struct MenuHookOf;
template <>
struct MenuHookOf<IMenuOpen> {
    static constexpr std::string_view kName = "MenuOpen";
    static void Call(IMenuOpen& c) { c.MenuOpen(); }
};
template <>
struct MenuHookOf<IMenuClose> {
    static constexpr std::string_view kName = "MenuClose";
    static void Call(IMenuClose& c) { c.MenuClose(); }
};
template <>
struct MenuHookOf<IMenuDisable> {
    static constexpr std::string_view kName = "MenuDisable";
    static void Call(IMenuDisable& c) { c.MenuDisable(); }
};

// Switching menu objects on and off together with their hooks, and positions in the
// coordinate kinds menu animations use.
class MenuUtilitys {
public:
    // Calls `methodName` on every component of `object` implementing T, in component order;
    // nothing when T declares no operation of that name.
    template <class T>
    static void InterfaceFunctionCall(engine::GameObject* object, std::string_view methodName) {
        if (!object || methodName != MenuHookOf<T>::kName) return;
        for (T* component : object->GetComponents<T>()) MenuHookOf<T>::Call(*component);
    }
    static void InterfaceFunctionCall(engine::GameObject* object, MenuState state);
    static void SetMenuInfo(engine::GameObject* object, MenuInfo* record);

    static void SetMenuActive(engine::GameObject* object, bool value, bool ignoreActiveSelf);
    static void SetMenuActive(engine::GameObject* object, ActiveState state);
    static void SetMenuActive(engine::GameObject* object, MenuState state);
    static void SetMenuActive(engine::Transform* t, bool value, bool ignoreActiveSelf) {
        if (t) SetMenuActive(t->gameObject(), value, ignoreActiveSelf);
    }
    static void SetMenuActive(engine::Transform* t, ActiveState state) {
        if (t) SetMenuActive(t->gameObject(), state);
    }
    static void SetMenuActive(engine::Transform* t, MenuState state) {
        if (t) SetMenuActive(t->gameObject(), state);
    }

    static engine::Vector3 GetPosition(engine::GameObject* object, CoordinatePositionsType type);
    static void SetPosition(engine::GameObject* object, const engine::Vector3& position,
                            CoordinatePositionsType type);
};

}  // namespace Quorvale::UI
