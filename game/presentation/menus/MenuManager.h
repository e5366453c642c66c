#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/core/StaticMember.h"
#include "game/presentation/menus/GlobalMenuData.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MessageType.h"

namespace Quorvale::UI {

class MessageMenu;

// Options of one open request.
struct MenuSettings {
    bool closeParent = false;
    bool saveInHistory = true;
};

// The game's menu system: opens, closes and disables menus by id, keeps the history (front =
// current menu), applies each menu's time scale, announces every change of the current menu,
// shows message windows by type and answers the back key at priority 20. One lives on the UI
// canvas of each scene with menus; menus many scenes share come from the catalogue
// "GlobalMenuData" under ids that begin with "Global/".
//
// State changes go through one serialiser: while the menu that owns it plays a waited-for
// effect, the next state change waits (only the last request survives); time scale, history
// and event are applied at once. Main loop only; a subscriber of OnMenuChanged that opens or
// closes menus re-enters the manager and sees the updated history.
class MenuManager : public engine::Behaviour {
public:
    struct MenuSceneLoadInfo {
        std::string MenuId;
        std::string SceneName;
        MenuSettings Settings;
    };

    static constexpr int RegisteredKey = 20;

    std::vector<std::shared_ptr<MenuInfo>> Menus;
    engine::Event<MenuInfo*> OnMenuChanged;
    float DefaultTimeScale = 1.0f;
    std::string StartupMenu;
    std::string QuitMenu;
    std::string OutOfFocusMenu;
    bool IgnoreStartupMenu = false;

    // The stored instance; when none, the first live manager of the loaded scenes.
    static MenuManager* Instance();
    // The catalogue, loaded on first use; may be none. Tests may replace or forget it.
    static std::shared_ptr<GlobalMenuData> GlobalMenus();
    static void SetGlobalMenus(std::shared_ptr<GlobalMenuData> data);
    // Forgets the catalogue, set or loaded: the next GlobalMenus() loads it again.
    static void ResetGlobalMenus();

    MenuInfo* CurrentMenu() const;
    std::string CurrentMenuName() const;
    int HistoryCount() const { return static_cast<int>(_history.size()); }
    const std::vector<std::shared_ptr<MenuInfo>>& History() const { return _history; }
    engine::Canvas* Canvas() const { return _canvas.Get(); }
    int DefaultSortingOrder() const { return _defaultSortingOrder; }
    bool IsMenuPlayingEffect() const;

    virtual MenuInfo* GetMenuInfo(engine::GameObject* menuObject) const;
    virtual std::shared_ptr<MenuInfo> GetMenuInfo(const std::string& id, bool findGlobal,
                                                  bool createMenu);

    virtual void CloseAllMenus(bool closeStartUpMenu);
    virtual MenuInfo* OpenMenu(const std::string& id, std::optional<MenuSettings> settings);
    virtual MenuInfo* OpenMenu(const std::string& id, bool closeParent, bool saveInHistory);
    virtual MenuInfo* OpenMenu(int index, bool closeParent, bool saveInHistory);
    virtual MenuInfo* OpenMenu(const std::shared_ptr<MenuInfo>& record, bool closeParent,
                               bool saveInHistory);
    virtual void CloseMenu(const std::string& id);
    virtual void CloseMenu(const std::shared_ptr<MenuInfo>& record);
    virtual void CloseMenu(int index);
    virtual void CloseCurrentMenu(bool closeStartUpMenu);

    static void OpenMenuInScene(const std::string& id, const std::string& sceneName,
                                std::optional<MenuSettings> settings = std::nullopt);
    static void ClearAllOpenMenuInScenes();
    static void ClearOpenMenuInScenes(const std::string& id, const std::string& sceneName);
    static void ClearOpenMenuInScenes(const std::string& sceneName);
    static const std::vector<MenuSceneLoadInfo>& WaitingOpenRequests() {
        return _menuSceneLoadInfo;
    }
    void WaitForInitialise(std::function<void()> callback);

    void AddMenusToHistory(const std::shared_ptr<MenuInfo>& record);
    void AddMenusToHistory(engine::GameObject* menuObject, const std::string& id);
    void RemoveMenuFromHistory(const std::string& id);
    void RemoveMenuFromHistory(engine::GameObject* menuObject);
    void RemoveMenuFromHistory(const std::shared_ptr<MenuInfo>& record);

    virtual MessageMenu* MessageBox(const std::string& message, const std::string& titel,
                                    MessageType type,
                                    std::vector<std::function<void()>> onClick = {});
    virtual MessageMenu* MessageBox(const std::string& message, MessageType type,
                                    std::vector<std::function<void()>> onClick = {});

    virtual void SetMenuState(const std::shared_ptr<MenuInfo>& record, MenuState state);
    virtual void MenuEffectFinish(MenuInfo* record);
    virtual void MenuChanged(MenuInfo* record);
    virtual void OnEscapePress();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;
    virtual void SceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);

private:
    std::shared_ptr<MenuInfo> Find(const std::vector<std::shared_ptr<MenuInfo>>& list,
                                   const std::string& id) const;
    MessageMenu* ShowMessage(const std::string& message, const std::string* titel, MessageType type,
                             std::vector<std::function<void()>> onClick);
    void RestoreDefaults();

    std::shared_ptr<MenuInfo> _currentEffectMenu;
    std::shared_ptr<MenuInfo> _pendingMenu;
    MenuState _pendingMenuState = MenuState::Close;
    static inline std::vector<MenuSceneLoadInfo> _menuSceneLoadInfo;
    SALTREIGN_RESET_MEMBER(_menuSceneLoadInfo, _menuSceneLoadInfo.clear());
    std::vector<std::shared_ptr<MenuInfo>> _history;
    bool _started = false;
    // Held by reference: a manager destroyed without its destruction step (one that never
    // woke) leaves no dangling pointer behind.
    static inline engine::Ref<MenuManager> _instance;
    SALTREIGN_RESET_MEMBER_IN(Services, _instance, _instance = nullptr);
    std::map<MessageType, MessageWindowsInfo> _messagesWindows;
    bool _isInitialised = false;
    std::vector<std::function<void()>> _onInitialised;
    engine::Ref<engine::Canvas> _canvas;
    int _defaultSortingOrder = 0;
    bool _escapeRegistered = false;
};

}  // namespace Quorvale::UI
