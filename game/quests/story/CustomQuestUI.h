#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/presentation/widgets/UIButton.h"

// What a map location's popup shows: a title and a description (localisation keys), and the
// event its Battle button raises (the map spot that shows the record listens to it, once).
// The quest code that places the spot owns the record.
class CustomQuestUIInfo {
public:
    std::string _title;
    std::string _description;
    engine::Event<> OnAcceptMission;

    CustomQuestUIInfo() = default;
    CustomQuestUIInfo(std::string description, std::string title)
        : _title(std::move(title)), _description(std::move(description)) {}
    virtual ~CustomQuestUIInfo() = default;

    virtual std::string Title() const;
    virtual std::string Description() const;
};

// The popup of the map locations that lead into a custom battle or another map. While active,
// Battle runs the shown info's accept, Escape closes the popup's menu, and a language change
// rewrites the texts.
class CustomQuestUI : public engine::Behaviour {
public:
    static constexpr float kTitleLayoutDelay = 0.1f;  // s, real time

    engine::Ref<Quorvale::UI::UIButton> EscapeButton;
    engine::Ref<Quorvale::UI::UIButton> BattleButton;
    engine::Ref<engine::Text> Description;
    engine::Ref<engine::Text> Title;
    std::string Menu;  // the id of the menu that holds the popup
    std::shared_ptr<CustomQuestUIInfo> _settlementQuestData;

    void SetQuestUIData(std::shared_ptr<CustomQuestUIInfo> info);
    virtual void UpdateText();
    virtual void OnBattleClick();
    virtual void OnEscapeClick();

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
