#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "game/hub/IMenuData.h"
#include "game/hub/api/MenuBaseData.h"

namespace Quorvale::Hub {

// The base of every content page inside a building menu. It re-runs MenuUpdate whenever its
// building's data, the player profile or the language changes (while enabled), calls Init once
// for the first building ever set, and MenuDataSwitched when another building replaces it.
class PageBase : public engine::Behaviour, public IMenuData {
public:
    std::shared_ptr<MenuBaseData> MenuData() const override { return _menuData; }
    void SetMenuData(const std::shared_ptr<MenuBaseData>& newData) override;

protected:
    void Awake() override { _awake = true; }
    void OnEnable() override;
    void OnDisable() override;
    virtual void Init() {}
    virtual void MenuUpdate() {}
    virtual void MenuDataSwitched(const std::shared_ptr<MenuBaseData>& oldData,
                                  const std::shared_ptr<MenuBaseData>& newData) {}

    std::shared_ptr<MenuBaseData> _menuData;
    bool _initialized = false;
    bool _awake = false;

private:
    void UpdateStep();
    void Detach();

    MenuBaseData* attachedTo_ = nullptr;  // the building whose data changes run the step
    bool profileAttached_ = false;
};

}  // namespace Quorvale::Hub
