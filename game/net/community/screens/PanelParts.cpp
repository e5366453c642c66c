/*
 * Supplies the reference check, transport lookup, row handling and plain-text labels for the
 * community screens, together with a delayed search that a screen holds as a member. Restart
 * cancels the current wait and starts another on the owning behaviour, and Stop cancels without a
 * replacement. The wait reports its end through a pointer to the search's pending flag.
 */
#include "game/net/community/screens/PanelParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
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
        engine::Log::Error(prefix + ": Error [ " + ref.type + " ] component \"" + ref.label +
                           "\"" + tail);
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

void ClearRows(engine::Transform* container) {
    if (!container) return;
    // Goes backwards because each detached child shortens the list that the index runs over.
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

namespace {

// The callback is taken by value so that it lives in the coroutine across the wait. The flag is
// only pointed to, so the DelayedSearch must exist until the wait ends or is stopped.
engine::Routine Wait(float delay, bool* pending, std::function<void()> send) {
    co_await engine::WaitForSeconds(delay);
    *pending = false;
    // The flag is already false here, so a callback that calls Restart does not stop the coroutine
    // it runs in, and the new wait's flag is not overwritten afterwards.
    if (send) send();
}

}  // namespace

void DelayedSearch::Restart(engine::Behaviour& owner, float delay, std::function<void()> send) {
    // Must come before the flag is set, as Stop clears it.
    Stop(owner);
    pending_ = true;
    owner.StartCoroutine("DelayedSearch", Wait(delay, &pending_, std::move(send)));
}

void DelayedSearch::Stop(engine::Behaviour& owner) {
    if (pending_) owner.StopCoroutine("DelayedSearch");
    pending_ = false;
}

}  // namespace Tindrel::Networking
