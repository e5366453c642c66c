#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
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

// Destroys every row of `container`.
void ClearRows(engine::Transform* container);

// A new row from `row` at the container's end, shown.
engine::GameObject* AddRow(const engine::Template& row, engine::Transform* container);

// Shows other players' words exactly as they typed them: the label's rich-text tags are off,
// so a name or a line with "<color=red>" in it reads as typed and styles nothing.
void ShowTyped(engine::Text* label, const std::string& text);

// A search run `delay` seconds after the last keystroke: each change restarts the wait and
// shows the indicator; the indicator hides once a result arrives while no search is pending.
class DelayedSearch {
public:
    // `owner` runs the wait; `send` gets the field's text when the wait ends.
    void Restart(engine::Behaviour& owner, float delay, std::function<void()> send);
    bool Pending() const { return pending_; }
    void Stop(engine::Behaviour& owner);

private:
    bool pending_ = false;
};

}  // namespace Tindrel::Networking
