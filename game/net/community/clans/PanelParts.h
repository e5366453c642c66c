#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
class InputField;
class Text;
class Transform;
}  // namespace engine

namespace Tindrel::Networking {

class ITransport;

// What the community panels share: the reference check at creation, the match handler's
// community operations, the rows copied from a hidden template, and plain-text labels.

// One reference a panel needs: whether it is set, its type's name and its label.
struct RequiredRef {
    bool present;
    const char* type;
    const char* label;
};

// Logs "<prefix>: Error [ <type> ] component \"<label>\"<tail>" for each missing reference, in
// order; a missing last reference ends the check. True when all are set.
bool CheckRequired(const std::string& prefix, std::initializer_list<RequiredRef> refs,
                   const char* tail = " not set !");

// The match handler's transport, for the community requests; none (logged) without a handler.
ITransport* Community();
// Whether the match handler's transport is signed in: a panel opened after the sign-in starts
// as the sign-in would have started it.
bool SignedIn();

// Destroys every row of `container`.
void ClearRows(engine::Transform* container);

// A new row from `row` at the container's end, shown.
engine::GameObject* AddRow(const engine::Template& row, engine::Transform* container);

// Shows other players' words exactly as they typed them: the label's rich-text tags are off,
// so a name or a line with "<color=red>" in it reads as typed and styles nothing.
void ShowTyped(engine::Text* label, const std::string& text);

// A panel that searches as the player types: each change of the text field restarts a wait of
// `searchDelay` seconds and shows the indicator; when the wait ends the field's text of that
// moment is searched for. A result rebuilds the rows, a copy of `itemTemplate` each in
// `itemContainer`, and hides the indicator unless a newer search waits.
class SearchPanel : public engine::Behaviour {
public:
    engine::Ref<engine::InputField> textField;
    engine::Ref<engine::GameObject> searchIndicator;
    engine::Template itemTemplate;  // the row
    engine::Ref<engine::Transform> itemContainer;
    float searchDelay = 1.0f;

    void OnSearchTextChanged(const std::string& value);
    void ShowSearchIndicator();
    void HideSearchIndicator();
    bool SearchPending() const { return pending_; }

protected:
    // Checks the references (`prefix` and the row's type name in the messages) and wires the
    // field; false when one is missing (the panel stays inert).
    bool SetUp(const std::string& prefix, const char* rowType);
    // Rebuilds the rows: `fill(row, index)` for each of `count` new rows.
    void ShowResult(std::size_t count,
                    const std::function<void(engine::GameObject&, std::size_t)>& fill);
    // Sends the search.
    virtual void Search(const std::string& text) = 0;
    bool ready_ = false;

private:
    engine::Routine Wait();
    bool pending_ = false;
};

}  // namespace Tindrel::Networking
