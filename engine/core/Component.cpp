/*
 * Ties each component to a slot in an engine-wide table for its whole life and forwards name, tag
 * and message calls to the owning game object. A component without an owner answers from its own
 * data or a default, or does nothing. The table hands out indices, and a released index goes to a
 * later component.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/ComponentBooks.h"
#include "engine/core/detail/World.h"

namespace engine {

// The slot is taken here and given back in the destructor, so each constructor must acquire its
// own; a shared index would be released twice.
Component::Component() : book_(detail::ComponentBooks::Acquire()) {}

// A copy is a new, unattached component: the engine attaches it and runs its hooks.
Component::Component(const Component& other)
    : Object(other), book_(detail::ComponentBooks::Acquire()), isBehaviour_(other.isBehaviour_) {}

Component::~Component() {
    detail::ComponentBooks::Release(book_);
}

int Component::executionOrder() const {
    return detail::ComponentBooks::Of(*this).executionOrder;
}

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    return gameObject_ ? gameObject_->name() : Object::name();
}

void Component::SetName(std::string name) {
    if (gameObject_) {
        gameObject_->SetName(std::move(name));
    } else {
        Object::SetName(std::move(name));
    }
}

const std::string& Component::tag() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string untagged = "Untagged";
    return gameObject_ ? gameObject_->tag() : untagged;
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_ && gameObject_->CompareTag(tag);
}

void Component::SendMessage(std::string_view name, const MessageArg& arg) const {
    if (gameObject_) gameObject_->SendMessage(name, arg);
}

void Component::BroadcastMessage(std::string_view name, const MessageArg& arg) const {
    if (gameObject_) gameObject_->BroadcastMessage(name, arg);
}

Component* Component::CloneInto(GameObject& target) const {
    return nullptr;
}

void Component::RefreshEnabled() {
    // An unattached component has no object to be active on, and one being destroyed must not be
    // enabled again.
    if (!gameObject_ || destroying_ || IsDestroyed()) return;
    detail::World::Get().SyncComponent(this);
}

}  // namespace engine

namespace engine::detail {

ComponentBooks::Books& ComponentBooks::Table() {
    // Never destroyed: components are destroyed until the very end of the program.
    static auto* books = new Books;
    return *books;
}

std::uint32_t ComponentBooks::Acquire() {
    Books& table = Table();
    if (table.free.empty()) {
        table.books.emplace_back();
        return static_cast<std::uint32_t>(table.books.size() - 1);
    }
    const std::uint32_t index = table.free.back();
    table.free.pop_back();
    // A reused slot still holds its last owner's values, so it is reset before it is handed out.
    table.books[index] = ComponentBook{};
    return index;
}

void ComponentBooks::Release(std::uint32_t index) {
    Table().free.push_back(index);
}

}  // namespace engine::detail
