#pragma once

#include "engine/core/Event.h"

namespace Quorvale::UI {

class MenuInfo;

// Hooks that components on a menu object implement; the menu record calls them on each state
// change (MenuUtilitys::InterfaceFunctionCall).
class IMenuOpen {
public:
    virtual ~IMenuOpen() = default;
    virtual void MenuOpen() = 0;
};
class IMenuClose {
public:
    virtual ~IMenuClose() = default;
    virtual void MenuClose() = 0;
};
class IMenuDisable {
public:
    virtual ~IMenuDisable() = default;
    virtual void MenuDisable() = 0;
};
// Handed the record before every state change.
class IMenuInfo {
public:
    virtual ~IMenuInfo() = default;
    virtual void SetMenuInfo(MenuInfo* record) = 0;
};

// An effect that animates a menu's state changes and reports when it has finished.
class IMenuEffect {
public:
    virtual ~IMenuEffect() = default;
    virtual void MenuOpen() = 0;
    virtual void MenuDisable() = 0;
    virtual void MenuClose() = 0;
    virtual engine::Event<IMenuEffect*>& OnEffectFinish() = 0;
    virtual bool WaitforEffectToFinish() const = 0;
};

}  // namespace Quorvale::UI
