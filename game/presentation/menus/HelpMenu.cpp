/*
 * Builds a question browser from buttons whose labels hold their position. OnEnable fills the
 * topic panel, a topic click fills the question panel and sets selectedTopic, and a question click
 * looks up the answer through selectedTopic. The click handlers are given no index, so the label
 * format in CreateButton and the parsing in ButtonNumberFromLabel must change together.
 */
#include "game/presentation/menus/HelpMenu.h"

#include <charconv>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace Quorvale::UI {
namespace {

// Succeeds only when the whole text is a number that fits an int: an overflow shows in ec, and a
// trailing character, as in "3a", leaves ptr short of end.
bool ParseWhole(std::string_view digits, int& out) {
    if (digits.empty()) return false;
    const char* end = digits.data() + digits.size();
    auto [ptr, ec] = std::from_chars(digits.data(), end, out);
    return ec == std::errc() && ptr == end;
}

void DestroyChildren(engine::Transform* parent) {
    if (!parent) return;
    // The children are collected first because detaching one while counting would shift the
    // indices that GetChild takes.
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < parent->childCount(); ++i) {
        children.push_back(parent->GetChild(i)->gameObject());
    }
    for (engine::GameObject* child : children) {
        child->transform()->SetParent(nullptr, false);
        engine::Object::Destroy(child);
    }
}

}  // namespace

// For "12. Name" the full stop is at index 2, so "12" is parsed and 11 returned. Up to three
// digits fit before a stop within the first four characters.
int HelpMenu::ButtonNumberFromLabel(const std::string& label) {
    const std::string_view head = std::string_view(label).substr(0, 4);
    const std::size_t dot = head.find('.');
    int number = 0;
    // Without a stop, "No 7" gives 6 from its fourth character. The length check must come first,
    // since substr(3, 1) throws on a text shorter than three characters.
    const bool parsed = dot != std::string_view::npos
                            ? ParseWhole(head.substr(0, dot), number)
                            : label.size() >= 4 && ParseWhole(head.substr(3, 1), number);
    return parsed ? number - 1 : -1;
}

void HelpMenu::OnEnable() {
    engine::Resources::RegisterType<HelpMenuObject>();
    data = engine::Resources::Load<HelpMenuObject>(DataPath);
    // Enabling the menu again builds the topics afresh rather than adding a second set.
    DestroyChildren(topicPanel.Get());
    if (!data) return;
    for (std::size_t i = 0; i < data->topics.size(); ++i) {
        CreateButton(static_cast<int>(i), data->topics[i].topicLocalizationID, topicPanel.Get(),
                     true, topicButton);
    }
}

void HelpMenu::CreateButton(int number, const std::string& key, engine::Transform* parent,
                            bool isTopic, const engine::Template& templ) {
    engine::GameObject* go = engine::Object::Instantiate(templ);
    if (!go) return;
    if (auto* button = go->GetComponent<engine::Button>()) {
        if (isTopic) {
            button->onClick.AddListener([this] { SetQuestionButtons(); });
        } else {
            button->onClick.AddListener([this] { SetAwnserText(); });
        }
    }
    std::string name;
    // Plain question names are found through selectedTopic, not through the key, so selectedTopic
    // must be set before question buttons are created. If an index is out of range the name stays
    // empty, but the label still carries its number.
    if (IsTranslateReady) {
        name = engine::LocalizationManager::GetTranslation(key);
    } else if (data && isTopic && number < static_cast<int>(data->topics.size())) {
        name = data->topics[static_cast<std::size_t>(number)].topicName;
    } else if (data && selectedTopic >= 0 &&
               selectedTopic < static_cast<int>(data->topics.size())) {
        const auto& questions = data->topics[static_cast<std::size_t>(selectedTopic)].questions;
        if (number < static_cast<int>(questions.size())) {
            name = questions[static_cast<std::size_t>(number)].question;
        }
    }
    if (auto* label = go->GetComponentInChildren<engine::Text>(true)) {
        label->SetText(std::to_string(number + 1) + ". " + name);
    }
    engine::Transform* t = go->transform();
    t->SetParent(parent, false);
    t->SetLocalScale({1, 1, 1});
    const engine::Vector3 position = t->localPosition();
    t->SetLocalPosition({position.x, position.y, 0});
}

// With no event system, selection or label the result is -1, which both click handlers reject.
int HelpMenu::GetButtonNumber() const {
    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    engine::Text* label = selected ? selected->GetComponentInChildren<engine::Text>(true) : nullptr;
    return label ? ButtonNumberFromLabel(label->text()) : -1;
}

void HelpMenu::SetQuestionButtons() {
    const int topic = GetButtonNumber();
    if (!data || topic < 0 || topic >= static_cast<int>(data->topics.size())) return;
    DestroyChildren(questionPanel.Get());
    selectedTopic = topic;
    const auto& questions = data->topics[static_cast<std::size_t>(topic)].questions;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        CreateButton(static_cast<int>(i), questions[i].questionLocalizationID, questionPanel.Get(),
                     false, questionButton);
    }
}

// With selectedTopic 0, a click on "2. ..." shows the answer to the first topic's second question.
// selectedTopic is checked against the data too, because its starting value of 0 is out of range
// when there are no topics.
void HelpMenu::SetAwnserText() {
    const int question = GetButtonNumber();
    if (!data || selectedTopic < 0 || selectedTopic >= static_cast<int>(data->topics.size())) {
        return;
    }
    const auto& questions = data->topics[static_cast<std::size_t>(selectedTopic)].questions;
    if (question < 0 || question >= static_cast<int>(questions.size()) || !awnersPanel) return;
    const auto& entry = questions[static_cast<std::size_t>(question)];
    awnersPanel->SetText(
        IsTranslateReady ? engine::LocalizationManager::GetTranslation(entry.awnserLocalizationID)
                         : entry.awnser);
}

}  // namespace Quorvale::UI
