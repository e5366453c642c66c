#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/ScrollRect.h"
#include "game/profile/save/SaveMeta.h"

namespace Quorvale::UI {
class UIButton;
}

namespace Quorvale::Cloud::UI {

class CloudRowItem;

// The settings page of the player's cloud saved games: one row per saved game, the one in use
// marked; choosing another device's saved game takes it over after a yes/no question and
// rebuilds the current place.
class CloudSettingsMenu : public engine::Behaviour {
public:
    static constexpr const char* NoDevicesFound = "Settings/NoDevicesFound";
    static constexpr const char* Overwrite = "Settings/Overwrite";
    static constexpr const char* SaveGame = "Settings/SaveGame";
    static constexpr const char* FailedToLoad = "Settings/FailedToLoad";
    static constexpr const char* SaveError = "Settings/SaveError";

    engine::Ref<engine::GameObject> LoadingIcon;
    engine::Ref<engine::GameObject> OverlayLoading;
    engine::Ref<engine::GameObject> SignInButton;
    engine::Template RowTemplate;  // a row with a CloudRowItem (or SaltreignSaveUI)
    engine::Ref<engine::ScrollRect> ScrollRect;
    engine::Ref<Quorvale::UI::UIButton> RefreshBtn;

    std::vector<CloudRowItem*> rowItems;
    bool refreshingRows = false;

    virtual void OnAuthenticated(bool login);
    virtual void OnRefreshBtn();
    virtual void UpdateUI();
    virtual void OnButtonClick(const SaveMeta& meta);
    virtual void OnOverrideSaveData(const std::string& saveName);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RemoveAllRows();
    CloudRowItem* AddRow();
    void SetRefreshInteractable(bool value);
    static void Show(engine::GameObject* object, bool visible);
};

}  // namespace Quorvale::Cloud::UI
