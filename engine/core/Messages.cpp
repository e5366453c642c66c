#include "engine/core/Messages.h"

#include <map>
#include <memory>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {
namespace {

struct Entry {
    std::type_index type;
    bool (*matches)(const Component&);
    Messages::Handler handler;
    bool takesArg;
    bool (*accepts)(const MessageArg&);
};

struct Registry {
    std::map<std::string, std::vector<Entry>, std::less<>> byName;
};

Registry& R() {
    static Registry registry;
    return registry;
}

const Entry* Lookup(const Component& target, std::string_view name) {
    auto it = R().byName.find(name);
    if (it == R().byName.end()) return nullptr;
    const std::type_index exact(typeid(target));
    const Entry* best = nullptr;
    for (const Entry& e : it->second) {
        if (e.type == exact) return &e;
        if (!best && e.matches(target)) best = &e;
    }
    return best;
}

}  // namespace

void Messages::Add(std::string name, std::type_index type, Matcher matches, Handler handler,
                   bool takesArg, ArgCheck accepts) {
    auto& list = R().byName[std::move(name)];
    for (Entry& e : list) {
        if (e.type == type) {
            e = Entry{type, matches, std::move(handler), takesArg, accepts};
            return;
        }
    }
    list.push_back(Entry{type, matches, std::move(handler), takesArg, accepts});
}

bool Messages::Call(Component& target, std::string_view name, const MessageArg& arg) {
    const Entry* e = Lookup(target, name);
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
    R().byName.clear();
}

}  // namespace engine
