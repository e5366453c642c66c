#include "engine/core/Messages.h"

#include <algorithm>
#include <map>
#include <memory>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {
namespace {

struct KindEntry {
    Messages::Kind kind;
    Messages::Handler handler;
    bool takesArg;
    bool (*accepts)(const MessageArg&);
};

struct MessageRegistry {
    std::map<std::string, std::vector<KindEntry>, std::less<>> byName;
};

MessageRegistry& MessagesR() {
    static MessageRegistry registry;
    return registry;
}

const KindEntry* Lookup(const Component& target, std::string_view name) {
    auto it = MessagesR().byName.find(name);
    if (it == MessagesR().byName.end()) return nullptr;
    const std::type_index exact(typeid(target));
    const KindEntry* best = nullptr;
    // Subclasses stand before their bases, so the first match is the most derived one.
    for (const KindEntry& e : it->second) {
        if (e.kind.type == exact) return &e;
        if (!best && e.kind.matches(target)) best = &e;
    }
    return best;
}

}  // namespace

void Messages::Add(std::string name, Kind kind, Handler handler, bool takesArg, ArgCheck accepts) {
    auto& list = MessagesR().byName[std::move(name)];
    for (KindEntry& e : list) {
        if (e.kind.type == kind.type) {
            e = KindEntry{kind, std::move(handler), takesArg, accepts};
            return;
        }
    }
    // Every entry stands before all of its bases: the new one goes just before the first of
    // its bases (whatever derives from it is already before that base).
    auto at = std::find_if(list.begin(), list.end(),
                           [&kind](const KindEntry& e) { return kind.DerivesFrom(e.kind); });
    list.insert(at, KindEntry{kind, std::move(handler), takesArg, accepts});
}

bool Messages::Call(Component& target, std::string_view name, const MessageArg& arg) {
    const KindEntry* e = Lookup(target, name);
    if (!e) return false;
    if (e->takesArg && !(e->accepts && e->accepts(arg))) {
        Log::Error("Failed to call operation " + std::string(name) + " of '" + target.name() +
                   "': the argument does not fit");
        return false;
    }
    e->handler(target, arg);
    return true;
}

bool Messages::Has(const Component& target, std::string_view name) {
    return Lookup(target, name) != nullptr;
}

void Messages::Clear() {
    MessagesR().byName.clear();
}

}  // namespace engine
