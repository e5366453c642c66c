#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/serial/NrbfCodec.h"

namespace Quorvale::Serialize {

// Binary object data (the MS-NRBF format of the save file and the cloud record) as byte
// arrays, the member-by-member copy of records with their own binary form, and deep clones.
class SerializeHelper {
public:
    using Bytes = std::vector<std::uint8_t>;

    // The binary object data of obj. Throws std::runtime_error when obj cannot be written.
    template <typename T>
    static Bytes ObjectToByteArray(const T& obj) {
        return engine::serial::ToNrbf(obj);
    }
    // None for none.
    template <typename T>
    static std::optional<Bytes> ObjectToByteArray(const std::shared_ptr<T>& obj) {
        if (!obj) return std::nullopt;
        return engine::serial::ToNrbf(*obj);
    }

    // The object graph read from the bytes (its classes checked against the registry); none
    // on any failure, without a log line.
    static engine::serial::Boxed ByteArrayToObject(std::span<const std::uint8_t> arrBytes);
    static engine::serial::Boxed ByteArrayToObject(const std::optional<Bytes>& arrBytes);
    static engine::serial::Boxed ByteArrayToObject(const Bytes& arrBytes) {
        return ByteArrayToObject(std::span<const std::uint8_t>(arrBytes));
    }
    // The same as a T: none also when the data holds another class.
    template <typename T>
    static std::shared_ptr<T> ByteArrayToObject(std::span<const std::uint8_t> arrBytes) {
        return engine::serial::FromNrbf<T>(arrBytes);
    }

    // The member list of obj as the binary form writes it: one member per field, named like
    // the field, in declaration order; fields holding none are left out.
    template <typename T>
    static engine::serial::nrbf::ValuePtr SerializeObject(const T& obj) {
        auto info = engine::serial::nrbf::Value::MakeClass(std::string(T::kSerialName), {}, false);
        engine::serial::nrbf_detail::EncodeVisitor visitor{info.get(), true};
        engine::serial::VisitFields(const_cast<T&>(obj), visitor);
        return info;
    }
    // Copies the members of info into obj's fields of the same names, in stream order. Members
    // without a field are skipped; a member that does not convert logs "Deserialize error: "
    // and leaves the field as it was (so set the defaults first).
    template <typename T>
    static void DeserializeObject(const engine::serial::nrbf::Value& info, T& obj) {
        engine::serial::NrbfDecodeContext ctx;
        engine::serial::nrbf_detail::DecodeRecord(info, obj, ctx);
    }

    // A deep copy through the binary form; none when obj cannot be copied.
    template <typename T>
    static std::shared_ptr<T> DeepClone(const T& obj) {
        try {
            return engine::serial::DeepClone(obj);
        } catch (const std::exception&) {
            return nullptr;
        }
    }
};

}  // namespace Quorvale::Serialize
