/*
 * Converts typed C++ values to the binary object format and back, each way by two routes that must
 * agree. One goes through a graph: `Encode` builds it and `Decode` takes it apart. The other works
 * on the bytes: `WriteSlotOf` and `WriteObjectOf` feed a `StreamWriter`, and `ReadValueInto` pulls
 * from a `StraightReader`. `ToNrbf` uses the graph for derived classes and boxed values;
 * `FromNrbf` falls back to it when the straight reader declines. The straight routes keep raw
 * pointers to values whose turn comes later, so those must stay in place until the stream is done.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/serial/Nrbf.h"
#include "engine/serial/RecordValues.h"
#include "engine/serial/TypeRegistry.h"

// Records <-> binary object graphs. A record is written as a class record of its full name in
// the game's library, one member per field with the field's type; std::vector as the
// platform's generic list ("_items", "_size", "_version"), Dictionary as its generic
// dictionary ("Version", "Comparer", "HashSize", "KeyValuePairs"), byte vectors as byte
// arrays, enums as class records with "value__", `Boxed` as whatever graph it holds.
namespace engine::serial {

// Passed by reference through the whole decode, so a failure deep in a nested record adds to the
// same count.
struct NrbfDecodeContext {
    // Members that failed to convert and were left at their defaults.
    int failedMembers = 0;
};

// Thrown by `Fail` and caught at two levels: around each member, where it costs that member alone,
// and in `Unbox`, where it costs the whole value.
struct NrbfDecodeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace nrbf_detail {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::TypeSpec;
using nrbf::Value;
using nrbf::ValuePtr;

// Null stands for "not a primitive" and is what `kIsPrimitive` tests. Types are matched exactly,
// without promotion, so an enum or a plain `char` that is no Scalar ends as Null.
template <typename T>
constexpr PrimitiveType PrimitiveOf() {
    if constexpr (Scalar<T>)
        return ScalarTraits<T>::kPrimitive;
    else if constexpr (std::is_same_v<T, bool>)
        return PrimitiveType::Boolean;
    else if constexpr (std::is_same_v<T, std::int8_t>)
        return PrimitiveType::SByte;
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        return PrimitiveType::Byte;
    else if constexpr (std::is_same_v<T, std::int16_t>)
        return PrimitiveType::Int16;
    else if constexpr (std::is_same_v<T, std::uint16_t>)
        return PrimitiveType::UInt16;
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return PrimitiveType::Int32;
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        return PrimitiveType::UInt32;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return PrimitiveType::Int64;
    else if constexpr (std::is_same_v<T, std::uint64_t>)
        return PrimitiveType::UInt64;
    else if constexpr (std::is_same_v<T, float>)
        return PrimitiveType::Single;
    else if constexpr (std::is_same_v<T, double>)
        return PrimitiveType::Double;
    else
        return PrimitiveType::Null;
}
template <typename T>
inline constexpr bool kIsPrimitive = PrimitiveOf<T>() != PrimitiveType::Null;

inline std::string Library() {
    return TypeRegistry::Instance().LibraryName();
}

// Declared ahead because the two name builders call each other: a generic's full name holds the
// qualified names of its arguments, which may be generics too.
template <typename T>
std::string QualifiedName();

// The name serves both directions: it goes into records when writing and is compared with the
// class name when reading them. After a change of `kSerialName`, streams written under the old
// name no longer match.
template <typename T>
std::string FullName() {
    // A shared pointer has no name of its own and takes that of what it points at, so T and
    // shared_ptr<T> look the same in a stream's type names.
    if constexpr (IsSharedPtr<T>::value) {
        return FullName<typename IsSharedPtr<T>::Element>();
    } else if constexpr (kIsPrimitive<T>) {
        return std::string(nrbf::PrimitiveTypeName(PrimitiveOf<T>()));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "System.String";
    } else if constexpr (std::is_same_v<T, Boxed>) {
        return "System.Object";
    } else if constexpr (kIsBytes<T>) {
        return "System.Byte[]";
    } else if constexpr (IsVector<T>::value) {
        // The argument is a qualified name in double brackets: a list of strings is "List`1[[",
        // then "System.String, mscorlib, ...", then "]]".
        return "System.Collections.Generic.List`1[[" +
               QualifiedName<typename IsVector<T>::Element>() + "]]";
    } else if constexpr (IsDictionary<T>::value) {
        return "System.Collections.Generic.Dictionary`2[[" +
               QualifiedName<typename IsDictionary<T>::Key>() + "],[" +
               QualifiedName<typename IsDictionary<T>::Mapped>() + "]]";
    } else if constexpr (NamedEnum<T>) {
        return std::string(EnumTraits<T>::kSerialName);
    } else if constexpr (NamedRecord<T>) {
        return std::string(T::kSerialName);
    } else {
        // The condition depends on T, so it fails only when this branch is instantiated for a type
        // that no branch above accepts.
        static_assert(sizeof(T) == 0, "this type has no form in the binary object format");
    }
}

// Splits the names in two: enums and records belong to the game's library, everything else to the
// system. Pointers are looked through, so a shared_ptr to a record counts as the record.
template <typename T>
constexpr bool IsGameClass() {
    if constexpr (IsSharedPtr<T>::value)
        return IsGameClass<typename IsSharedPtr<T>::Element>();
    else
        return NamedEnum<T> || NamedRecord<T>;
}

template <typename T>
std::string QualifiedName() {
    if constexpr (IsGameClass<T>())
        return FullName<T>() + ", " + Library();
    else
        return nrbf::SystemQualifiedName(FullName<T>());
}

// A shared_ptr to a primitive is declared as the bare primitive, which has no room for null; that
// is why `WritePrimitiveOf` throws on an empty one. Byte vectors and game classes must be caught
// before the last branch, which names whatever is left as a system class.
template <typename T>
TypeSpec SpecOf() {
    if constexpr (IsSharedPtr<T>::value)
        return SpecOf<typename IsSharedPtr<T>::Element>();
    else if constexpr (kIsPrimitive<T>)
        return TypeSpec::Of(PrimitiveOf<T>());
    else if constexpr (std::is_same_v<T, std::string>)
        return TypeSpec::String();
    else if constexpr (std::is_same_v<T, Boxed>)
        return TypeSpec::Object();
    else if constexpr (kIsBytes<T>)
        return TypeSpec::PrimitiveArray(PrimitiveType::Byte);
    else if constexpr (IsGameClass<T>())
        return TypeSpec::Class(FullName<T>(), Library());
    else
        return TypeSpec::SystemClass(FullName<T>());
}

// The declared type of the elements of a T[] (a list's "_items").
template <typename T>
TypeSpec ArraySpecOf() {
    // The primitive test does not look through pointers: a list of shared_ptr<int32_t> falls to
    // the last branch and is declared as the class "System.Int32[]", not as a primitive array.
    if constexpr (kIsPrimitive<T>)
        return TypeSpec::PrimitiveArray(PrimitiveOf<T>());
    else if constexpr (std::is_same_v<T, std::string>)
        return TypeSpec::StringArray();
    else if constexpr (std::is_same_v<T, Boxed>)
        return TypeSpec::ObjectArray();
    else if constexpr (IsGameClass<T>())
        return TypeSpec::Class(FullName<T>() + "[]", Library());
    else
        return TypeSpec::SystemClass(FullName<T>() + "[]");
}

// Only pointers and boxed values can be none. An empty string or list is a value, so it neither
// drops out of a memberwise record nor joins a run of nulls.
template <typename T>
bool IsNone(const T& v) {
    if constexpr (IsSharedPtr<T>::value || std::is_same_v<T, Boxed>)
        return v == nullptr;
    else
        return false;
}

template <typename T>
ValuePtr Encode(const T& v);

// `LayoutVisitor` and `WriteMemberVisitor` repeat this skip test. All three must agree, or the
// straight writer's bytes would part from those of the graph.
struct EncodeVisitor {
    Value* out;
    bool memberwise;
    template <typename F>
    void operator()(std::string_view name, F& field) {
        if (memberwise && IsNone(field)) return;
        out->members.push_back({std::string(name), SpecOf<F>(), Encode(field)});
    }
};

template <typename T>
ValuePtr EncodeRecord(const T& record) {
    static_assert(NamedRecord<T>, "a record needs SALTREIGN_RECORD to be written as binary");
    auto out = Value::MakeClass(std::string(T::kSerialName), Library(), false);
    EncodeVisitor visitor{out.get(), Memberwise<T>};
    // The const_cast lets one `VisitFields` serve both reading and writing; the visitor must leave
    // the fields alone, since the caller's value may really be const.
    VisitFields(const_cast<T&>(record), visitor);
    return out;
}

// Counts below 3 give 3; others move up to the next prime: 7 stays 7, while 8 passes 9 and 10 and
// ends at 11. The callers ask only for dictionaries with entries and write 0 for empty ones.
inline std::int32_t HashSizeFor(std::size_t count) {
    // The platform sizes its buckets by primes; any prime not below the count reads back.
    auto isPrime = [](std::size_t n) {
        for (std::size_t d = 2; d * d <= n; ++d)
            if (n % d == 0) return false;
        return n >= 2;
    };
    std::size_t n = count < 3 ? 3 : count;
    while (!isPrime(n)) ++n;
    return static_cast<std::int32_t>(n);
}

// Picks the form at compile time from the static type and recurses into pointees, elements and
// fields. Special types come before general ones: scalars, for example, would otherwise pass as
// plain primitives.
template <typename T>
ValuePtr Encode(const T& v) {
    if constexpr (IsSharedPtr<T>::value) {
        using E = typename IsSharedPtr<T>::Element;
        // An empty pointer becomes a null reference, not a record with default fields.
        if (!v) return nullptr;
        if constexpr (std::is_polymorphic_v<E>) {
            // The object may be of a derived class, whose extra fields E does not know. Its
            // encoder is looked up by run-time type; an unregistered class throws instead of being
            // cut down to its base part.
            if (typeid(*v) != typeid(E)) {
                const TypeInfo* info = TypeRegistry::Instance().FindByType(typeid(*v));
                if (!info || !info->encodeNrbf)
                    throw std::runtime_error(std::string("an unregistered class ") +
                                             typeid(*v).name());
                // `dynamic_cast` to a void pointer gives the address of the complete object, which
                // can differ from that of its E part. The encoder gets no type with the pointer,
                // so it needs the complete one.
                return info->encodeNrbf(dynamic_cast<const void*>(v.get()));
            }
        }
        return Encode<E>(*v);
    } else if constexpr (std::is_same_v<T, Boxed>) {
        // The node is shared with the result, not copied, so a later change to the boxed graph
        // shows in this graph too.
        return v;
    } else if constexpr (Scalar<T>) {
        return Value::MakePrimitive(ScalarTraits<T>::kPrimitive, ScalarTraits<T>::ToRaw(v));
    } else if constexpr (std::is_same_v<T, float>) {
        return Value::MakeSingle(v);
    } else if constexpr (std::is_same_v<T, double>) {
        return Value::MakeDouble(v);
    } else if constexpr (std::is_same_v<T, std::uint64_t>) {
        // UInt64 keeps its value in `u`, not `i`, so numbers above the Int64 maximum survive;
        // `Decode` reads `u` for this type.
        auto p = Value::MakePrimitive(PrimitiveType::UInt64, 0);
        p->u = v;
        return p;
    } else if constexpr (kIsPrimitive<T>) {
        return Value::MakePrimitive(PrimitiveOf<T>(), static_cast<std::int64_t>(v));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Value::MakeString(v);
    } else if constexpr (kIsBytes<T>) {
        // Bytes stay packed in `bytes`, with `elements` left empty, instead of one node for each
        // byte.
        auto a = Value::MakeArray(TypeSpec::Of(PrimitiveType::Byte));
        a->bytes = v;
        a->lengths = {static_cast<std::int32_t>(v.size())};
        return a;
    } else if constexpr (NamedEnum<T>) {
        // The number is stored as Int32 whatever the enum's underlying type, and both readers look
        // for it under this member name.
        auto c = Value::MakeClass(FullName<T>(), Library(), false);
        c->members.push_back({"value__", TypeSpec::Of(PrimitiveType::Int32),
                              Value::MakeInt32(static_cast<std::int32_t>(v))});
        return c;
    } else if constexpr (IsVector<T>::value) {
        using E = typename IsVector<T>::Element;
        TypeSpec itemsSpec = ArraySpecOf<E>();
        TypeSpec elementSpec = SpecOf<E>();
        // The element name is the array name less its last two characters: "System.Byte[][]" gives
        // "System.Byte[]". Only the name is replaced; the element's binary type stays what
        // `SpecOf` chose.
        if (itemsSpec.binaryType == BinaryType::Class ||
            itemsSpec.binaryType == BinaryType::SystemClass)
            elementSpec.className = itemsSpec.className.substr(0, itemsSpec.className.size() - 2);
        auto items = Value::MakeArray(elementSpec);
        items->lengths = {static_cast<std::int32_t>(v.size())};
        items->elements.reserve(v.size());
        for (const E& e : v) items->elements.push_back(Encode(e));
        // `WriteObjectOf` writes the same three members in the same order. `_size` equals the
        // array length because no spare capacity is written, and the straight reader accepts only
        // that case.
        auto list = Value::MakeClass(FullName<T>(), {}, true);
        list->members.push_back({"_items", itemsSpec, items});
        list->members.push_back({"_size", TypeSpec::Of(PrimitiveType::Int32),
                                 Value::MakeInt32(static_cast<std::int32_t>(v.size()))});
        list->members.push_back({"_version", TypeSpec::Of(PrimitiveType::Int32),
                                 Value::MakeInt32(static_cast<std::int32_t>(v.size()))});
        return list;
    } else if constexpr (IsDictionary<T>::value) {
        using K = typename IsDictionary<T>::Key;
        using M = typename IsDictionary<T>::Mapped;
        // The same text as `PairName` builds below, and the comparer's name matches
        // `ComparerName`. The copies must stay equal for both routes to give the same bytes.
        std::string pairName = "System.Collections.Generic.KeyValuePair`2[[" + QualifiedName<K>() +
                               "],[" + QualifiedName<M>() + "]]";
        auto dict = Value::MakeClass(FullName<T>(), {}, true);
        auto count = static_cast<std::int32_t>(v.size());
        dict->members.push_back(
            {"Version", TypeSpec::Of(PrimitiveType::Int32), Value::MakeInt32(count)});
        std::string comparer =
            (std::is_enum_v<K> ? "System.Collections.Generic.EnumEqualityComparer`1[["
                               : "System.Collections.Generic.GenericEqualityComparer`1[[") +
            QualifiedName<K>() + "]]";
        dict->members.push_back(
            {"Comparer", TypeSpec::SystemClass(comparer), Value::MakeClass(comparer, {}, true)});
        dict->members.push_back({"HashSize", TypeSpec::Of(PrimitiveType::Int32),
                                 Value::MakeInt32(v.empty() ? 0 : HashSizeFor(v.size()))});
        // An empty dictionary has no "KeyValuePairs" member at all, so its class layout differs
        // from that of a filled one. Both readers take the missing member as no pairs.
        if (!v.empty()) {
            auto pairs = Value::MakeArray(TypeSpec::SystemClass(pairName));
            pairs->lengths = {count};
            pairs->elements.reserve(v.size());
            for (const auto& [key, mapped] : v) {
                auto pair = Value::MakeClass(pairName, {}, true);
                pair->members.reserve(2);
                pair->members.push_back({"key", SpecOf<K>(), Encode(key)});
                pair->members.push_back({"value", SpecOf<M>(), Encode(mapped)});
                pairs->elements.push_back(pair);
            }
            dict->members.push_back(
                {"KeyValuePairs", TypeSpec::SystemClass(pairName + "[]"), pairs});
        }
        return dict;
    } else {
        return EncodeRecord(v);
    }
}

// ---- Records written straight to the stream ----
// The same records, ids and bytes as `Encode` followed by `WriteNrbf`, without the graph in
// between: objects met in a slot are deferred with a pointer to their value, class layouts are
// made once per type and stream.

using nrbf::StreamWriter;

// Whether a T in a member or element position is written as an inline primitive.
template <typename T>
constexpr bool IsPrimitiveSlot() {
    if constexpr (IsSharedPtr<T>::value)
        return IsPrimitiveSlot<typename IsSharedPtr<T>::Element>();
    else
        return kIsPrimitive<T>;
}

// One address per type and layout kind, the key of a stream's layout.
template <typename T, int Kind>
struct LayoutKey {
    // Members of different instantiations are different objects, so their addresses differ. Kinds
    // are numbered per T and must not clash within it: a list has 0 for its class and 1 for its
    // items; a dictionary has 0 without pairs, 1 with pairs, 2 for its comparer and 3 for a pair.
    static constexpr char key = 0;
};

// Declared ahead because slots and objects recurse into each other: a value type in a slot is
// written as an object, whose members may be slots again.
template <typename T>
void WriteSlotOf(StreamWriter& w, const T& v);
template <typename T>
void WriteObjectOf(StreamWriter& w, const T& v, std::int32_t id);

// Restores the type that `Defer` dropped. The function and the address are handed over together,
// so T must be the type the void pointer was made from.
template <typename T>
void DeferredObject(StreamWriter& w, const void* object, std::int32_t id) {
    WriteObjectOf(w, *static_cast<const T*>(object), id);
}

// A primitive of a member (named `member`) or of an array element (no name) declared as a
// primitive.
template <typename T>
void WritePrimitiveOf(StreamWriter& w, const T& v, std::string_view member) {
    // `SpecOf` declared this position as a primitive, so null cannot be expressed and writing
    // stops. An empty `member` selects the message for array elements.
    if constexpr (IsSharedPtr<T>::value) {
        if (!v) {
            throw std::runtime_error(member.empty() ? std::string("a primitive array holds a "
                                                                  "non-primitive")
                                                    : "member \"" + std::string(member) +
                                                          "\" needs a primitive value");
        }
        WritePrimitiveOf(w, *v, member);
    } else if constexpr (Scalar<T>) {
        const std::int64_t raw = ScalarTraits<T>::ToRaw(v);
        w.Primitive(ScalarTraits<T>::kPrimitive, raw, static_cast<std::uint64_t>(raw), 0.0);
    } else if constexpr (std::is_floating_point_v<T>) {
        // Widening a float to double is exact, and `PrimitiveOf` still names the width that is
        // declared in the stream.
        w.Primitive(PrimitiveOf<T>(), 0, 0, static_cast<double>(v));
    } else if constexpr (std::is_same_v<T, std::uint64_t>) {
        w.Primitive(PrimitiveType::UInt64, 0, v, 0.0);
    } else {
        const auto i = static_cast<std::int64_t>(v);
        w.Primitive(PrimitiveOf<T>(), i, static_cast<std::uint64_t>(i), 0.0);
    }
}

// Widens through int64_t first, so a negative value is sign-extended in the unsigned argument: -1
// becomes 64 one bits.
inline void WriteInt32(StreamWriter& w, std::int32_t v) {
    w.Primitive(PrimitiveType::Int32, v, static_cast<std::uint64_t>(std::int64_t{v}), 0.0);
}

template <typename F>
void WriteMemberOf(StreamWriter& w, std::string_view name, const F& v) {
    // This choice must match `SpecOf`: a member declared primitive is bare bytes without a record
    // type, while any other member starts with one.
    if constexpr (IsPrimitiveSlot<F>())
        WritePrimitiveOf(w, v, name);
    else
        WriteSlotOf(w, v);
}

// Leaves the values null. A layout only describes the members; `WriteMemberVisitor` supplies the
// values afterwards in the same order.
struct LayoutVisitor {
    Value* out;
    bool memberwise;
    template <typename F>
    void operator()(std::string_view name, F& field) {
        if (memberwise && IsNone(field)) return;
        out->members.push_back({std::string(name), SpecOf<F>(), nullptr});
    }
};

// A record's class layout: per type, or per value where empty members are left out.
template <typename T>
const Value& RecordLayout(StreamWriter& w, const T& record) {
    // With a null key the layout is not cached by type. Which members a memberwise record has
    // depends on which are none in this value, so a cached layout would not fit the next one.
    constexpr const void* key = Memberwise<T> ? nullptr : &LayoutKey<T, 0>::key;
    if constexpr (!Memberwise<T>)
        if (const Value* found = w.FindLayout(key)) return *found;
    Value layout;
    layout.kind = Value::Kind::Class;
    layout.className = std::string(T::kSerialName);
    layout.libraryName = Library();
    LayoutVisitor visitor{&layout, Memberwise<T>};
    VisitFields(const_cast<T&>(record), visitor);
    return w.AddLayout(key, std::move(layout));
}

inline const Value& SystemLayout(StreamWriter& w, const void* key, std::string name,
                                 std::initializer_list<std::pair<const char*, TypeSpec>> members) {
    // The name and member list count only on the first call for a key; later calls get the stored
    // layout whatever they pass. Different shapes therefore need different keys.
    if (const Value* found = w.FindLayout(key)) return *found;
    Value layout;
    layout.kind = Value::Kind::Class;
    layout.className = std::move(name);
    layout.systemClass = true;
    for (const auto& [n, type] : members) layout.members.push_back({n, type, nullptr});
    return w.AddLayout(key, std::move(layout));
}

// Runs after `ClassHeader`. If it skipped other members than the layout did, values would land
// under the wrong member's declared type.
struct WriteMemberVisitor {
    StreamWriter& w;
    bool memberwise;
    template <typename F>
    void operator()(std::string_view name, F& field) {
        if (memberwise && IsNone(field)) return;
        WriteMemberOf(w, name, field);
    }
};

// The declared type of a list's elements (its "_items" array).
template <typename E>
TypeSpec ListElementSpec() {
    // Works out the element type exactly as the list branch of `Encode` does, so a change to one
    // has to be made in the other.
    TypeSpec itemsSpec = ArraySpecOf<E>();
    TypeSpec elementSpec = SpecOf<E>();
    if (itemsSpec.binaryType == BinaryType::Class ||
        itemsSpec.binaryType == BinaryType::SystemClass)
        elementSpec.className = itemsSpec.className.substr(0, itemsSpec.className.size() - 2);
    return elementSpec;
}

template <typename T>
void WriteListItems(StreamWriter& w, const void* object, std::int32_t id) {
    using E = typename IsVector<T>::Element;
    const T& v = *static_cast<const T*>(object);
    // Only the element type of this layout is used. Keeping it saves building the names again for
    // each list of the same type in a stream.
    const void* key = &LayoutKey<T, 1>::key;
    const Value* items = w.FindLayout(key);
    if (!items) {
        Value layout;
        layout.kind = Value::Kind::Array;
        layout.elementType = ListElementSpec<E>();
        items = &w.AddLayout(key, std::move(layout));
    }
    w.ArrayHeader(id, items->elementType, v.size());
    if constexpr (IsPrimitiveSlot<E>()) {
        for (const E& e : v) WritePrimitiveOf(w, e, {});
    } else {
        // Nulls are counted and written as one run before the next real element, and once more
        // after the loop for those at the end. {a, null, null, b} becomes a, a run of 2, b.
        // Without the last call the array would hold fewer elements than its header says.
        std::int64_t nulls = 0;
        for (const E& e : v) {
            if (IsNone(e)) {
                ++nulls;
                continue;
            }
            if (nulls) w.NullRun(nulls);
            nulls = 0;
            WriteSlotOf(w, e);
        }
        if (nulls) w.NullRun(nulls);
    }
}

template <typename T>
std::string PairName() {
    using K = typename IsDictionary<T>::Key;
    using M = typename IsDictionary<T>::Mapped;
    return "System.Collections.Generic.KeyValuePair`2[[" + QualifiedName<K>() + "],[" +
           QualifiedName<M>() + "]]";
}

// The class depends on whether the key is an enum. Neither reader makes use of it: `Decode` does
// not look at the member, and the straight reader drops its record.
template <typename T>
std::string ComparerName() {
    using K = typename IsDictionary<T>::Key;
    return (std::is_enum_v<K> ? "System.Collections.Generic.EnumEqualityComparer`1[["
                              : "System.Collections.Generic.GenericEqualityComparer`1[[") +
           QualifiedName<K>() + "]]";
}

// The comparer has no members, so the header is the whole record and the object pointer goes
// unused.
template <typename T>
void WriteComparer(StreamWriter& w, const void*, std::int32_t id) {
    w.ClassHeader(SystemLayout(w, &LayoutKey<T, 2>::key, ComparerName<T>(), {}), id);
}

template <typename T>
void WritePairs(StreamWriter& w, const void* object, std::int32_t id) {
    using K = typename IsDictionary<T>::Key;
    using M = typename IsDictionary<T>::Mapped;
    const T& v = *static_cast<const T*>(object);
    const Value& pair = SystemLayout(w, &LayoutKey<T, 3>::key, PairName<T>(),
                                     {{"key", SpecOf<K>()}, {"value", SpecOf<M>()}});
    w.ArrayHeader(id, TypeSpec::SystemClass(pair.className), v.size());
    for (const auto& [key, mapped] : v) {
        // Pairs are value types and stand in the array itself: each takes its id at once instead
        // of through `Defer`, and its two members follow in layout order.
        w.ClassHeader(pair, w.NewId());
        WriteMemberOf(w, "key", key);
        WriteMemberOf(w, "value", mapped);
    }
}

// Fills one non-primitive slot with a null, an object in place, or a reference to an object queued
// for later. `Defer` keeps the address of `v`, so the caller must pass a value that stays alive,
// unmoved and unchanged until `Finish`.
template <typename T>
void WriteSlotOf(StreamWriter& w, const T& v) {
    static_assert(!IsPrimitiveSlot<T>(), "primitives stand inline");
    if constexpr (IsSharedPtr<T>::value) {
        using E = typename IsSharedPtr<T>::Element;
        if (!v) {
            w.NullSlot();
            return;
        }
        if constexpr (std::is_polymorphic_v<E>) {
            if (typeid(*v) != typeid(E)) {
                // A derived class is written from its graph.
                ValuePtr graph = Encode(v);
                // The writer can hold nodes by address in its queue; without this they would die
                // with the local pointer at the return below.
                w.KeepAlive(graph);
                w.WriteSlot(graph);
                return;
            }
        }
        WriteSlotOf(w, *v);
    } else if constexpr (std::is_same_v<T, Boxed>) {
        w.WriteSlot(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        w.StringSlot(v);
    } else if constexpr (NamedEnum<T>) {
        WriteObjectOf(w, v, w.NewId());
    } else if constexpr (kIsBytes<T> || IsVector<T>::value || IsDictionary<T>::value) {
        w.Reference(w.Defer(&DeferredObject<T>, &v));
    } else {
        static_assert(NamedRecord<T>, "a record needs SALTREIGN_RECORD to be written as binary");
        // The layout decides, not the C++ type: a record laid out as a key/value pair or as a lone
        // "value__" member stands in place, as it would when written from its graph.
        if (StreamWriter::IsValueType(RecordLayout(w, v)))
            WriteObjectOf(w, v, w.NewId());
        else
            w.Reference(w.Defer(&DeferredObject<T>, &v));
    }
}

// Writes the full record of one object under an id that was handed out before. It is called from
// the queue for deferred objects and directly for value types.
template <typename T>
void WriteObjectOf(StreamWriter& w, const T& v, std::int32_t id) {
    if constexpr (std::is_same_v<T, std::string>) {
        w.StringObject(id, v);
    } else if constexpr (kIsBytes<T>) {
        // The spec describes one element, so it is a Primitive here, while the member that holds
        // the array is declared as a PrimitiveArray.
        w.ArrayHeader(id, TypeSpec::Of(PrimitiveType::Byte), v.size());
        w.Bytes(std::span<const std::uint8_t>(v.data(), v.size()));
    } else if constexpr (NamedEnum<T>) {
        const void* key = &LayoutKey<T, 0>::key;
        const Value* layout = w.FindLayout(key);
        if (!layout) {
            Value made;
            made.kind = Value::Kind::Class;
            made.className = FullName<T>();
            made.libraryName = Library();
            made.members.push_back({"value__", TypeSpec::Of(PrimitiveType::Int32), nullptr});
            layout = &w.AddLayout(key, std::move(made));
        }
        w.ClassHeader(*layout, id);
        WriteInt32(w, static_cast<std::int32_t>(v));
    } else if constexpr (IsVector<T>::value) {
        using E = typename IsVector<T>::Element;
        w.ClassHeader(SystemLayout(w, &LayoutKey<T, 0>::key, FullName<T>(),
                                   {{"_items", ArraySpecOf<E>()},
                                    {"_size", TypeSpec::Of(PrimitiveType::Int32)},
                                    {"_version", TypeSpec::Of(PrimitiveType::Int32)}}),
                      id);
        // The items get their id now but are written later, so the two numbers follow the
        // reference directly. `_version` repeats the size, as in `Encode`.
        w.Reference(w.Defer(&WriteListItems<T>, &v));
        WriteInt32(w, static_cast<std::int32_t>(v.size()));
        WriteInt32(w, static_cast<std::int32_t>(v.size()));
    } else if constexpr (IsDictionary<T>::value) {
        const auto count = static_cast<std::int32_t>(v.size());
        const TypeSpec int32 = TypeSpec::Of(PrimitiveType::Int32);
        // Two shapes under two keys. With a single key, the first dictionary of this type in a
        // stream would decide whether all later ones have the pairs member.
        if (v.empty()) {
            w.ClassHeader(SystemLayout(w, &LayoutKey<T, 0>::key, FullName<T>(),
                                       {{"Version", int32},
                                        {"Comparer", TypeSpec::SystemClass(ComparerName<T>())},
                                        {"HashSize", int32}}),
                          id);
        } else {
            w.ClassHeader(
                SystemLayout(w, &LayoutKey<T, 1>::key, FullName<T>(),
                             {{"Version", int32},
                              {"Comparer", TypeSpec::SystemClass(ComparerName<T>())},
                              {"HashSize", int32},
                              {"KeyValuePairs", TypeSpec::SystemClass(PairName<T>() + "[]")}}),
                id);
        }
        WriteInt32(w, count);
        // The comparer comes before the pairs. That is the member order of the layout, and it also
        // fixes the order of the ids and of the queued records.
        w.Reference(w.Defer(&WriteComparer<T>, nullptr));
        WriteInt32(w, v.empty() ? 0 : HashSizeFor(v.size()));
        if (!v.empty()) w.Reference(w.Defer(&WritePairs<T>, &v));
    } else {
        static_assert(NamedRecord<T>, "a record needs SALTREIGN_RECORD to be written as binary");
        w.ClassHeader(RecordLayout(w, v), id);
        WriteMemberVisitor visitor{w, Memberwise<T>};
        VisitFields(const_cast<T&>(v), visitor);
    }
}

[[noreturn]] inline void Fail(std::string what) {
    throw NrbfDecodeError(what);
}

// Accepts null as well, so error texts can be built without testing the pointer first.
inline std::string KindName(const ValuePtr& v) {
    if (!v) return "null";
    switch (v->kind) {
        case Value::Kind::Primitive:
            return std::string(nrbf::PrimitiveTypeName(v->primitive));
        case Value::Kind::String:
            return "System.String";
        case Value::Kind::Class:
            return v->className;
        default:
            return "an array";
    }
}

// Boolean counts as integral here, and `Decode` turns it away separately for integer fields. Char,
// DateTime and TimeSpan are not listed, so an integer field does not accept them.
inline bool IsIntegral(PrimitiveType p) {
    switch (p) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
            return true;
        default:
            return false;
    }
}

template <typename T>
void Decode(const ValuePtr& v, T& out, NrbfDecodeContext& ctx);

template <typename T>
void DecodeRecord(const Value& v, T& record, NrbfDecodeContext& ctx);

// Offers one stream member to the fields in turn and takes the first with the same name; `found`
// makes the rest pass. If no field matches, the member is dropped without an error.
struct DecodeMemberVisitor {
    const nrbf::Member& member;
    NrbfDecodeContext& ctx;
    bool found = false;
    template <typename F>
    void operator()(std::string_view name, F& field) {
        if (found || name != member.name) return;
        found = true;
        // A member holding none leaves the field's default, as the member-by-member copy does.
        if (!member.value) {
            // For pointers and boxed fields null is a value of its own and overwrites even a
            // default that is not null.
            if constexpr (IsSharedPtr<F>::value || std::is_same_v<F, Boxed>) field = nullptr;
            return;
        }
        try {
            // Decoding goes into a copy that starts from the default, so a failure halfway leaves
            // the field untouched.
            F value = field;
            Decode(member.value, value, ctx);
            field = std::move(value);
        } catch (const NrbfDecodeError& e) {
            // The error ends here: the other members are still read, and an enclosing record does
            // not fail. Lists have no catch of their own, so one bad element costs the whole list
            // member.
            ++ctx.failedMembers;
            Log::Error(std::string("Deserialize error: member \"") + member.name +
                       "\": " + e.what());
        }
    }
};

// Goes by the stream's members, not by the fields. A field the stream lacks keeps its default, and
// the order of members does not matter.
template <typename T>
void DecodeRecord(const Value& v, T& record, NrbfDecodeContext& ctx) {
    for (const nrbf::Member& m : v.members) {
        DecodeMemberVisitor visitor{m, ctx};
        VisitFields(record, visitor);
    }
}

// True for game classes only: a system class of the same name is refused, and so is null.
template <typename T>
bool ClassIs(const ValuePtr& v) {
    return v && v->kind == Value::Kind::Class && !v->systemClass && v->className == FullName<T>();
}

// Matches a generic class without regard to its arguments. `substr` clips at the end, so a name
// shorter than the prefix simply does not match.
inline bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// The elements of a generic list or a plain array.
inline std::vector<ValuePtr> ListElements(const ValuePtr& v) {
    // `v` must not be null here; `Decode` returns earlier in that case. A plain array is taken
    // whole.
    if (v->kind == Value::Kind::Array) return v->elements;
    if (v->kind != Value::Kind::Class ||
        !StartsWith(v->className, "System.Collections.Generic.List`1["))
        Fail("a " + KindName(v) + " where a list was expected");
    const nrbf::Member* items = v->FindMember("_items");
    const nrbf::Member* size = v->FindMember("_size");
    if (!items || !size || !size->value || size->value->kind != Value::Kind::Primitive)
        Fail("a list without its items");
    // Without an items array the list is empty, and `_size` is not consulted.
    if (!items->value) return {};
    if (items->value->kind != Value::Kind::Array) Fail("a list whose items are not an array");
    // The array may be longer than the list, because the platform's lists keep spare capacity:
    // with 4 items and a size of 2, the first two are returned.
    std::int64_t n = size->value->i;
    const auto& all = items->value->elements;
    if (n < 0 || static_cast<std::uint64_t>(n) > all.size()) Fail("a list size beyond its items");
    return std::vector<ValuePtr>(all.begin(), all.begin() + n);
}

// The reverse of `Encode`, steered by the field's C++ type. Null is treated per type: pointers and
// boxed values store it; strings, bytes, containers and records leave `out` as it was; numbers and
// enums fail.
template <typename T>
void Decode(const ValuePtr& v, T& out, NrbfDecodeContext& ctx) {
    if constexpr (IsSharedPtr<T>::value) {
        using E = typename IsSharedPtr<T>::Element;
        if (!v) {
            out = nullptr;
            return;
        }
        if constexpr (std::is_polymorphic_v<E> && NamedRecord<E>) {
            // A class name other than E's may be a derived class. The registry has to know it and
            // list E among its upcasts; otherwise the value fails instead of being read as an E.
            if (v->kind == Value::Kind::Class && v->className != FullName<E>()) {
                const TypeInfo* info = TypeRegistry::Instance().FindByName(v->className);
                if (!info || !info->decodeNrbf) Fail("an unknown class \"" + v->className + "\"");
                auto up = info->upcast.find(typeid(E));
                if (up == info->upcast.end())
                    Fail("a " + v->className + " where a " + FullName<E>() + " was expected");
                // Made and filled as the concrete class first, then turned into an E by the
                // registered upcast. A base part can sit at another address, which a cast from
                // `void` alone would miss.
                std::shared_ptr<void> made = info->create();
                info->decodeNrbf(made.get(), *v, ctx);
                out = std::static_pointer_cast<E>(up->second(made));
                return;
            }
        }
        // A new object for each pointer, so two references to one graph node become two separate
        // objects.
        auto made = std::make_shared<E>();
        Decode(v, *made, ctx);
        out = std::move(made);
    } else if constexpr (std::is_same_v<T, Boxed>) {
        // The field holds the graph node itself, so that part of the graph lives on with the
        // record.
        out = v;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v) return;
        if (v->kind != Value::Kind::String)
            Fail("a " + KindName(v) + " where a String was expected");
        out = v->text;
    } else if constexpr (kIsBytes<T>) {
        if (!v) return;
        // Only a Byte array will do; a generic list of bytes is refused.
        if (v->kind != Value::Kind::Array || v->elementType.binaryType != BinaryType::Primitive ||
            v->elementType.primitive != PrimitiveType::Byte)
            Fail("a " + KindName(v) + " where a Byte[] was expected");
        out = v->bytes;
    } else if constexpr (Scalar<T> || kIsPrimitive<T> || std::is_enum_v<T>) {
        if (!v) Fail("null where a value was expected");
        const Value* p = v.get();
        // An enum may arrive as its class record or as a bare integer. For the record, `p` moves
        // on to the number inside, and the checks below then treat both alike.
        if constexpr (std::is_enum_v<T>) {
            // An enum is a class record with its number in "value__".
            if (p->kind == Value::Kind::Class) {
                const nrbf::Member* m = p->FindMember("value__");
                if (!m || !m->value) Fail("an enum without its value");
                p = m->value.get();
            }
        }
        if (p->kind != Value::Kind::Primitive)
            Fail("a " + KindName(v) + " where a value was expected");
        if constexpr (Scalar<T>) {
            // Scalars need their exact stream type; unlike plain integers, they are not converted
            // from another one.
            if (p->primitive != ScalarTraits<T>::kPrimitive)
                Fail(std::string("a ") + std::string(nrbf::PrimitiveTypeName(p->primitive)) +
                     " where a " +
                     std::string(nrbf::PrimitiveTypeName(ScalarTraits<T>::kPrimitive)) +
                     " was expected");
            if (!ScalarTraits<T>::FromRaw(p->i, out)) Fail("a bad date or time value");
        } else if constexpr (std::is_floating_point_v<T>) {
            // Single and Double are interchangeable, so a double read into a float may be rounded.
            // Integers are not accepted for floating-point fields.
            if (p->primitive == PrimitiveType::Single || p->primitive == PrimitiveType::Double)
                out = static_cast<T>(p->d);
            else
                Fail(std::string("a ") + std::string(nrbf::PrimitiveTypeName(p->primitive)) +
                     " where a floating-point number was expected");
        } else if constexpr (std::is_same_v<T, bool>) {
            if (p->primitive != PrimitiveType::Boolean)
                Fail("a non-Boolean where a Boolean was expected");
            out = p->i != 0;
        } else {
            using U = typename IntegerOf<T>::type;
            // The integer width may differ as long as the value fits: an Int64 of 200 goes into a
            // uint8_t field, 300 fails, and -1 fits no unsigned field.
            if (!IsIntegral(p->primitive) || p->primitive == PrimitiveType::Boolean)
                Fail(std::string("a ") + std::string(nrbf::PrimitiveTypeName(p->primitive)) +
                     " where an integer was expected");
            if (p->primitive == PrimitiveType::UInt64) {
                // Compared as unsigned, so values from 2^63 up are judged by their real size and
                // not as negative numbers.
                if (p->u > static_cast<std::uint64_t>(std::numeric_limits<U>::max()))
                    Fail("an integer out of range");
                out = static_cast<T>(static_cast<U>(p->u));
            } else {
                std::int64_t i = p->i;
                if constexpr (std::is_signed_v<U>) {
                    if (i < static_cast<std::int64_t>(std::numeric_limits<U>::min()) ||
                        i > static_cast<std::int64_t>(std::numeric_limits<U>::max()))
                        Fail("an integer out of range");
                } else {
                    // The sign is tested first. Cast to unsigned, -1 would become the largest
                    // 64-bit value and, for a uint64_t field, pass the second test.
                    if (i < 0 || static_cast<std::uint64_t>(i) > std::numeric_limits<U>::max())
                        Fail("an integer out of range");
                }
                out = static_cast<T>(static_cast<U>(i));
            }
        }
    } else if constexpr (IsVector<T>::value) {
        using E = typename IsVector<T>::Element;
        if (!v) return;
        // Built aside and moved in at the end, so a bad element leaves `out` alone.
        T result;
        for (const ValuePtr& e : ListElements(v)) {
            E element{};
            // Null passes only where an element can express it: pointers and boxed values become
            // null, and a string stays empty.
            if (!e && !(IsSharedPtr<E>::value || std::is_same_v<E, Boxed> ||
                        std::is_same_v<E, std::string>))
                Fail("a null list element");
            Decode(e, element, ctx);
            result.push_back(std::move(element));
        }
        out = std::move(result);
    } else if constexpr (IsDictionary<T>::value) {
        using K = typename IsDictionary<T>::Key;
        using M = typename IsDictionary<T>::Mapped;
        if (!v) return;
        if (v->kind != Value::Kind::Class ||
            !StartsWith(v->className, "System.Collections.Generic.Dictionary`2["))
            Fail("a " + KindName(v) + " where a dictionary was expected");
        T result;
        const nrbf::Member* pairs = v->FindMember("KeyValuePairs");
        // A missing or null pairs member is an empty dictionary; `Encode` leaves the member out
        // when there are no entries.
        if (pairs && pairs->value) {
            if (pairs->value->kind != Value::Kind::Array)
                Fail("dictionary pairs that are not an array");
            for (const ValuePtr& e : pairs->value->elements) {
                if (!e || e->kind != Value::Kind::Class)
                    Fail("a dictionary pair that is not a pair");
                const nrbf::Member* key = e->FindMember("key");
                const nrbf::Member* value = e->FindMember("value");
                if (!key || !value || !key->value) Fail("a dictionary pair without its key");
                K k{};
                M m{};
                Decode(key->value, k, ctx);
                // A null value leaves `m` empty for pointers and boxed values. For other types it
                // is passed on, and `Decode` either keeps the default or fails, as the type
                // demands.
                if (value->value || !(IsSharedPtr<M>::value || std::is_same_v<M, Boxed>))
                    Decode(value->value, m, ctx);
                // A repeated key fails the whole dictionary instead of letting the first or last
                // entry win.
                if (!result.TryAdd(k, std::move(m))) Fail("a key that is in the dictionary twice");
            }
        }
        out = std::move(result);
    } else {
        static_assert(NamedRecord<T>, "a record needs SALTREIGN_RECORD to be read from binary");
        if (!v) return;
        // An exact match, with no search for derived classes: a record held by value has no room
        // for one.
        if (!ClassIs<T>(v))
            Fail("a " + KindName(v) + " where a " + FullName<T>() + " was expected");
        DecodeRecord(*v, out, ctx);
    }
}

// ---- Records read straight from the stream ----
// Reads the common shape of a stream (the one `ToNrbf` writes: every object referenced once,
// after its owner, each member of the declared type its field has) into a record without the
// graph in between. Anything else, any doubt and any failure declines, and the caller reads
// the stream through its graph instead, which gives the same record or the error: what this
// accepts, the graph reader accepts with the same result.

struct Declined {};

// Carries no reason, because the graph reader goes over the same bytes next and finds the error
// itself if there is one. `ByteCursor` also calls this where a read would pass the end.
[[noreturn]] inline void Decline() {
    throw Declined{};
}

// Holds the state of one pass over one stream: ids met, class metadata, libraries, targets waiting
// for their objects and work left for the end. `ReadValueInto` reads the root, then `ReadDeferred`
// fills in what the root referred to. After a decline the half-filled target has to be thrown
// away.
class StraightReader : public nrbf::ByteCursor<&Decline> {
public:
    enum Record : std::uint8_t {
        kClassWithId = 1,
        kSystemClassWithMembersAndTypes = 4,
        kClassWithMembersAndTypes = 5,
        kObjectString = 6,
        kBinaryArray = 7,
        kReference = 9,
        kNull = 10,
        kMessageEnd = 11,
        kLibrary = 12,
        kNullMultiple256 = 13,
        kNullMultiple = 14,
        kArraySinglePrimitive = 15,
        kArraySingleObject = 16,
        kArraySingleString = 17,
    };
    // The deepest nesting read here (well inside the graph reader's limit).
    static constexpr int kMaxDepth = 100;

    // `names` and `types` run in parallel, in stream order, and so does `fieldOf` once it is
    // filled. The entry is kept for the whole stream, since later records of the class name it by
    // id and carry no member list.
    struct Meta {
        std::string name;
        bool system = false;
        std::vector<std::string> names;
        std::vector<TypeSpec> types;
        // The record type whose fields `fieldOf` maps, and the field of each member (-1: none).
        const void* fieldsOf = nullptr;
        std::vector<int> fieldOf;
    };
    using DeferredRead = void (*)(StraightReader& reader, std::uint8_t record, void* target,
                                  std::int64_t extra, int depth);

    // The budget grows with the input: 1000 bytes give 1000 * 16 + 65536 = 81536 slots. Objects
    // and counts read from the stream are charged against it.
    explicit StraightReader(std::span<const std::uint8_t> data)
        : ByteCursor(data), budget_(static_cast<std::int64_t>(data.size()) * 16 + 65536) {}

    // ---- bytes ----
    std::int32_t PeekI32() const {
        Need(4);
        std::int32_t v;
        std::memcpy(&v, data_.data() + pos_, 4);
        return v;
    }
    // The length comes first in groups of 7 bits, lowest first, a set high bit meaning that more
    // follow: AC 02 gives 44 + (2 << 7) = 300. A sixth byte declines. The view points into the
    // input and must be copied to outlive it.
    std::string_view String() {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) Decline();
            const std::uint8_t b = U8();
            length |= static_cast<std::uint32_t>(b & 0x7f) << shift;
            if ((b & 0x80) == 0) break;
        }
        Need(length);
        const std::string_view s(reinterpret_cast<const char*>(data_.data() + pos_), length);
        if (!nrbf::IsUtf8(s)) Decline();
        pos_ += length;
        return s;
    }
    std::span<const std::uint8_t> Take(std::size_t n) {
        Need(n);
        auto s = data_.subspan(pos_, n);
        pos_ += n;
        return s;
    }

    void Spend(std::int64_t slots) {
        budget_ -= slots;
        if (budget_ < 0) Decline();
    }

    // The next record in a value position (libraries before it are read).
    std::uint8_t NextRecord() {
        for (;;) {
            const std::uint8_t type = U8();
            if (type != kLibrary) return type;
            ReadLibrary();
        }
    }
    // Only the id is kept, so that a class can be checked to name a library already read. Zero or
    // a repeated id declines.
    void ReadLibrary() {
        const std::int32_t id = I32();
        String();
        if (id == 0 || !libraries_.insert(id).second) Decline();
    }
    void CheckLibrary(std::int32_t id) const {
        if (!libraries_.count(id)) Decline();
    }

    // An object's id, met once.
    void Register(std::int32_t id) {
        // Works for objects in place and for deferred ones. Afterwards the id is used up: neither
        // a second object nor a later reference may name it.
        std::uint8_t& s = IdState(id);
        if (s == kDone) Decline();
        if (s == kPending) --outstanding_;
        s = kDone;
        Spend(1);
    }
    // A reference to an object read later, into `target`.
    void Defer(std::int32_t id, DeferredRead read, void* target, std::int64_t extra, int depth) {
        // The depth travels with the entry, because objects read from the queue no longer show
        // their nesting in the call stack.
        if (depth > kMaxDepth) Decline();
        std::uint8_t& s = IdState(id);
        // One reference per object. A second one, or one to an object already read, means sharing
        // or a cycle, which is left to the graph reader.
        if (s != kUnseen) Decline();
        s = kPending;
        ++outstanding_;
        // Indexed directly by id. `IdState` has already bounded the id by the input's size, so the
        // table stays in proportion.
        if (pending_.size() <= static_cast<std::size_t>(id))
            pending_.resize(static_cast<std::size_t>(id) + 1);
        pending_[static_cast<std::size_t>(id)] = {read, target, extra, depth};
    }

    // A class record's metadata (read here or met before); `record` is its record type.
    const Meta& ReadClassMeta(std::uint8_t record, std::int32_t& id) {
        id = I32();
        // Metadata is filed under the object id of the record that carried it. Later objects of
        // the class give just that id, so the full record must have come before.
        if (record == kClassWithId) {
            const std::int32_t metaId = I32();
            auto it = metas_.find(metaId);
            if (it == metas_.end()) Decline();
            return it->second;
        }
        if (record != kClassWithMembersAndTypes && record != kSystemClassWithMembersAndTypes)
            Decline();
        Meta meta;
        meta.system = record == kSystemClassWithMembersAndTypes;
        meta.name = std::string(String());
        const std::int32_t count = I32();
        // Each name takes at least its length byte, so a count above the bytes left is bound to
        // fail; testing it first avoids a large allocation.
        if (count < 0 || static_cast<std::size_t>(count) > Remaining()) Decline();
        for (std::int32_t k = 0; k < count; ++k) meta.names.emplace_back(String());
        // The format lists the kinds of all members first and their extra details afterwards,
        // hence two passes.
        std::vector<std::uint8_t> kinds(static_cast<std::size_t>(count));
        for (auto& kind : kinds) {
            kind = U8();
            if (kind > 7) Decline();
        }
        for (std::uint8_t kind : kinds) {
            TypeSpec spec;
            spec.binaryType = static_cast<BinaryType>(kind);
            switch (spec.binaryType) {
                case BinaryType::Primitive:
                case BinaryType::PrimitiveArray:
                    spec.primitive = static_cast<PrimitiveType>(U8());
                    // Size 0 marks Char and Decimal, whose length varies, and values that are no
                    // type; these decline.
                    if (nrbf::PrimitiveSize(spec.primitive) == 0) Decline();
                    break;
                case BinaryType::SystemClass:
                    spec.className = std::string(String());
                    break;
                case BinaryType::Class:
                    spec.className = std::string(String());
                    I32();
                    break;
                default:
                    break;
            }
            meta.types.push_back(std::move(spec));
        }
        if (!meta.system) CheckLibrary(I32());
        // The same question that `ReadKnownNrbf` asks through its options, so both routes go by
        // the same set of classes.
        if (!TypeRegistry::Instance().IsKnownClass(meta.name, meta.system)) Decline();
        // The returned reference stays good while nested records add metadata, because an
        // unordered_map does not move its elements when it grows.
        auto [it, inserted] = metas_.emplace(id, std::move(meta));
        if (!inserted) Decline();
        return it->second;
    }

    // Reads and drops a primitive of `type`.
    void SkipPrimitive(PrimitiveType type) {
        const std::size_t size = nrbf::PrimitiveSize(type);
        if (size == 0) Decline();
        Take(size);
    }

    // After the root: the objects deferred so far, to the end of the stream.
    void ReadDeferred() {
        // Objects are matched to their targets by id, not by position, so they may come in any
        // order. Reading one may defer more, which then have to follow before the end record.
        for (;;) {
            const std::uint8_t type = U8();
            if (type == kMessageEnd) {
                if (Remaining() != 0) Decline();  // the graph reader says what follows
                break;
            }
            if (type == kLibrary) {
                ReadLibrary();
                continue;
            }
            // Looked at but not consumed, as the deferred function reads the id again and
            // registers it. An object that nothing has referred to declines.
            const std::int32_t id = PeekI32();
            if (id <= 0 || static_cast<std::size_t>(id) >= pending_.size() ||
                IdState(id) != kPending)
                Decline();
            // Copied because the read may defer more objects and grow `pending_`, which would
            // leave a reference to the entry dangling.
            const Pending p = pending_[static_cast<std::size_t>(id)];
            p.read(*this, type, p.target, p.extra, p.depth);
        }
        if (outstanding_ != 0) Decline();
        // Backwards, since an inner dictionary is met after the outer one. It must be filled
        // before the outer one moves it out of its pairs.
        for (auto it = finishers_.rbegin(); it != finishers_.rend(); ++it) (*it)->Finish();
    }

    // Work done once every object is read (dictionaries are filled from their pairs then).
    struct Finisher {
        virtual ~Finisher() = default;
        virtual void Finish() = 0;
    };
    template <typename F>
    F& AddFinisher(std::unique_ptr<F> f) {
        // Stays valid after the move below: the owning pointer moves, the object does not.
        F& made = *f;
        finishers_.push_back(std::move(f));
        return made;
    }

private:
    // An id turns pending when a reference to it is met and done when its object is read; an
    // object in place goes straight from unseen to done.
    enum : std::uint8_t { kUnseen, kPending, kDone };
    // Ids index a vector, so one beyond the input's size plus 16 declines. The returned reference
    // holds only until the next call, which may grow the vector.
    std::uint8_t& IdState(std::int32_t id) {
        // Ids are small and dense in the streams read here.
        if (id <= 0 || static_cast<std::size_t>(id) > data_.size() + 16) Decline();
        if (ids_.size() <= static_cast<std::size_t>(id))
            ids_.resize(std::max<std::size_t>(static_cast<std::size_t>(id) + 1, ids_.size() * 2));
        return ids_[static_cast<std::size_t>(id)];
    }
    struct Pending {
        DeferredRead read = nullptr;
        void* target = nullptr;
        std::int64_t extra = 0;
        int depth = 0;
    };
    std::int64_t budget_;
    std::vector<std::uint8_t> ids_;
    std::vector<Pending> pending_;
    // The number of ids now pending, which lets the end of the stream be checked without a scan.
    std::int64_t outstanding_ = 0;
    std::unordered_map<std::int32_t, Meta> metas_;
    std::unordered_set<std::int32_t> libraries_;
    std::vector<std::unique_ptr<Finisher>> finishers_;
};

template <typename T>
void ReadValueInto(StraightReader& r, std::uint8_t record, T& out, int depth);

// Gives `ReadValueInto` the signature that `Defer` stores. The extra number is ignored here;
// `ReadListItems` is the one that needs it.
template <typename T>
void ReadDeferredInto(StraightReader& r, std::uint8_t record, void* target, std::int64_t,
                      int depth) {
    ReadValueInto(r, record, *static_cast<T*>(target), depth);
}

// A primitive declared as `type` into `out`, converted as the graph decoder converts it when
// the declared type is the field's own.
template <typename T>
void ReadPrimitiveInto(StraightReader& r, PrimitiveType type, T& out) {
    if constexpr (IsSharedPtr<T>::value) {
        using E = typename IsSharedPtr<T>::Element;
        // The pointer is never left empty here, since a declared primitive cannot be null.
        auto made = std::make_shared<E>();
        ReadPrimitiveInto(r, type, *made);
        out = std::move(made);
    } else if constexpr (std::is_enum_v<T>) {
        Decline();
    } else {
        // The graph decoder converts between integer widths, so a mismatch here is no error yet
        // and just declines.
        if (type != PrimitiveOf<T>()) Decline();
        if constexpr (Scalar<T>) {
            if (!ScalarTraits<T>::FromRaw(r.Fixed<std::int64_t>(), out)) Decline();
        } else if constexpr (std::is_same_v<T, float>) {
            // Goes through double as the graph does, which keeps a Single in `d`, so both routes
            // take the same conversions.
            const double d = r.Fixed<float>();
            out = static_cast<float>(d);
        } else if constexpr (std::is_same_v<T, bool>) {
            out = r.U8() != 0;
        } else {
            out = r.Fixed<T>();
        }
    }
}

// A member's or element's value: null, a reference (read later) or an object in place.
template <typename T>
void ReadSlotInto(StraightReader& r, T& out, int depth) {
    const std::uint8_t record = r.NextRecord();
    if (record == StraightReader::kNull) {
        // Follows the null rules of `Decode`: pointers and boxed fields take it, numbers and enums
        // refuse it, and the rest keep their default.
        if constexpr (IsSharedPtr<T>::value || std::is_same_v<T, Boxed>) {
            out = nullptr;
        } else if constexpr (Scalar<T> || kIsPrimitive<T> || std::is_enum_v<T>) {
            Decline();
        }
        return;
    }
    // A boxed field needs graph nodes as its value, and this route builds none.
    if constexpr (std::is_same_v<T, Boxed>) {
        Decline();
    } else {
        if (record == StraightReader::kReference) {
            // `&out` is kept until the object turns up, so the field or element must not move
            // before then.
            r.Defer(r.I32(), &ReadDeferredInto<T>, &out, 0, depth + 1);
            return;
        }
        ReadValueInto(r, record, out, depth + 1);
    }
}

// The members of a class record into a record's fields.
template <typename T>
struct FieldIndexVisitor {
    std::string_view name;
    int index = 0;
    int found = -1;
    template <typename F>
    void operator()(std::string_view field, F&) {
        if (found < 0 && field == name) found = index;
        ++index;
    }
};
// Finds a field by its position in the order of `VisitFields`, counted as `FieldIndexVisitor`
// counts it. Names are thus compared once per class and not for each object.
struct ReadFieldVisitor {
    StraightReader& r;
    const TypeSpec& type;
    int wanted;
    int depth;
    int index = 0;
    template <typename F>
    void operator()(std::string_view, F& field) {
        if (index++ != wanted) return;
        if constexpr (IsPrimitiveSlot<F>()) {
            // The declared kind decides how the bytes are laid out, so field and member must agree
            // on it; reading on after a mismatch would lose the place in the stream.
            if (type.binaryType != BinaryType::Primitive) Decline();
            ReadPrimitiveInto(r, type.primitive, field);
        } else {
            if (type.binaryType == BinaryType::Primitive) Decline();
            ReadSlotInto(r, field, depth);
        }
    }
};

template <typename T>
void ReadRecordMembers(StraightReader& r, StraightReader::Meta& meta, T& record, int depth) {
    // Worked out for the first record with this metadata and then reused. For stream members b, x,
    // a and fields a, b the mapping is {1, -1, 0}.
    if (meta.fieldsOf != &LayoutKey<T, 0>::key) {
        meta.fieldsOf = &LayoutKey<T, 0>::key;
        meta.fieldOf.clear();
        for (const std::string& name : meta.names) {
            FieldIndexVisitor<T> find{name};
            VisitFields(record, find);
            // A field named twice would be read twice: left to the graph reader.
            for (int used : meta.fieldOf)
                if (find.found >= 0 && used == find.found) Decline();
            meta.fieldOf.push_back(find.found);
        }
    }
    for (std::size_t k = 0; k < meta.names.size(); ++k) {
        const TypeSpec& type = meta.types[k];
        // A primitive can be stepped over by its size alone. Other kinds may refer to objects that
        // would still have to be read, so they decline.
        if (meta.fieldOf[k] < 0) {
            // A member the record does not have: its value is dropped.
            if (type.binaryType != BinaryType::Primitive) Decline();
            r.SkipPrimitive(type.primitive);
            continue;
        }
        ReadFieldVisitor visitor{r, type, meta.fieldOf[k], depth};
        VisitFields(record, visitor);
    }
}

inline bool StartsWith(std::string_view s, std::string_view prefix);

// A list's items array (deferred: `extra` is the list's size).
template <typename T>
void ReadListItems(StraightReader& r, std::uint8_t record, void* target, std::int64_t size,
                   int depth) {
    using E = typename IsVector<T>::Element;
    T& out = *static_cast<T*>(target);
    out.clear();
    if constexpr (IsPrimitiveSlot<E>() && !IsSharedPtr<E>::value) {
        if (record != StraightReader::kArraySinglePrimitive) Decline();
        r.Register(r.I32());
        const std::int32_t length = r.I32();
        const auto type = static_cast<PrimitiveType>(r.U8());
        // `size` is the list's own `_size`, which the caller has checked not to be negative. An
        // array with spare capacity is longer and goes to the graph reader.
        if (length != size || type != PrimitiveOf<E>()) Decline();
        r.Spend(2 * std::int64_t{length});
        // The bytes of all elements are asked for before `reserve`, so a false length declines
        // without a large allocation.
        r.Need(static_cast<std::size_t>(length) * nrbf::PrimitiveSize(type));
        out.reserve(static_cast<std::size_t>(length));
        for (std::int32_t k = 0; k < length; ++k) {
            E e{};
            ReadPrimitiveInto(r, type, e);
            out.push_back(e);
        }
    } else if constexpr (IsPrimitiveSlot<E>()) {
        Decline();
    } else {
        std::int32_t length = 0;
        if (record == StraightReader::kBinaryArray) {
            r.Register(r.I32());
            const std::uint8_t shape = r.U8();
            const std::int32_t rank = r.I32();
            length = r.I32();
            const std::uint8_t kind = r.U8();
            // Only a plain one-dimensional array whose elements are declared by class name is
            // taken. The name itself is read past, as the elements bring their own records.
            if (shape != 0 || rank != 1 ||
                (kind != static_cast<std::uint8_t>(BinaryType::Class) &&
                 kind != static_cast<std::uint8_t>(BinaryType::SystemClass)))
                Decline();
            r.String();
            if (kind == static_cast<std::uint8_t>(BinaryType::Class)) r.I32();
        } else if (record == StraightReader::kArraySingleString ||
                   record == StraightReader::kArraySingleObject) {
            r.Register(r.I32());
            length = r.I32();
        } else {
            Decline();
        }
        if (length != size || static_cast<std::size_t>(length) > r.Remaining()) Decline();
        r.Spend(2 * std::int64_t{length});
        // Sized once and not again during the read, because deferred elements are remembered by
        // address.
        out.resize(static_cast<std::size_t>(length));
        for (std::int32_t k = 0; k < length; ++k) {
            const std::uint8_t next = r.NextRecord();
            if (next == StraightReader::kNull) {
                // Pointers and strings keep the empty value that `resize` gave them; other element
                // types do not accept null.
                if constexpr (!(IsSharedPtr<E>::value || std::is_same_v<E, std::string>)) Decline();
                continue;
            }
            if (next == StraightReader::kNullMultiple256 || next == StraightReader::kNullMultiple) {
                if constexpr (!IsSharedPtr<E>::value) Decline();
                const std::int64_t run =
                    next == StraightReader::kNullMultiple256 ? r.U8() : r.I32();
                // A run must fit in what is left of the array. `k` moves to its last element and
                // the loop steps past it: at k = 2 a run of 3 gives k = 4, and reading goes on at
                // 5.
                if (run <= 0 || run > length - k) Decline();
                k += static_cast<std::int32_t>(run) - 1;
                continue;
            }
            if constexpr (std::is_same_v<E, Boxed>) {
                Decline();
            } else {
                if (next == StraightReader::kReference)
                    r.Defer(r.I32(), &ReadDeferredInto<E>, &out[static_cast<std::size_t>(k)], 0,
                            depth + 1);
                else
                    ReadValueInto(r, next, out[static_cast<std::size_t>(k)], depth + 1);
            }
        }
    }
}

// A dictionary's pairs, kept until every object is read, then added in order.
template <typename T>
struct DictionaryFill : StraightReader::Finisher {
    using K = typename IsDictionary<T>::Key;
    using M = typename IsDictionary<T>::Mapped;
    T* target = nullptr;
    // Deferred values are written in here by address, so `ReadPairs` sizes it once and it stays as
    // it is until `Finish`.
    std::vector<std::pair<K, M>> pairs;
    void Finish() override {
        // Adding entries sooner would move values that are still half read and leave pending
        // pointers aimed at `pairs`. A repeated key declines while `ReadStraight` can still catch
        // it, and the graph reader then reports it.
        T result;
        for (auto& [k, m] : pairs)
            if (!result.TryAdd(k, std::move(m))) Decline();
        *target = std::move(result);
    }
};

template <typename T>
void ReadPairs(StraightReader& r, std::uint8_t record, void* target, std::int64_t, int depth) {
    using K = typename IsDictionary<T>::Key;
    // The deferred target is the finisher, not the dictionary itself, which gets its entries only
    // at the end.
    auto& fill = *static_cast<DictionaryFill<T>*>(target);
    if (record != StraightReader::kBinaryArray) Decline();
    r.Register(r.I32());
    const std::uint8_t shape = r.U8();
    const std::int32_t rank = r.I32();
    const std::int32_t length = r.I32();
    const std::uint8_t kind = r.U8();
    if (shape != 0 || rank != 1 || kind != static_cast<std::uint8_t>(BinaryType::SystemClass))
        Decline();
    r.String();
    if (length < 0 || static_cast<std::size_t>(length) > r.Remaining()) Decline();
    r.Spend(2 * std::int64_t{length});
    fill.pairs.resize(static_cast<std::size_t>(length));
    for (auto& [key, mapped] : fill.pairs) {
        std::int32_t id = 0;
        const StraightReader::Meta& meta = r.ReadClassMeta(r.NextRecord(), id);
        r.Register(id);
        r.Spend(2 * static_cast<std::int64_t>(meta.names.size()));
        if (!meta.system || !StartsWith(meta.name, "System.Collections.Generic.KeyValuePair`2["))
            Decline();
        // Names and order are fixed, so that below k = 0 is the key and k = 1 the value.
        if (meta.names.size() != 2 || meta.names[0] != "key" || meta.names[1] != "value") Decline();
        for (int k = 0; k < 2; ++k) {
            const TypeSpec& type = meta.types[static_cast<std::size_t>(k)];
            auto readOne = [&](auto& into) {
                using F = std::remove_reference_t<decltype(into)>;
                if constexpr (IsPrimitiveSlot<F>()) {
                    if (type.binaryType != BinaryType::Primitive) Decline();
                    ReadPrimitiveInto(r, type.primitive, into);
                } else {
                    if (type.binaryType == BinaryType::Primitive) Decline();
                    ReadSlotInto(r, into, depth + 1);
                }
            };
            if (k == 0) {
                if constexpr (IsPrimitiveSlot<K>()) {
                    readOne(key);
                } else if constexpr (std::is_same_v<K, std::string> || NamedEnum<K>) {
                    // Keys stand in place; a null or referenced key is left to the graph reader.
                    if (type.binaryType == BinaryType::Primitive) Decline();
                    const std::uint8_t next = r.NextRecord();
                    if (next == StraightReader::kNull || next == StraightReader::kReference)
                        Decline();
                    // The same depth that `readOne` reaches through `ReadSlotInto`, which adds one
                    // level itself.
                    ReadValueInto(r, next, key, depth + 2);
                } else {
                    Decline();
                }
            } else {
                readOne(mapped);
            }
        }
    }
}

// A dictionary's comparer: a class without members, read and dropped.
inline void ReadComparer(StraightReader& r, std::uint8_t record, void*, std::int64_t, int) {
    // Read in full although nothing is kept of the object: its id has to be settled, and its
    // metadata may serve a later comparer.
    std::int32_t id = 0;
    const StraightReader::Meta& meta = r.ReadClassMeta(record, id);
    r.Register(id);
    if (!meta.names.empty()) Decline();
}

// Reads the object whose record type byte has just been taken. What it refers to is only queued,
// so `out` is complete no earlier than the end of `ReadDeferred`.
template <typename T>
void ReadValueInto(StraightReader& r, std::uint8_t record, T& out, int depth) {
    if (depth > StraightReader::kMaxDepth) Decline();
    if constexpr (IsSharedPtr<T>::value) {
        using E = typename IsSharedPtr<T>::Element;
        if constexpr (std::is_polymorphic_v<E>) {
            // Only a class of the declared type itself; a derived one is left to the graph.
            if (record != StraightReader::kClassWithId &&
                record != StraightReader::kClassWithMembersAndTypes)
                Decline();
        }
        auto made = std::make_shared<E>();
        // Addresses noted while the object is filled stay right, as moving the pointer afterwards
        // does not move what it points at.
        ReadValueInto(r, record, *made, depth);
        out = std::move(made);
    } else if constexpr (std::is_same_v<T, Boxed> || Scalar<T> || kIsPrimitive<T>) {
        Decline();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (record != StraightReader::kObjectString) Decline();
        r.Register(r.I32());
        out = std::string(r.String());
    } else if constexpr (kIsBytes<T>) {
        if (record != StraightReader::kArraySinglePrimitive) Decline();
        r.Register(r.I32());
        const std::int32_t length = r.I32();
        if (length < 0 || static_cast<PrimitiveType>(r.U8()) != PrimitiveType::Byte) Decline();
        auto bytes = r.Take(static_cast<std::size_t>(length));
        out.assign(bytes.begin(), bytes.end());
    } else {
        std::int32_t id = 0;
        // The const_cast lets `ReadRecordMembers` store the field mapping in the metadata, which
        // the reader owns as a non-const object.
        StraightReader::Meta& meta = const_cast<StraightReader::Meta&>(r.ReadClassMeta(record, id));
        r.Register(id);
        r.Spend(2 * static_cast<std::int64_t>(meta.names.size()));
        if constexpr (NamedEnum<T>) {
            if (meta.names.size() != 1 || meta.names[0] != "value__" ||
                meta.types[0].binaryType != BinaryType::Primitive ||
                meta.types[0].primitive != PrimitiveType::Int32)
                Decline();
            using U = std::underlying_type_t<T>;
            // The number arrives as four bytes and is then checked against the underlying type:
            // 300 declines for an enum over uint8_t.
            const std::int64_t i = r.I32();
            if (i < static_cast<std::int64_t>(std::numeric_limits<U>::min()) ||
                i > static_cast<std::int64_t>(std::numeric_limits<U>::max()))
                Decline();
            out = static_cast<T>(static_cast<U>(i));
        } else if constexpr (IsVector<T>::value) {
            if (!meta.system || !StartsWith(meta.name, "System.Collections.Generic.List`1["))
                Decline();
            // The items reference is only noted in the loop and deferred after it, since `_size`
            // may come later and has to travel along.
            std::int32_t itemsRef = 0;
            bool itemsNull = false;
            bool sized = false;
            std::int32_t size = 0;
            for (std::size_t k = 0; k < meta.names.size(); ++k) {
                const TypeSpec& type = meta.types[k];
                if (meta.names[k] == "_items") {
                    if (itemsRef != 0 || itemsNull || type.binaryType == BinaryType::Primitive)
                        Decline();
                    const std::uint8_t next = r.NextRecord();
                    if (next == StraightReader::kNull)
                        itemsNull = true;
                    else if (next == StraightReader::kReference)
                        itemsRef = r.I32();
                    else
                        Decline();
                } else if (meta.names[k] == "_size") {
                    if (sized || type.binaryType != BinaryType::Primitive ||
                        type.primitive != PrimitiveType::Int32)
                        Decline();
                    size = r.I32();
                    sized = true;
                } else {
                    if (type.binaryType != BinaryType::Primitive) Decline();
                    r.SkipPrimitive(type.primitive);
                }
            }
            // A size and an items member are both required. The flags tell a null items member,
            // which means an empty list, from a missing one, which declines.
            if (!sized || (!itemsNull && itemsRef == 0) || size < 0) Decline();
            if (itemsNull)
                out.clear();
            else
                r.Defer(itemsRef, &ReadListItems<T>, &out, size, depth + 1);
        } else if constexpr (IsDictionary<T>::value) {
            if (!StartsWith(meta.name, "System.Collections.Generic.Dictionary`2[")) Decline();
            std::int32_t pairsRef = 0;
            bool pairsMet = false;
            for (std::size_t k = 0; k < meta.names.size(); ++k) {
                const TypeSpec& type = meta.types[k];
                // The version and hash size pass by here unread; the number of entries comes from
                // the pairs array.
                if (type.binaryType == BinaryType::Primitive) {
                    r.SkipPrimitive(type.primitive);
                    continue;
                }
                const std::uint8_t next = r.NextRecord();
                if (meta.names[k] == "KeyValuePairs") {
                    if (pairsMet) Decline();
                    pairsMet = true;
                    if (next == StraightReader::kReference)
                        pairsRef = r.I32();
                    else if (next != StraightReader::kNull)
                        Decline();
                } else if (meta.names[k] == "Comparer" && next == StraightReader::kReference) {
                    r.Defer(r.I32(), &ReadComparer, nullptr, 0, depth + 1);
                } else if (next != StraightReader::kNull) {
                    Decline();
                }
            }
            if (pairsRef == 0) {
                out = T{};
            } else {
                // The reader owns the finisher, so it outlives the deferred read that fills it.
                auto fill = std::make_unique<DictionaryFill<T>>();
                fill->target = &out;
                r.Defer(pairsRef, &ReadPairs<T>, &r.AddFinisher(std::move(fill)), 0, depth + 1);
            }
        } else {
            static_assert(NamedRecord<T>, "a record needs SALTREIGN_RECORD to be read from binary");
            if (meta.system || meta.name != FullName<T>()) Decline();
            ReadRecordMembers(r, meta, out, depth);
        }
    }
}

// The record of a whole stream, or none where it declines.
template <typename T>
std::shared_ptr<T> ReadStraight(std::span<const std::uint8_t> data) {
    // None means "ask the graph reader", not "bad data". A decline from any depth unwinds to here
    // and drops the half-filled record together with the reader that points into it.
    try {
        StraightReader r(data);
        if (r.U8() != 0) return nullptr;
        const std::int32_t root = r.I32();
        r.I32();
        // Version 1.0 is expected. A root id of 0 or less is left to the graph reader.
        if (r.I32() != 1 || r.I32() != 0 || root <= 0) return nullptr;
        const std::uint8_t record = r.NextRecord();
        // The first object has to be the root. Its id is only peeked, as `ReadValueInto` still has
        // to read it.
        if (r.PeekI32() != root) return nullptr;
        auto out = std::make_shared<T>();
        ReadValueInto(r, record, *out, 0);
        r.ReadDeferred();
        return out;
    } catch (const Declined&) {
        return nullptr;
    }
}

}  // namespace nrbf_detail

// Reads a stream whose classes must all be known to the registry.
nrbf::ReadResult ReadKnownNrbf(std::span<const std::uint8_t> data);

// The object graph of a value (for `Boxed` fields and the untyped byte form).
template <typename T>
Boxed Box(const T& value) {
    return nrbf_detail::Encode(value);
}

// Decodes a graph into a T: none when it holds something else or fails to convert. A member
// that fails to convert keeps its default (logged); `failedMembers`, when given, counts them.
template <typename T>
std::shared_ptr<T> Unbox(const Boxed& value, std::string* error = nullptr,
                         int* failedMembers = nullptr) {
    // Set before any return, so the caller does not see an old count; it stays 0 when the whole
    // value fails.
    if (failedMembers) *failedMembers = 0;
    // An empty box gives none without touching `error`.
    if (!value) return nullptr;
    try {
        NrbfDecodeContext ctx;
        auto out = std::make_shared<T>();
        if constexpr (NamedRecord<T>) {
            if (!nrbf_detail::ClassIs<T>(value))
                throw NrbfDecodeError("the data holds a " + nrbf_detail::KindName(value) +
                                      ", not a " + nrbf_detail::FullName<T>());
        }
        nrbf_detail::Decode(value, *out, ctx);
        if (failedMembers) *failedMembers = ctx.failedMembers;
        return out;
    } catch (const NrbfDecodeError& e) {
        if (error) *error = e.what();
        return nullptr;
    }
}

// The binary object data of a value. Throws std::runtime_error when it cannot be written.
template <typename T>
std::vector<std::uint8_t> ToNrbf(const T& value) {
    if constexpr (IsSharedPtr<T>::value) {
        using E = typename IsSharedPtr<T>::Element;
        if (!value) return nrbf::WriteNrbf(nullptr);
        if constexpr (std::is_polymorphic_v<E>) {
            // A derived object goes through the graph, where the registry supplies the encoder for
            // its real class; the writer below goes by the static type.
            if (typeid(*value) != typeid(E)) return nrbf::WriteNrbf(nrbf_detail::Encode(value));
        }
        return ToNrbf(*value);
    } else if constexpr (std::is_same_v<T, Boxed>) {
        return nrbf::WriteNrbf(value);
    } else if constexpr (nrbf_detail::IsPrimitiveSlot<T>()) {
        // A root has to be an object with an id, and an inline primitive has none.
        throw std::runtime_error("a primitive cannot be the root of a stream");
    } else {
        nrbf::StreamWriter writer(true);
        // The root is queued like any other object. `value` has to live until `Finish`, which
        // writes it and whatever it defers in turn.
        writer.Defer(&nrbf_detail::DeferredObject<T>, &value);
        return writer.Finish();
    }
}

// Reads binary object data as a T; none (and the reason in `error`) on any failure.
template <typename T>
std::shared_ptr<T> FromNrbf(std::span<const std::uint8_t> data, std::string* error = nullptr) {
    if constexpr (NamedRecord<T> || IsVector<T>::value || IsDictionary<T>::value) {
        // A decline leaves `error` untouched and moves on, so damaged data gets its error text
        // from the graph reader.
        if (auto straight = nrbf_detail::ReadStraight<T>(data)) return straight;
    }
    nrbf::ReadResult read = ReadKnownNrbf(data);
    if (!read.Ok()) {
        if (error) *error = read.error;
        return nullptr;
    }
    // Members that fail to convert are logged and do not make this fail. A null root gives none
    // with `error` unchanged.
    return Unbox<T>(read.root, error);
}

// A deep copy through the binary object form (what the original's clone does).
template <typename T>
std::shared_ptr<T> DeepClone(const T& value) {
    // Two pointers to one object come back as two objects, since each is written on its own.
    auto bytes = ToNrbf(value);
    // Default options accept every class name, so unlike in `FromNrbf` the registry is not asked
    // while the stream is read.
    return Unbox<T>(nrbf::ReadNrbf(bytes).root);
}

}  // namespace engine::serial
