#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/World.h"

namespace engine {

Component::Component() = default;

// A copy is a new, unattached component: the engine attaches it and runs its hooks.
Component::Component(const Component& other) : Object(other), isBehaviour_(other.isBehaviour_) {}

Component::~Component() = default;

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
    if (!gameObject_ || destroying_ || IsDestroyed()) return;
    detail::World::Get().SyncComponent(this);
}

}  // namespace engine
