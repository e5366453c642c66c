#pragma once

#include <memory>
#include <string>

#include "engine/serial/Json.h"
#include "engine/serial/NrbfCodec.h"
#include "engine/serial/RecordValues.h"
#include "engine/serial/TypeRegistry.h"

// Everything a record needs: declare it once with SALTREIGN_RECORD (a record's header needs
// only RecordValues.h), then
//   ToJsonText / FromJsonText<T>   (Json.h, with the JSON library)
//   ToXmlText  / FromXmlText<T>    (Xml.h, included on its own: it brings the XML library)
//   ToNrbf     / FromNrbf<T>       (NrbfCodec.h)
// and register the classes that data may name with RegisterType / RegisterEnum below.
namespace engine::serial {

// Adds T to the closed registry, as a subtype of each of Bases (for fields declared with a
// base type). Call from a registration function at start-up.
template <typename T, typename... Bases>
void RegisterType() {
    static_assert(NamedRecord<T>, "only records declared with SALTREIGN_RECORD can be registered");
    TypeInfo info;
    info.name = std::string(T::kSerialName);
    info.type = typeid(T);
    info.create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    info.upcast.emplace(typeid(T), [](std::shared_ptr<void> p) { return p; });
    (info.upcast.emplace(typeid(Bases),
                         [](std::shared_ptr<void> p) {
                             std::shared_ptr<Bases> base = std::static_pointer_cast<T>(p);
                             return std::static_pointer_cast<void>(base);
                         }),
     ...);
    info.writeJson = [](const void* object, JsonOut& out, JsonContext& ctx) {
        json_detail::WriteFields(*static_cast<const T*>(object), out, ctx);
    };
    info.readJson = [](void* object, const JsonValue& in, JsonContext& ctx) {
        json_detail::ReadFields(in, *static_cast<T*>(object), ctx);
    };
    info.encodeNrbf = [](const void* object) {
        return nrbf_detail::EncodeRecord(*static_cast<const T*>(object));
    };
    info.decodeNrbf = [](void* object, const nrbf::Value& in, NrbfDecodeContext& ctx) {
        nrbf_detail::DecodeRecord(in, *static_cast<T*>(object), ctx);
    };
    TypeRegistry::Instance().Add(std::move(info));
}

template <typename E>
void RegisterEnum() {
    static_assert(NamedEnum<E>, "only enums declared with SALTREIGN_ENUM can be registered");
    TypeRegistry::Instance().AddEnum(std::string(EnumTraits<E>::kSerialName));
}

}  // namespace engine::serial
