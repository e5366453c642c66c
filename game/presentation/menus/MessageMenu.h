#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/presentation/menus/MenuHooks.h"
#include "game/presentation/menus/MessageType.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::UI {

// A message window: a menu whose buttons each answer one choice. MenuManager::MessageBox fills
// it and opens it; a click on choice i closes the window, then runs callback i (closing first,
// so a callback that shows another message in this same window keeps it open). Closing the
// window forgets the callbacks.
class MessageMenu : public engine::Behaviour, public IMenuClose {
public:
    struct ButtonInfo {
        std::vector<engine::Ref<UIButton>> Buttons;  // every button of the same choice
    };

    engine::Ref<engine::Text> TitelText;
    engine::Ref<engine::Text> Text;
    std::vector<ButtonInfo> Buttons;
    Quorvale::UI::MessageType MessageType = Quorvale::UI::MessageType::Default;
    std::vector<std::function<void()>> _buttonsOnClick;
    std::string MenuId;

    void MenuClose() override { ClearEvents(); }
    virtual std::string Titel() const { return TitelText ? TitelText->text() : std::string(); }
    virtual void SetTitel(const std::string& value) {
        if (TitelText) TitelText->SetText(value);
    }
    virtual std::string Message() const { return Text ? Text->text() : std::string(); }
    virtual void SetMessage(const std::string& value) {
        if (Text) Text->SetText(value);
    }
    virtual void SetButtonText(const std::string& text, int index);
    virtual void ButtonClick(int index);
    virtual void ClearEvents() { _buttonsOnClick.clear(); }
    virtual void Initialize(std::vector<std::function<void()>> onClick) {
        _buttonsOnClick = std::move(onClick);
    }

protected:
    void Awake() override;
};

}  // namespace Quorvale::UI
