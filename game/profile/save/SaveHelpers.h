#pragma once

#include <string>
#include <string_view>

#include "engine/serial/RecordValues.h"

// Small helpers shared by the save store and the cloud copy.
namespace save_detail {

// "True" / "False", as the logs spell booleans.
inline const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// A number as the logs write it (shortest round-trip text, invariant culture).
std::string NumberText(double value);
std::string NumberText(float value);

// Whether every class the object graph names is a registered record type (or a collection of
// them); `unknown` gets the first class that is not.
bool NamesOnlyKnownClasses(const engine::serial::Boxed& graph, std::string* unknown = nullptr);

// What the logs write for a device identifier (the advertising identifier, never in clear),
// and for a saved game's name, which may be one.
std::string LoggedIdentifier(const std::string& id);
std::string LoggedSaveName(const std::string& name);

// `text` with every byte sequence that is not UTF-8 replaced by "?".
std::string ValidUtf8(std::string_view text);

}  // namespace save_detail
