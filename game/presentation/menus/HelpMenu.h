#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/presentation/menus/HelpMenuObject.h"

namespace Quorvale::UI {

// The frequently asked questions: topic buttons, then the selected topic's question buttons,
// then the answer. Built from "Quorvale/HelpMenuData" each time the menu is enabled (the topic
// panel is cleared first). Each button carries its number in its label ("3. ..." for index 2);
// a click reads the number back from the label of the event system's selection, so the
// button templates carry a selectable engine Button.
class HelpMenu : public engine::Behaviour {
public:
    static constexpr const char* DataPath = "Quorvale/HelpMenuData";

    std::shared_ptr<HelpMenuObject> data;
    engine::Ref<engine::Transform> topicPanel;
    engine::Ref<engine::Transform> questionPanel;
    engine::Ref<engine::Text> awnersPanel;
    engine::Template topicButton;
    engine::Template questionButton;
    int selectedTopic = 0;
    bool IsTranslateReady = false;  // labels and answers from the localisation keys

    // The button number a label carries: the digits before a full stop among its first four
    // characters, else its fourth character; that number - 1, or -1 when nothing parses.
    static int ButtonNumberFromLabel(const std::string& label);

    void CreateButton(int number, const std::string& key, engine::Transform* parent, bool isTopic,
                      const engine::Template& templ);
    int GetButtonNumber() const;
    void SetQuestionButtons();
    void SetAwnserText();

protected:
    void OnEnable() override;
};

}  // namespace Quorvale::UI
