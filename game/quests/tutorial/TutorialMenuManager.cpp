/*
 * Runs a scene's tutorial menus and the components that trigger them. Opening or closing a menu by
 * id or position goes through SetMenuState, which records the current menu, switches its panel and
 * runs its list and interface hooks; the time scale and OnMenuChanged follow. Awake hides the
 * panels and registers the manager, then Start saves the time scale and opens the startup menu.
 * TutorialEvent and TutorialButton hold no menu state and reach the manager through Instance().
 */
#include "game/quests/tutorial/TutorialMenuManager.h"

#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/presentation/menus/MenuHooks.h"
#include "game/presentation/menus/MenuUtilitys.h"
#include "game/presentation/widgets/UIButton.h"

namespace {
// The manager Instance() found or that woke first.
engine::Ref<TutorialMenuManager> instance_;
SALTREIGN_RESET_STATIC(instance_, instance_ = {});
}  // namespace

// The scene search runs only while no live manager is remembered, and its result is kept for later
// calls. It can therefore find a manager whose Awake has not run yet.
TutorialMenuManager* TutorialMenuManager::Instance() {
    if (TutorialMenuManager* live = instance_.Get()) return live;
    instance_ =
        engine::Ref<TutorialMenuManager>(engine::Object::FindObjectOfType<TutorialMenuManager>());
    return instance_.Get();
}

void TutorialMenuManager::Awake() {
    using M = TutorialMenuManager;
    // The registered names are what authored lists call. They point to the one-argument forms
    // because OpenMenu and CloseMenu are overloaded and take flags that a list entry cannot
    // supply.
    engine::Messages::Register<M, const std::string&>("OpenMenu", &M::OpenMenuById);
    engine::Messages::Register<M, int>("OpenMenuByIndex", &M::OpenMenuByIndex);
    engine::Messages::Register<M, const std::string&>("CloseMenu", &M::CloseMenuById);
    engine::Messages::Register<M>("CloseCurrentMenu", &M::CloseCurrentMenu);
    engine::Messages::Register<M>("CloseAllMenus", &M::CloseAllMenus);
    if (!instance_.Get()) instance_ = engine::Ref<TutorialMenuManager>(this);
    // Panels are switched off directly, not through SetMenuState, so no close list runs and no
    // menu becomes current before Start.
    for (TutorialInfo& menu : Menus) {
        if (engine::GameObject* panel = menu.Holder.Get()) panel->SetActive(false);
    }
}

void TutorialMenuManager::Start() {
    started_ = true;
    // This must be read before the startup menu opens, because OpenMenu overwrites the time scale.
    // If the game runs at 1 and the startup menu has TimeScale 0, closing that menu returns the
    // game to 1, not 0.
    resetTimeScale_ = engine::Time::timeScale();
    OpenMenu(StartupMenu, false, true);
}

void TutorialMenuManager::OnApplicationFocus(bool) {
    // Before Start there is no saved time scale and no startup menu open, so earlier focus
    // messages are ignored.
    if (!started_) return;
    // An open startup menu is not replaced by the out-of-focus menu unless IgnoreStartupMenu is
    // set.
    if (!IgnoreStartupMenu && !StartupMenu.empty() && currentMenu_ &&
        currentMenu_->Id == StartupMenu)
        return;
    const int index = IndexOf(OutOfFocusMenu);
    OpenMenu(index, false, true);
    // OpenMenu returns early when this menu is already the current one, so its time scale is
    // applied here in either case. An empty or unknown OutOfFocusMenu normally gives -1 and
    // changes nothing.
    if (index >= 0) engine::Time::SetTimeScale(Menus[static_cast<std::size_t>(index)].TimeScale);
}

void TutorialMenuManager::OnDestroy() {
    engine::Time::SetTimeScale(resetTimeScale_);
    // Only the registered manager clears the registration; destroying another one leaves it in
    // place.
    if (instance_.Get() == this) instance_ = {};
}

TutorialInfo* TutorialMenuManager::GetTutorialInfo(const std::string& id) {
    const int index = IndexOf(id);
    return index < 0 ? nullptr : &Menus[static_cast<std::size_t>(index)];
}

// With duplicate ids the first menu in the list wins. The -1 for an unknown id can be passed on as
// it is, since the index forms of OpenMenu and CloseMenu reject it.
int TutorialMenuManager::IndexOf(const std::string& id) const {
    for (std::size_t i = 0; i < Menus.size(); ++i) {
        if (Menus[i].Id == id) return static_cast<int>(i);
    }
    return -1;
}

TutorialInfo* TutorialMenuManager::OpenMenu(const std::string& id, bool closeParent,
                                            bool saveInHistory) {
    if (id.empty()) return nullptr;
    return OpenMenu(IndexOf(id), closeParent, saveInHistory);
}

// The two flags are accepted for the callers' sake and have no effect here. Null means that the
// index lies outside Menus.
TutorialInfo* TutorialMenuManager::OpenMenu(int index, bool, bool) {
    if (index < 0 || index >= static_cast<int>(Menus.size())) return nullptr;
    TutorialInfo* menu = &Menus[static_cast<std::size_t>(index)];
    // The current menu is returned as it is: its open list does not run again and OnMenuChanged
    // stays silent.
    if (menu == currentMenu_) return menu;
    SetMenuState(menu, Quorvale::UI::MenuState::Open);
    MenuChanged(menu);
    // Applied after the open list and the listeners have run, so the menu's own scale replaces any
    // they set.
    engine::Time::SetTimeScale(menu->TimeScale);
    return menu;
}

void TutorialMenuManager::CloseMenu(const std::string& id) {
    if (id.empty()) return;
    CloseMenu(IndexOf(id));
}

// The menu need not be open: any valid index runs its close list and restores the saved time
// scale.
void TutorialMenuManager::CloseMenu(int index) {
    if (index < 0 || index >= static_cast<int>(Menus.size())) return;
    TutorialInfo* menu = &Menus[static_cast<std::size_t>(index)];
    // The panel goes first, so the closed list already finds it hidden. In CloseAllMenus the panel
    // is still as it was when that list runs.
    if (engine::GameObject* panel = menu->Holder.Get()) panel->SetActive(false);
    SetMenuState(menu, Quorvale::UI::MenuState::Close);
    engine::Time::SetTimeScale(resetTimeScale_);
    MenuChanged(nullptr);
}

void TutorialMenuManager::CloseCurrentMenu() {
    engine::Time::SetTimeScale(resetTimeScale_);
    MenuChanged(nullptr);
}

void TutorialMenuManager::CloseAllMenus() {
    engine::Time::SetTimeScale(resetTimeScale_);
    for (TutorialInfo& menu : Menus) {
        // Menus without a live panel are skipped and their closed lists do not run. Each closed
        // menu becomes current in turn: with panels on menus 0 and 2 only, menu 2 is the current
        // one afterwards.
        if (menu.Holder.Get()) SetMenuState(&menu, Quorvale::UI::MenuState::Close);
    }
    MenuChanged(nullptr);
}

// Applies one state to a menu; the time scale and OnMenuChanged are left to the callers. A menu
// without a panel still changes state and runs its list.
void TutorialMenuManager::SetMenuState(TutorialInfo* menu, Quorvale::UI::MenuState state) {
    if (!menu) return;
    // This is a plain pointer into Menus, so adding or removing menus at run time can leave it
    // dangling.
    currentMenu_ = menu;
    menu->MenuState = state;
    engine::GameObject* panel = menu->Holder.Get();
    switch (state) {
        case Quorvale::UI::MenuState::Open:
            if (panel) panel->SetActive(true);
            // The list may destroy the panel, so Holder is read again for the call that follows
            // instead of reusing `panel`.
            menu->MenuOpen.Invoke();
            Quorvale::UI::MenuUtilitys::InterfaceFunctionCall<Quorvale::UI::IMenuOpen>(
                menu->Holder.Get(), "MenuOpen");
            break;
        case Quorvale::UI::MenuState::Disable:
            menu->MenuDisable.Invoke();
            if (engine::GameObject* p = menu->Holder.Get()) p->SetActive(false);
            Quorvale::UI::MenuUtilitys::InterfaceFunctionCall<Quorvale::UI::IMenuDisable>(
                menu->Holder.Get(), "MenuDisable");
            break;
        case Quorvale::UI::MenuState::Close:
            menu->MenuClosed.Invoke();
            if (engine::GameObject* p = menu->Holder.Get()) p->SetActive(false);
            Quorvale::UI::MenuUtilitys::InterfaceFunctionCall<Quorvale::UI::IMenuClose>(
                menu->Holder.Get(), "MenuClose");
            break;
    }
}

void TutorialMenuManager::MenuChanged(TutorialInfo* menu) {
    // Calling an empty std::function throws, hence the test.
    if (OnMenuChanged) OnMenuChanged(menu);
}

namespace Quorvale::Tutorial {

// Without a manager the event is dropped. ContinueTutorial does nothing in the base manager, so
// that event type needs a manager that overrides it.
void TutorialEvent::TriggerEvent() {
    TutorialMenuManager* manager = TutorialMenuManager::Instance();
    if (!manager) return;
    switch (eventType) {
        case EventType::OpenTutorial:
            manager->OpenMenu(TutorialID, closeParentMenu, saveMenuToHistory);
            break;
        case EventType::ContinueTutorial:
            manager->ContinueTutorial();
            break;
        case EventType::CloseTutorial:
            manager->CloseMenu(TutorialID);
            break;
        case EventType::CloseCurrentTutorial:
            manager->CloseCurrentMenu();
            break;
    }
}

void TutorialEvent::Update() {
    // Testing for None first keeps events without a hotkey from asking the input at all.
    // TutorialButton inherits this, so a button can have a hotkey too.
    if (hotkey != engine::KeyCode::None && engine::Input::GetKeyDown(hotkey)) TriggerEvent();
}

void TutorialButton::Start() {
    if (auto* button = GetComponent<Quorvale::UI::UIButton>())
        button->onClick.AddListener(this, &TutorialButton::OnClick);
}

void TutorialButton::OnClick() {
    if (TutorialMenuManager::Instance()) TriggerEvent();
}

}  // namespace Quorvale::Tutorial
