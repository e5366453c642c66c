/*
 * Runs a stack of menus in which the front of _history is the current one and older ones wait
 * behind it. Opening and closing find a record in Menus, the history or the shared catalogue,
 * change it through the private SetMenuState, set the time scale and announce the result through
 * MenuChanged. SetMenuState holds a request back while another menu's waited-for effect plays, and
 * MenuEffectFinish carries it out. Awake prepares objects and message windows; Start opens the
 * startup menu and runs the waiting callbacks.
 */
#include "game/presentation/menus/MenuManager.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/presentation/menus/MessageMenu.h"

namespace Quorvale::UI {

namespace {

struct Catalogue {
    // Kept apart from data, so a load that returned null is not tried again on each call.
    bool loaded = false;
    std::shared_ptr<GlobalMenuData> data;
};
Catalogue& TheCatalogue() {
    static Catalogue catalogue;
    // Loaded again on first use in the next run.
    SALTREIGN_RESET_LOCAL(catalogue, catalogue = Catalogue{});
    return catalogue;
}

}  // namespace

std::shared_ptr<GlobalMenuData> MenuManager::GlobalMenus() {
    Catalogue& c = TheCatalogue();
    if (!c.loaded) {
        c.loaded = true;
        c.data = engine::Resources::Load<GlobalMenuData>("GlobalMenuData");
    }
    return c.data;
}

void MenuManager::SetGlobalMenus(std::shared_ptr<GlobalMenuData> data) {
    TheCatalogue() = Catalogue{true, std::move(data)};
}

void MenuManager::ResetGlobalMenus() {
    TheCatalogue() = Catalogue{};
}

MenuManager* MenuManager::Instance() {
    // A cached manager that is gone or destroyed is replaced by the first one the search returns;
    // with none, the result is null.
    if (MenuManager* live = _instance.Get(); live && !live->IsDestroyed()) return live;
    _instance = nullptr;
    for (MenuManager* found : engine::Object::FindObjectsOfType<MenuManager>()) {
        _instance = found;
        break;
    }
    return _instance.Get();
}

// ---- reading ---------------------------------------------------------------------------

MenuInfo* MenuManager::CurrentMenu() const {
    return _history.empty() ? nullptr : _history.front().get();
}

std::string MenuManager::CurrentMenuName() const {
    return _history.empty() ? std::string() : _history.front()->Name;
}

bool MenuManager::IsMenuPlayingEffect() const {
    return _currentEffectMenu && _currentEffectMenu->IsPlayingEffect();
}

std::shared_ptr<MenuInfo> MenuManager::Find(const std::vector<std::shared_ptr<MenuInfo>>& list,
                                            const std::string& id) const {
    for (const auto& record : list) {
        if (record && record->Id == id) return record;
    }
    return nullptr;
}

MenuInfo* MenuManager::GetMenuInfo(engine::GameObject* menuObject) const {
    if (!menuObject) return nullptr;
    for (const auto& record : Menus) {
        if (record && record->MenuRect && record->MenuRect.Get() == menuObject) return record.get();
    }
    return nullptr;
}

std::shared_ptr<MenuInfo> MenuManager::GetMenuInfo(const std::string& id, bool findGlobal,
                                                   bool createMenu) {
    // A registered record that has its object is returned as it is. Otherwise the catalogue
    // supplies one, through CreateMenu or, without createMenu, through CreateEmptyMenu.
    std::shared_ptr<MenuInfo> registered = Find(Menus, id);
    if (registered && registered->MenuRect) return registered;
    std::shared_ptr<GlobalMenuData> catalogue = GlobalMenus();
    if (!catalogue || !findGlobal) return registered;
    std::shared_ptr<MenuInfo> made =
        createMenu ? catalogue->CreateMenu(id, gameObject()) : catalogue->CreateEmptyMenu(id);
    if (!made) return nullptr;
    if (registered) {
        // The registered record takes over the new object and stays the same instance, because the
        // history and attached effects hold pointers to it.
        registered->MenuRect = made->MenuRect;
        return registered;
    }
    Menus.push_back(made);
    return made;
}

// ---- opening ---------------------------------------------------------------------------

MenuInfo* MenuManager::OpenMenu(const std::string& id, std::optional<MenuSettings> settings) {
    const MenuSettings s = settings.value_or(MenuSettings{});
    return OpenMenu(id, s.closeParent, s.saveInHistory);
}

MenuInfo* MenuManager::OpenMenu(const std::string& id, bool closeParent, bool saveInHistory) {
    if (id.empty()) return nullptr;
    std::shared_ptr<MenuInfo> record = GetMenuInfo(id, true, true);
    // The history can hold records that were added by object and are not in Menus.
    if (!record) record = Find(_history, id);
    return OpenMenu(record, closeParent, saveInHistory);
}

MenuInfo* MenuManager::OpenMenu(int index, bool closeParent, bool saveInHistory) {
    if (index < 0 || index >= static_cast<int>(Menus.size())) return nullptr;
    return OpenMenu(Menus[static_cast<std::size_t>(index)], closeParent, saveInHistory);
}

MenuInfo* MenuManager::OpenMenu(const std::shared_ptr<MenuInfo>& record, bool closeParent,
                                bool saveInHistory) {
    if (!record) return nullptr;
    // Opening the current menu again does nothing: no hooks, no time scale, no event.
    if (record.get() == CurrentMenu()) return record.get();
    // Tells Awake and Start to leave the object alone if the menu is opened before they run.
    record->SetIgnoreDisableAwake(true);
    // Taken while the history is empty and before the new scale is set. With the game at 1 and a
    // menu at 0, 1 is stored here, and closing that menu brings back 1.
    if (_history.empty()) DefaultTimeScale = engine::Time::timeScale();
    // The parent is disabled but stays in the history, so closing the new menu can open it again.
    if (closeParent && !_history.empty()) SetMenuState(_history.front(), MenuState::Disable);
    SetMenuState(record, MenuState::Open);
    engine::Time::SetTimeScale(record->TimeScale);
    // A menu left out of the history does not become CurrentMenu, although MenuChanged still names
    // it.
    if (saveInHistory) AddMenusToHistory(record);
    MenuChanged(record.get());
    return record.get();
}

void MenuManager::OpenMenuInScene(const std::string& id, const std::string& sceneName,
                                  std::optional<MenuSettings> settings) {
    if (engine::SceneManager::GetActiveScene().name() == sceneName) {
        if (MenuManager* manager = Instance()) manager->OpenMenu(id, settings);
        return;
    }
    _menuSceneLoadInfo.push_back({id, sceneName, settings.value_or(MenuSettings{})});
}

void MenuManager::ClearAllOpenMenuInScenes() {
    _menuSceneLoadInfo.clear();
}

void MenuManager::ClearOpenMenuInScenes(const std::string& id, const std::string& sceneName) {
    std::erase_if(_menuSceneLoadInfo, [&](const MenuSceneLoadInfo& i) {
        return i.MenuId == id && i.SceneName == sceneName;
    });
}

void MenuManager::ClearOpenMenuInScenes(const std::string& sceneName) {
    std::erase_if(_menuSceneLoadInfo,
                  [&](const MenuSceneLoadInfo& i) { return i.SceneName == sceneName; });
}

void MenuManager::WaitForInitialise(std::function<void()> callback) {
    if (!callback) return;
    if (_isInitialised)
        callback();
    else
        _onInitialised.push_back(std::move(callback));
}

// ---- closing ---------------------------------------------------------------------------

void MenuManager::CloseMenu(const std::string& id) {
    if (id.empty()) return;
    // The history is asked first because its record for an id may differ from the one in Menus, or
    // have no counterpart there.
    std::shared_ptr<MenuInfo> record = Find(_history, id);
    if (!record) record = Find(Menus, id);
    if (record) CloseMenu(record);
}

void MenuManager::CloseMenu(int index) {
    if (index < 0 || index >= static_cast<int>(Menus.size())) return;
    CloseMenu(Menus[static_cast<std::size_t>(index)]);
}

void MenuManager::RestoreDefaults() {
    // Undoes what open menus changed outside themselves: the global time scale and the sorting of
    // the manager's canvas.
    engine::Time::SetTimeScale(DefaultTimeScale);
    if (engine::Canvas* canvas = _canvas.Get()) {
        canvas->SetSortingOrder(_defaultSortingOrder);
        canvas->SetOverrideSorting(false);
    }
}

void MenuManager::CloseMenu(const std::shared_ptr<MenuInfo>& record) {
    if (!record) return;
    SetMenuState(record, MenuState::Close);
    // Removed before the front is read, so the front is the menu to return to. With history B, A,
    // closing B leaves A, which gets its own time scale and an Open request.
    RemoveMenuFromHistory(record);
    if (_history.empty()) {
        RestoreDefaults();
        MenuChanged(nullptr);
        return;
    }
    std::shared_ptr<MenuInfo> front = _history.front();
    engine::Time::SetTimeScale(front->TimeScale);
    SetMenuState(front, MenuState::Open);
    MenuChanged(front.get());
}

void MenuManager::CloseCurrentMenu(bool closeStartUpMenu) {
    if (_history.empty()) return;
    std::shared_ptr<MenuInfo> current = _history.front();
    if (!closeStartUpMenu && _history.size() == 1 && current->Id == StartupMenu) return;
    SetMenuState(current, MenuState::Close);
    _history.erase(_history.begin());
    if (!_history.empty()) {
        std::shared_ptr<MenuInfo> front = _history.front();
        engine::Time::SetTimeScale(front->TimeScale);
        SetMenuState(front, MenuState::Open);
        if (!StartupMenu.empty()) MenuChanged(front.get());
        return;
    }
    if (!closeStartUpMenu && !StartupMenu.empty()) {
        OpenMenu(StartupMenu, true, true);
        return;
    }
    RestoreDefaults();
    MenuChanged(nullptr);
}

void MenuManager::CloseAllMenus(bool closeStartUpMenu) {
    engine::Time::SetTimeScale(DefaultTimeScale);
    // Works on a copy, since hooks and events run by a state change may add records to Menus and
    // break the iteration.
    const auto menus = Menus;
    for (const auto& record : menus) {
        if (!record || !record->MenuRect) continue;
        if (closeStartUpMenu && record->Id == StartupMenu) continue;
        SetMenuState(record, MenuState::Close);
    }
    _history.clear();
    MenuChanged(nullptr);
}

// ---- history ---------------------------------------------------------------------------

void MenuManager::AddMenusToHistory(const std::shared_ptr<MenuInfo>& record) {
    if (!record) return;
    if (!_history.empty() && _history.front() == record) return;
    // A menu opened again moves to the front instead of appearing twice: A, B, C becomes C, A, B
    // when C is added.
    std::erase(_history, record);
    _history.insert(_history.begin(), record);
}

void MenuManager::AddMenusToHistory(engine::GameObject* menuObject, const std::string& id) {
    // Each call makes a new record, and the duplicate checks compare pointers, so an earlier
    // record for the same object is not matched.
    auto record = std::make_shared<MenuInfo>();
    record->Id = id;
    record->MenuRect = menuObject;
    AddMenusToHistory(record);
}

void MenuManager::RemoveMenuFromHistory(const std::string& id) {
    std::erase_if(_history, [&](const auto& r) { return r->Id == id; });
}

void MenuManager::RemoveMenuFromHistory(engine::GameObject* menuObject) {
    std::erase_if(_history, [&](const auto& r) { return r->MenuRect.Raw() == menuObject; });
}

void MenuManager::RemoveMenuFromHistory(const std::shared_ptr<MenuInfo>& record) {
    auto it = std::find(_history.begin(), _history.end(), record);
    if (it != _history.end()) _history.erase(it);
}

// ---- message windows -------------------------------------------------------------------

MessageMenu* MenuManager::MessageBox(const std::string& message, const std::string& titel,
                                     MessageType type, std::vector<std::function<void()>> onClick) {
    return ShowMessage(message, &titel, type, std::move(onClick));
}

MessageMenu* MenuManager::MessageBox(const std::string& message, MessageType type,
                                     std::vector<std::function<void()>> onClick) {
    return ShowMessage(message, nullptr, type, std::move(onClick));
}

MessageMenu* MenuManager::ShowMessage(const std::string& message, const std::string* titel,
                                      MessageType type,
                                      std::vector<std::function<void()>> onClick) {
    // Awake fills this map, so a type without a window, or a call before Awake, gives null.
    auto it = _messagesWindows.find(type);
    if (it == _messagesWindows.end()) return nullptr;
    const std::string windowId = it->second.id;
    std::shared_ptr<MenuInfo> record = GetMenuInfo(windowId, true, true);
    if (!record || !record->MenuRect) return nullptr;
    MessageMenu* window = record->MenuRect->GetComponent<MessageMenu>();
    if (!window) return nullptr;
    // Text and callbacks are set before opening, so the window is complete when it appears. If it
    // is already current, OpenMenu returns early and the new content replaces the old.
    window->MenuId = windowId;
    window->SetMessage(message);
    if (titel) window->SetTitel(*titel);
    window->Initialize(std::move(onClick));
    // closeParent is false, so the menu below stays open under the message.
    OpenMenu(record, false, true);
    return window;
}

// ---- effect serialiser -----------------------------------------------------------------

void MenuManager::SetMenuState(const std::shared_ptr<MenuInfo>& record, MenuState state) {
    if (!record) return;
    // The record already being tracked may change state even during its own effect, and needs no
    // new subscription.
    if (record == _currentEffectMenu) {
        record->SetMenuState(state, this);
        return;
    }
    // There is one slot, so a later request replaces an earlier one. If opening B disables A and A
    // has a waited-for effect, A starts playing, B's Open is stored here, and it runs when A
    // reports its finish.
    if (_currentEffectMenu && _currentEffectMenu->IsPlayingEffect()) {
        _pendingMenu = record;
        _pendingMenuState = state;
        return;
    }
    if (_currentEffectMenu)
        _currentEffectMenu->OnEffectFinish.Remove(this, &MenuManager::MenuEffectFinish);
    _currentEffectMenu = record;
    // Subscribed before the change, because a record without effects reports its finish inside
    // SetMenuState.
    record->OnEffectFinish.Add(this, &MenuManager::MenuEffectFinish);
    record->SetMenuState(state, this);
}

void MenuManager::MenuEffectFinish(MenuInfo* record) {
    if (!_pendingMenu || _pendingMenu.get() == record) return;
    // The slot is emptied before the change runs, since its hooks may make new requests that use
    // the same fields.
    std::shared_ptr<MenuInfo> pending = std::move(_pendingMenu);
    const MenuState state = _pendingMenuState;
    if (record) record->OnEffectFinish.Remove(this, &MenuManager::MenuEffectFinish);
    _currentEffectMenu.reset();
    _pendingMenu.reset();
    pending->SetMenuState(state, this);
}

void MenuManager::MenuChanged(MenuInfo* record) {
    OnMenuChanged.Invoke(record);
    // When no menu is left the record is null: listeners are told, but no analytics screen is
    // created.
    if (record && !record->IgnoreAnalyticsScreen)
        Quorvale::Analytics::AnalyticsManager::CreateScreen("Menu name:" + record->Name);
}

// ---- lifecycle -------------------------------------------------------------------------

void MenuManager::Awake() {
    _canvas = gameObject()->GetComponent<engine::Canvas>();
    _defaultSortingOrder = _canvas ? _canvas->sortingOrder() : 0;
    if (MenuManager* live = _instance.Get(); !live || live->IsDestroyed()) _instance = this;
    std::shared_ptr<GlobalMenuData> catalogue = GlobalMenus();
    for (const auto& record : Menus) {
        if (!record) continue;
        if (!record->MenuRect && catalogue) {
            if (auto made = catalogue->CreateMenu(record->Id, gameObject()))
                record->MenuRect = made->MenuRect;
        }
        engine::GameObject* object = record->MenuRect.Get();
        if (!object) continue;
        // Activating first lets a window that starts inactive run its creation step.
        if (!record->IgnoreDisableAwake()) object->SetActive(record->InitializeMenu);
        // The first window found for a message type is kept; later ones in Menus are ignored.
        if (MessageMenu* window = object->GetComponent<MessageMenu>();
            window && !_messagesWindows.contains(window->MessageType)) {
            _messagesWindows[window->MessageType] = MessageWindowsInfo{record->Id, window};
        }
    }
    if (catalogue) catalogue->GetMessageMenus(_messagesWindows);
    engine::SceneManager::sceneLoaded.Add(this, &MenuManager::SceneLoaded);
    EscapeHandler::Instance()->Register(
        RegisteredKey, [this] { OnEscapePress(); }, this);
    _escapeRegistered = true;
}

void MenuManager::Start() {
    const auto menus = Menus;
    for (const auto& record : menus) {
        if (!record || !record->MenuRect) continue;
        // Hides what Awake activated just for its creation step. The startup menu is opened next,
        // and a menu opened in the meantime carries the ignore flag, so both are left out.
        if (record->InitializeMenu && record->Id != StartupMenu && !record->IgnoreDisableAwake())
            record->MenuRect->SetActive(false);
    }
    _started = true;
    DefaultTimeScale = engine::Time::timeScale();
    OpenMenu(StartupMenu, true, true);
    // Set before the callbacks run, so a WaitForInitialise call made by one of them runs directly
    // instead of joining the list.
    _isInitialised = true;
    auto callbacks = std::move(_onInitialised);
    _onInitialised.clear();
    for (auto& callback : callbacks) callback();
}

void MenuManager::SceneLoaded(engine::Scene scene, engine::LoadSceneMode) {
    const std::string name = scene.name();
    std::vector<MenuSceneLoadInfo> served;
    // Matching requests leave the list before a menu opens, so a request queued during opening
    // cannot disturb the loop, and each is served once, in the order queued.
    std::erase_if(_menuSceneLoadInfo, [&](const MenuSceneLoadInfo& i) {
        if (i.SceneName != name) return false;
        served.push_back(i);
        return true;
    });
    for (const MenuSceneLoadInfo& i : served) OpenMenu(i.MenuId, i.Settings);
}

void MenuManager::OnApplicationFocus(bool) {
    if (!_started) return;
    // The startup menu is not replaced by the out-of-focus menu unless IgnoreStartupMenu is set.
    if (MenuInfo* current = CurrentMenu();
        current && !IgnoreStartupMenu && !StartupMenu.empty() && current->Id == StartupMenu)
        return;
    OpenMenu(OutOfFocusMenu, true, true);
}

void MenuManager::OnEscapePress() {
    if (MenuInfo* current = CurrentMenu(); current && current->Name != StartupMenu) {
        CloseCurrentMenu(false);
        return;
    }
    OpenMenu(QuitMenu, true, true);
}

void MenuManager::OnDestroy() {
    // The time scale is global and outlives this manager, so a menu that stopped time must not
    // leave it stopped.
    engine::Time::SetTimeScale(DefaultTimeScale);
    engine::SceneManager::sceneLoaded.Remove(this, &MenuManager::SceneLoaded);
    if (EscapeHandler* handler = EscapeHandler::UnSafeInstance();
        handler && engine::IsAlive(handler))
        handler->UnRegister(RegisteredKey, this);
    // Another manager may hold the instance, and this one going away must not clear it.
    if (_instance.Get() == this) _instance = nullptr;
}

}  // namespace Quorvale::UI
