#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/serial/Serial.h"
#include "engine/serial/Xml.h"

namespace Quorvale::Serialize {

using engine::serial::TypeNameHandling;

// The JSON settings every JSON operation uses. Fresh on every call; the converters of the
// engine value types and dictionaries, and the per-member error handling, are built into the
// JSON serialiser itself.
struct JsonSettings {
    TypeNameHandling typeNameHandling = TypeNameHandling::Auto;
    bool indented = false;
};

// XML and JSON text of records, and back. Records are declared with SALTREIGN_RECORD.
class SerializeToString {
public:
    // XML text of obj ("" for none and on any failure, without a log line).
    template <typename T>
    static std::string XmlSerializeToString(const T& obj) {
        return engine::serial::ToXmlText(obj);
    }
    // The record read from the XML text; none for "" and on any failure, without a log line.
    template <typename T>
    static std::shared_ptr<T> XmlDeserializeFromString(std::string_view obj) {
        return engine::serial::FromXmlText<T>(obj);
    }

    // Compact JSON text of obj. A member that cannot be written fails the whole write: the
    // result is "" and the error is logged, so that a save never loses a member silently.
    template <typename T>
    static std::string JsonSerializeToString(
        const T& obj, TypeNameHandling typeNameHandling = TypeNameHandling::Auto) {
        if constexpr (engine::serial::IsSharedPtr<T>::value) {
            if (!obj) return "null";
        }
        return engine::serial::ToJsonText(obj,
                                          GetJsonConverters(typeNameHandling).typeNameHandling);
    }
    // Hands the compact JSON text of obj to `store` (a callable taking the text) only when the
    // write succeeds. A failed write ("" from JsonSerializeToString, already logged) stores
    // nothing, so the value kept under a key stays as it was. Returns whether it stored.
    template <typename T, typename Store>
    static bool JsonSerializeInto(const T& obj, Store&& store,
                                  TypeNameHandling typeNameHandling = TypeNameHandling::Auto) {
        std::string text = JsonSerializeToString(obj, typeNameHandling);
        if (text.empty()) return false;
        store(text);
        return true;
    }
    // The record read from the JSON text; none for "" or text that is not a T. A member that
    // does not convert is logged and keeps its default.
    template <typename T>
    static std::shared_ptr<T> JsonDeserializeFromString(
        std::string_view obj, TypeNameHandling typeNameHandling = TypeNameHandling::Auto) {
        return engine::serial::FromJsonText<T>(
            obj, GetJsonConverters(typeNameHandling).typeNameHandling);
    }

    static JsonSettings GetJsonConverters(TypeNameHandling typeNameHandling) {
        JsonSettings settings;
        settings.typeNameHandling = typeNameHandling;
        return settings;
    }
};

}  // namespace Quorvale::Serialize
