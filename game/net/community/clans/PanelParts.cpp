/*
 * Supplies the helpers that the clan panels build on and the typing-driven search they inherit. A
 * search panel first runs SetUp, which checks its references and only then listens to the text
 * field. From there each text change restarts a named coroutine, its end calls the derived Search,
 * and the derived class hands the answer to ShowResult. The pending flag links these steps: it
 * decides whether a wait must be stopped and whether the indicator may be hidden.
 */
#include "game/net/community/clans/PanelParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/net/library/NetworkGameHandler.h"

namespace Tindrel::Networking {

bool CheckRequired(const std::string& prefix, std::initializer_list<RequiredRef> refs,
                   const char* tail) {
    bool all = true;
    std::size_t at = 0;
    for (const RequiredRef& ref : refs) {
        ++at;
        if (ref.present) continue;
        all = false;
        engine::Log::Error(prefix + ": Error [ " + ref.type + " ] component \"" + ref.label + "\"" +
                           tail);
        if (at == refs.size()) break;
    }
    return all;
}

ITransport* Community() {
    NetworkGameHandler* handler = NetworkGameHandler::UnSafeInstance();
    if (!handler) {
        engine::Log::Error("Community: no match handler to send the request through");
        return nullptr;
    }
    return &handler->Transport();
}

// A missing handler simply counts as not signed in and, unlike in Community, logs nothing.
bool SignedIn() {
    NetworkGameHandler* handler = NetworkGameHandler::UnSafeInstance();
    return handler && handler->IsAuthorized();
}

void ClearRows(engine::Transform* container) {
    if (!container) return;
    // Runs from the last child to the first, because detaching a child shrinks the container and
    // would shift the indices of those after it.
    for (int i = container->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = container->GetChild(i)->gameObject();
        // Out of the container at once, so a rebuild in the same frame sees only new rows.
        child->transform()->SetParent(nullptr, false);
        engine::Object::Destroy(child);
    }
}

engine::GameObject* AddRow(const engine::Template& row, engine::Transform* container) {
    if (!row) return nullptr;
    engine::GameObject* copy = engine::Object::Instantiate(row, container);
    if (copy) copy->SetActive(true);
    return copy;
}

void ShowTyped(engine::Text* label, const std::string& text) {
    if (!label) return;
    label->SetSupportRichText(false);
    label->SetText(text);
}

bool SearchPanel::SetUp(const std::string& prefix, const char* rowType) {
    ready_ =
        CheckRequired(prefix, {{textField.Get() != nullptr, "InputField", "Text Field"},
                               {searchIndicator.Get() != nullptr, "GameObject", "Search Indicator"},
                               {itemTemplate.IsValid(), rowType, "Item Template"},
                               {itemContainer.Get() != nullptr, "Transform", "Item Container"}});
    if (!ready_) return false;
    // Reached only with every reference set, so the field is used without a null check here and in
    // Wait.
    textField->onValueChanged.AddListener(
        this, [this](const std::string& value) { OnSearchTextChanged(value); });
    HideSearchIndicator();
    return true;
}

void SearchPanel::OnSearchTextChanged(const std::string&) {
    // The running wait is dropped so that only the last keystroke searches: with a delay of 1
    // second, changes at 0 and 0.6 seconds give one search at 1.6.
    if (pending_) StopCoroutine("DelayedSearch");
    pending_ = true;
    StartCoroutine("DelayedSearch", Wait());
    ShowSearchIndicator();
}

engine::Routine SearchPanel::Wait() {
    co_await engine::WaitForSeconds(searchDelay);
    // Cleared before Search, so a result delivered during that call already finds no wait pending
    // and hides the indicator.
    pending_ = false;
    Search(textField->text());
}

void SearchPanel::ShowSearchIndicator() {
    if (auto* go = searchIndicator.Get()) go->SetActive(true);
}

void SearchPanel::HideSearchIndicator() {
    if (auto* go = searchIndicator.Get()) go->SetActive(false);
}

void SearchPanel::ShowResult(std::size_t count,
                             const std::function<void(engine::GameObject&, std::size_t)>& fill) {
    ClearRows(itemContainer.Get());
    for (std::size_t i = 0; i < count; ++i) {
        if (auto* row = AddRow(itemTemplate, itemContainer.Get())) fill(*row, i);
    }
    // While a newer wait runs, the indicator stays on although these older rows are shown.
    if (!pending_) HideSearchIndicator();
}

}  // namespace Tindrel::Networking
