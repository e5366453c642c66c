#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The binary object format of the original platform ([MS-NRBF]) as a graph of values.
// `ReadNrbf` turns a stream into a graph, `WriteNrbf` turns a graph into a stream. Mapping
// graphs to C++ records lives in NrbfCodec.h.
namespace engine::serial::nrbf {

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// The declared type of a class member or of array elements.
struct TypeSpec {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;  // Primitive and PrimitiveArray
    std::string className;                          // SystemClass and Class
    std::string libraryName;                        // Class

    static TypeSpec Of(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }
    static TypeSpec String() { return {BinaryType::String, PrimitiveType::Null, {}, {}}; }
    static TypeSpec Object() { return {}; }
    static TypeSpec SystemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::Null, std::move(name), {}};
    }
    static TypeSpec Class(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::Null, std::move(name), std::move(library)};
    }
    static TypeSpec PrimitiveArray(PrimitiveType p) {
        return {BinaryType::PrimitiveArray, p, {}, {}};
    }
    static TypeSpec StringArray() { return {BinaryType::StringArray, PrimitiveType::Null, {}, {}}; }
    static TypeSpec ObjectArray() { return {BinaryType::ObjectArray, PrimitiveType::Null, {}, {}}; }
};

struct Value;
using ValuePtr = std::shared_ptr<Value>;

struct Member {
    std::string name;
    TypeSpec type;
    ValuePtr value;  // null for a null member
};

// One node of the graph. A null reference is an empty ValuePtr. Objects met twice in a stream
// (member references) are one shared node.
struct Value {
    enum class Kind : std::uint8_t { Primitive, String, Class, Array };
    Kind kind = Kind::Primitive;

    // Primitive: integers and Boolean in `i` (UInt64 in `u`), Single and Double in `d`,
    // DateTime as the raw 64-bit "dateData" (ticks | kind << 62) and TimeSpan as ticks in `i`,
    // Char and Decimal as text.
    PrimitiveType primitive = PrimitiveType::Null;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    double d = 0.0;
    std::string text;  // also the String kind

    // Class.
    std::string className;
    std::string libraryName;  // empty for system classes
    bool systemClass = false;
    std::vector<Member> members;

    // Array (single-dimensional as written here; jagged and rectangular arrays are read as
    // their flat element list). Byte arrays keep their bytes in `bytes`.
    TypeSpec elementType;
    std::vector<std::int32_t> lengths;
    std::vector<ValuePtr> elements;
    std::vector<std::uint8_t> bytes;

    const Member* FindMember(std::string_view name) const;

    static ValuePtr MakeInt32(std::int32_t v);
    static ValuePtr MakeInt64(std::int64_t v);
    static ValuePtr MakeDouble(double v);
    static ValuePtr MakeSingle(float v);
    static ValuePtr MakeBoolean(bool v);
    static ValuePtr MakePrimitive(PrimitiveType type, std::int64_t v);
    static ValuePtr MakeString(std::string v);
    static ValuePtr MakeClass(std::string name, std::string library, bool system);
    static ValuePtr MakeArray(TypeSpec elementType);
};

struct ReadOptions {
    // The closed set of classes a stream may hold; null accepts every class.
    std::function<bool(std::string_view className, bool systemClass)> isKnownClass;
    // Nesting limit of the object graph.
    int maxDepth = 200;
};

struct ReadResult {
    ValuePtr root;      // null on failure or for a stream whose root is null
    std::string error;  // empty on success
    bool Ok() const { return error.empty(); }
};

// Reads one stream (header .. message end), which must fill `data` to its end. Every length and
// index is checked against the bytes that remain; references must point at objects of the stream
// and may not form cycles.
ReadResult ReadNrbf(std::span<const std::uint8_t> data, const ReadOptions& options = {});

// Writes the graph rooted at `root` as one stream; classes are written with their member
// types, libraries by the names the class values carry. Throws std::runtime_error for a graph
// that cannot be written (a primitive member holding a class, a cycle).
std::vector<std::uint8_t> WriteNrbf(const ValuePtr& root);

// Bytes read in order from a stream; `Short` is called (and throws) where a read would pass
// its end.
template <void (*Short)()>
class ByteCursor {
public:
    explicit ByteCursor(std::span<const std::uint8_t> data) : data_(data) {}
    std::size_t Remaining() const { return data_.size() - pos_; }
    void Need(std::size_t n) const {
        if (n > Remaining()) Short();
    }
    std::uint8_t U8() {
        Need(1);
        return data_[pos_++];
    }
    template <typename T>
    T Fixed() {
        Need(sizeof(T));
        T v;
        std::memcpy(&v, data_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return v;
    }
    std::int32_t I32() { return Fixed<std::int32_t>(); }

protected:
    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
};

// Writes one stream, from a graph or straight from values (the record codec of NrbfCodec.h
// writes records through it without building their graph). Both follow one set of rules, so
// the bytes are the same either way: ids are handed out in the order records are written;
// objects are written after their owner, in the order they are first met; value types (pairs,
// enums) stand inline where they are met; classes with the same name and member layout share
// one metadata record; libraries are written before the first record that names them.
class StreamWriter {
public:
    // Writes an object that was deferred with `Defer`, under its id.
    using DeferredWrite = void (*)(StreamWriter& writer, const void* object, std::int32_t id);

    // The stream header; `hasRoot` says whether a root object follows (it is the first object
    // deferred or given to `QueueGraph`).
    explicit StreamWriter(bool hasRoot);
    // Writes every deferred object, then the end of the stream.
    std::vector<std::uint8_t> Finish();

    // ---- graph values ----
    // Queues a graph node as an object (the root of a graph stream).
    void QueueGraph(const Value* v);
    // A value in a member or element position that is not an inline primitive.
    void WriteSlot(const ValuePtr& v);
    // Keeps a node made while writing alive until the stream is done (its address stays its
    // identity).
    void KeepAlive(ValuePtr v);

    // ---- values written straight ----
    // A new object id.
    std::int32_t NewId() { return nextId_++; }
    // Hands out the next id to an object written later by `write`.
    std::int32_t Defer(DeferredWrite write, const void* object);
    void Reference(std::int32_t id);
    void NullSlot();
    // A string object in a slot, under a new id; `StringObject` under a given one.
    void StringSlot(std::string_view text);
    void StringObject(std::int32_t id, std::string_view text);
    // A primitive of the declared type `type` inline: integers and Boolean from `i` (UInt64
    // from `u`), Single and Double from `d`.
    void Primitive(PrimitiveType type, std::int64_t i, std::uint64_t u, double d);
    // A class record's header for `layout` (its name, library and members' names and declared
    // types; member values are not read): its member values follow, in layout order. The
    // layout must live until `Finish`.
    void ClassHeader(const Value& layout, std::int32_t id);
    // An array record's header; `length` elements follow (for byte arrays, `Bytes`).
    void ArrayHeader(std::int32_t id, const TypeSpec& elementType, std::size_t length);
    void Bytes(std::span<const std::uint8_t> bytes);
    void NullRun(std::int64_t n);

    // A value type is written inline: an enum (one member "value__") or a key/value pair.
    static bool IsValueType(const Value& v);
    // Layouts made by the record codec, kept until the stream is done: one per key, or (a null
    // key) one per call.
    const Value* FindLayout(const void* key) const;
    const Value& AddLayout(const void* key, Value layout);

private:
    void U8(std::uint8_t b) { out_.push_back(b); }
    template <typename T>
    void Fixed(T v);
    void I32(std::int32_t v) { Fixed(v); }
    void String(std::string_view text);
    std::int32_t IdFor(const Value* v);
    std::int32_t LibraryFor(const std::string& name);
    void WritePrimitive(PrimitiveType t, const Value& v);
    void WriteTypeInfo(const TypeSpec& t);
    void WriteObject(const Value& v, std::int32_t id);
    // `layout`: `v` is a codec layout, whose metadata record is remembered by its address.
    void WriteClassHeader(const Value& v, std::int32_t id, bool layout);
    void WriteArray(std::int32_t id, const Value& v);
    static bool SameLayout(const Value& a, const Value& b);

    struct Queued {
        const Value* node;  // a graph node, or null for a deferred write
        DeferredWrite write;
        const void* object;
        std::int32_t id;
    };
    struct MetaEntry {
        const Value* layout;
        std::int32_t id;
    };
    std::vector<std::uint8_t> out_;
    std::int32_t nextId_ = 1;
    std::unordered_map<const Value*, std::int32_t> ids_;
    std::vector<Queued> queue_;
    std::unordered_map<std::string, std::int32_t> libraries_;
    // Metadata records written, by class name (the names live in the graph being written or
    // in the layouts): the first class of each member layout and its id.
    std::unordered_map<std::string_view, std::vector<MetaEntry>> metas_;
    // The metadata record each codec layout was written with.
    std::unordered_map<const Value*, std::int32_t> metaOfLayout_;
    std::vector<ValuePtr> keepAlive_;
    std::unordered_map<const void*, const Value*> layouts_;
    std::vector<std::unique_ptr<Value>> ownedLayouts_;
};

// A readable outline of a graph, one line per value (for logs and tests).
std::string Describe(const ValuePtr& root);

// The assembly-qualified name of a system type as the platform writes it inside generic
// class names, e.g. "System.String, mscorlib, Version=4.0.0.0, Culture=neutral, ...".
std::string SystemQualifiedName(std::string_view fullName);
// The name of a primitive type as the platform spells it ("System.Int32").
std::string_view PrimitiveTypeName(PrimitiveType type);
// The size of a primitive in a stream; 0 for the variable ones (Char, Decimal) and non-types.
std::size_t PrimitiveSize(PrimitiveType type);
// Whether text is UTF-8 (the only text a stream may hold).
bool IsUtf8(std::string_view text);

}  // namespace engine::serial::nrbf
