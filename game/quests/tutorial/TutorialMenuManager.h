#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "game/presentation/menus/MenuState.h"

// One tutorial menu: the panel shown and hidden with it, the game's time scale while it is open
// and the event lists run on each of its state changes.
struct TutorialInfo {
    std::string Id;
    std::string Name;  // a label for the author; not read
    float TimeScale = 1.0f;
    engine::Ref<engine::GameObject> Holder;
    Quorvale::UI::MenuState MenuState = Quorvale::UI::MenuState::Close;  // the state set last
    engine::AuthoredEvent<> MenuOpen;
    engine::AuthoredEvent<> MenuDisable;
    engine::AuthoredEvent<> MenuClosed;
};

// The tutorial menus of a scene, opened and closed by id or by position. Opening a menu shows
// its panel, sets the game's time scale and runs its open list; opening never closes another
// menu and keeps no history. The menu whose state was set last (whichever state) is the current
// one, so opening a menu right after closing it does nothing.
class TutorialMenuManager : public engine::Behaviour {
public:
    std::vector<TutorialInfo> Menus;
    std::function<void(TutorialInfo*)> OnMenuChanged;  // after every open (the menu), close (none)
    std::string StartupMenu;
    std::string OutOfFocusMenu;
    bool IgnoreStartupMenu = false;

    // The registered manager; when none, the first one of the loaded scenes.
    static TutorialMenuManager* Instance();

    TutorialInfo* CurrentMenu() const { return currentMenu_; }
    float ResetTimeScale() const { return resetTimeScale_; }

    virtual TutorialInfo* GetTutorialInfo(const std::string& id);
    virtual TutorialInfo* OpenMenu(const std::string& id, bool closeParent, bool saveInHistory);
    virtual TutorialInfo* OpenMenu(int index, bool closeParent, bool saveInHistory);
    virtual void CloseMenu(const std::string& id);
    virtual void CloseMenu(int index);
    virtual void CloseCurrentMenu();
    virtual void CloseAllMenus();
    virtual void StartTutorial() {}
    virtual void ContinueTutorial() {}
    virtual void TutorialComplete() {}
    virtual void SetMenuState(TutorialInfo* menu, Quorvale::UI::MenuState state);

    // Authored-list forms (one argument each).
    void OpenMenuById(const std::string& id) { OpenMenu(id, false, true); }
    void OpenMenuByIndex(int index) { OpenMenu(index, false, true); }
    void CloseMenuById(const std::string& id) { CloseMenu(id); }

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    void MenuChanged(TutorialInfo* menu);
    int IndexOf(const std::string& id) const;

    TutorialInfo* currentMenu_ = nullptr;
    float resetTimeScale_ = 1.0f;
    bool started_ = false;
};

namespace Quorvale::Tutorial {

// Opens or closes a tutorial menu of the scene's tutorial menu manager when TriggerEvent runs:
// from an authored list, or when its hotkey goes down.
class TutorialEvent : public engine::Behaviour {
public:
    enum class EventType {
        OpenTutorial = 0,
        ContinueTutorial = 1,
        CloseTutorial = 2,
        CloseCurrentTutorial = 3
    };

    std::string TutorialID;
    EventType eventType = EventType::OpenTutorial;
    bool closeParentMenu = true;
    bool saveMenuToHistory = true;
    engine::KeyCode hotkey = engine::KeyCode::None;

    virtual void TriggerEvent();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Update() override;
};

// A tutorial event run by a click on its interface element (a UIButton on the same object).
class TutorialButton : public TutorialEvent {
public:
    void OnClick();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Start() override;
};

}  // namespace Quorvale::Tutorial
