#include "game/profile/save/SaveHelpers.h"

#include <unordered_set>
#include <vector>

#include "engine/core/TextFormat.h"
#include "game/profile/save/SaveServices.h"

namespace save_detail {

std::string LoggedIdentifier(const std::string& id) {
    return id.empty() ? std::string() : std::string("<redacted>");
}

std::string LoggedSaveName(const std::string& name) {
    return !name.empty() && name == SaveServices::UniqueIdentifier()
               ? std::string("<device identifier>")
               : name;
}

std::string NumberText(double value) {
    return engine::FormatArg(value).ToString("");
}

std::string NumberText(float value) {
    return engine::FormatArg(value).ToString("");
}

bool NamesOnlyKnownClasses(const engine::serial::Boxed& graph, std::string* unknown) {
    using engine::serial::nrbf::Value;
    const auto& registry = engine::serial::TypeRegistry::Instance();
    std::vector<const Value*> stack;
    std::unordered_set<const Value*> seen;
    if (graph) stack.push_back(graph.get());
    while (!stack.empty()) {
        const Value* v = stack.back();
        stack.pop_back();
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
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = c < 0x80           ? 1
                             : (c >> 5) == 0x6  ? 2
                             : (c >> 4) == 0xE  ? 3
                             : (c >> 3) == 0x1E ? 4
                                                : 0;
        bool ok = length != 0 && i + length <= text.size();
        std::uint32_t code = length == 1   ? c
                             : length == 2 ? (c & 0x1F)
                             : length == 3 ? (c & 0x0F)
                                           : (c & 0x07);
        for (std::size_t k = 1; ok && k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are not UTF-8.
        static constexpr std::uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (ok &&
            (code < kMinimum[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
            ok = false;
        if (ok) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out.push_back('?');
            ++i;
        }
    }
    return out;
}

}  // namespace save_detail
