/*
 * Prepares values for the logs, checks object graphs before they are used and repairs text.
 */
#include "game/profile/save/SaveHelpers.h"

#include "engine/core/Utf8.h"

#include <unordered_set>
#include <vector>

#include "engine/core/TextFormat.h"
#include "engine/serial/TypeRegistry.h"
#include "game/profile/IDevice.h"

namespace save_detail {

// An empty identifier stays empty, so the log still shows that there was none.
std::string LoggedIdentifier(const std::string& id) {
    return id.empty() ? std::string() : std::string("<redacted>");
}

// Only a name equal to this device's identifier is masked; other names are logged as they are.
std::string LoggedSaveName(const std::string& name) {
    return !name.empty() && name == providers::Provider<IDevice>::Get().DeviceIdentifier()
               ? std::string("<device identifier>")
               : name;
}

std::string NumberText(double value) {
    return engine::FormatArg(value).ToString("");
}

std::string NumberText(float value) {
    return engine::FormatArg(value).ToString("");
}

// Walks the graph with its own stack instead of recursion, so deep nesting cannot exhaust the call
// stack. An empty graph passes, and `unknown` is written only when the answer is false.
bool NamesOnlyKnownClasses(const engine::serial::Boxed& graph, std::string* unknown) {
    using engine::serial::nrbf::Value;
    const auto& registry = engine::serial::TypeRegistry::Instance();
    std::vector<const Value*> stack;
    std::unordered_set<const Value*> seen;
    if (graph) stack.push_back(graph.get());
    while (!stack.empty()) {
        const Value* v = stack.back();
        stack.pop_back();
        // Objects may refer to each other in a circle; without this check the walk would never
        // end.
        if (!seen.insert(v).second) continue;
        if (v->kind == Value::Kind::Class && !registry.IsKnownClass(v->className, v->systemClass)) {
            if (unknown) *unknown = v->className;
            return false;
        }
        for (const auto& m : v->members)
            if (m.value) stack.push_back(m.value.get());
        for (const auto& e : v->elements)
            if (e) stack.push_back(e.get());
    }
    return true;
}

std::string ValidUtf8(std::string_view text) {
    return engine::utf8::Repaired(text, "?", engine::utf8::Repair::EachByte);
}

}  // namespace save_detail
