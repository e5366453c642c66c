/*
 * Reads a binary object stream into a graph of Value nodes and writes such a graph back. Reader
 * goes through the records once, files objects under their ids and notes references as fixups;
 * after the last record it fills these in, asks about the classes and refuses cycles and deep
 * nesting. StreamWriter works from a queue: writing an object hands out ids to those it refers to
 * and appends them, until Finish has emptied the queue. Reader and writer must agree on the field
 * order in each record. Bad input comes back as an error text in ReadResult, while the writer
 * throws.
 */
#include "engine/serial/Nrbf.h"

#include "engine/core/Utf8.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace engine::serial::nrbf {

namespace {

// The byte that opens a record. The numbers belong to the stream format and cannot be reassigned.
// Reader casts whatever byte it meets to this type, so a value outside the list is possible and a
// switch needs its default.
enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

}  // namespace

// Bytes that one value takes in the stream, used to test an array's length against what is left.
// The result is 0 for types without a fixed size, such as Decimal and Char, so callers must not
// divide by it unchecked.
std::size_t PrimitiveSize(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        default:
            return 0;
    }
}

bool IsUtf8(std::string_view text) {
    return engine::utf8::IsValid(text);
}

namespace {

// Tested on the raw byte before it is cast to PrimitiveType, so that an undefined number never
// becomes a type.
bool IsValuePrimitive(std::uint8_t t) {
    return t >= 1 && t <= 16 && t != 4;
}

// The layout of a class, taken from the first record that spells it out and kept in metas_ under
// that object's id. Later objects of the class name that id and leave out names and types.
// `memberTypes` runs parallel to `memberNames` when `hasTypes` is set.
struct ClassMeta {
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<TypeSpec> memberTypes;  // empty when the class was written without types
    bool hasTypes = false;
    bool system = false;
    // Stays 0 for system classes, whose records carry no library id.
    std::int32_t libraryId = 0;
};

// A type of its own, so that Run catches faults of the stream and lets others, such as a failed
// allocation, pass to its caller.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void StreamEndsEarly() {
    throw ReadError("the stream ends early");
}

// What one record in a value position stands for.
struct Slot {
    // At most one of the three fields is set. A Slot with none of them set stands for a single
    // null.
    ValuePtr value;
    std::int32_t reference = 0;  // a member reference still to resolve
    std::int64_t nulls = 0;      // a run of nulls (only inside arrays)
};

// Good for one Run. The data and the options are not copied and must outlive it. Raw pointers to
// Values in the fixup and library lists hold because objects_ owns those Values until the end.
class Reader : ByteCursor<&StreamEndsEarly> {
public:
    Reader(std::span<const std::uint8_t> data, const ReadOptions& options)
        : ByteCursor(data), options_(options) {
        // Every slot the graph holds costs memory; the stream cannot ask for more than a
        // generous multiple of its own size.
        budget_ = static_cast<std::int64_t>(data.size()) * 16 + 65536;
    }

    // After a success objects_ is already empty and nothing is cut; after a failure this takes the
    // half-built graph apart.
    ~Reader() { BreakAll(); }

    // Reads the header, then records up to the end mark, then runs the checks that need the
    // complete graph. A ReadError from any of these steps ends up as the text in `result.error`,
    // with no root.
    ReadResult Run() {
        ReadResult result;
        try {
            ReadHeader();
            for (;;) {
                auto type = static_cast<RecordType>(U8());
                if (type == RecordType::MessageEnd) {
                    // Bytes past the end are no part of any stream written: the file was
                    // damaged (or stitched together), and the record before them is not
                    // trusted either.
                    if (Remaining() != 0)
                        throw ReadError(std::to_string(Remaining()) +
                                        " byte(s) follow the stream's end");
                    break;
                }
                if (type == RecordType::BinaryLibrary) {
                    ReadLibrary();
                    continue;
                }
                // The returned value can be dropped, since objects were filed in objects_ under
                // their ids. The call is needed for that effect and to check that the record may
                // stand at the top level.
                Slot slot = ReadRecordOfType(type, 0, true);
                // Every object record registers its id; what remains are primitives.
                if (slot.reference != 0 || slot.nulls != 0 ||
                    (slot.value && slot.value->kind == Value::Kind::Primitive))
                    throw ReadError("a top-level record that is not an object");
            }
            // Resolve has to come first: a cycle can close only through a reference, and
            // references are still empty slots until then.
            Resolve();
            CheckClasses();
            CheckAcyclic();
            // Ids of 0 are refused by Register, so a stream whose header names root 0, as
            // WriteNrbf writes for a null root, ends in this error.
            auto it = objects_.find(rootId_);
            if (it == objects_.end()) throw ReadError("the root object is missing");
            result.root = it->second;
            // Must happen before the destructor runs, or BreakAll would strip the members from the
            // graph that is being returned.
            objects_.clear();
        } catch (const ReadError& e) {
            result.root.reset();
            result.error = e.what();
        }
        return result;
    }

private:
    // ---- primitive reading ----
    std::int32_t Count(const char* what) {
        // Counts are signed in the stream. A negative one is refused here, before a cast to an
        // unsigned size could make it huge.
        std::int32_t n = I32();
        if (n < 0) throw ReadError(std::string("a negative ") + what);
        return n;
    }
    std::string String() {
        // The length comes in groups of seven bits, lowest first, and a set high bit says that
        // another byte follows. The bytes AC 02 give 0x2C + (2 << 7) = 300. A fifth byte is the
        // last one allowed.
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) throw ReadError("a bad string length");
            std::uint8_t b = U8();
            length |= static_cast<std::uint32_t>(b & 0x7f) << shift;
            if ((b & 0x80) == 0) break;
        }
        if (length > 0x7fffffffu) throw ReadError("a bad string length");
        // Asked before data_ is read directly, because the copy below does no check of its own.
        Need(length);
        std::string s(reinterpret_cast<const char*>(data_.data() + pos_), length);
        // Strings are UTF-8; a stream holding other bytes is refused, as the platform's own
        // reader refuses it, rather than carried into the game and written back.
        if (std::size_t bad = engine::utf8::FirstBad(s); bad != std::string_view::npos) {
            // pos_ has not moved yet, so the sum is the offset of the bad byte in the whole
            // stream.
            throw ReadError("a string that is not UTF-8 (at byte " + std::to_string(pos_ + bad) +
                            ")");
        }
        pos_ += length;
        return s;
    }
    // Charges the budget before memory is taken for objects, members or array elements. A few
    // bytes can announce a very long array, and this is what stops such a length before it is
    // allocated.
    void Spend(std::int64_t slots) {
        budget_ -= slots;
        if (budget_ < 0) throw ReadError("the stream asks for more objects than it can hold");
    }

    // The reader makes all its Values here, so none escapes the budget.
    ValuePtr NewValue(Value::Kind kind) {
        Spend(1);
        auto v = std::make_shared<Value>();
        v->kind = kind;
        return v;
    }

    // The type decides which field holds the value: `u` for UInt64, `d` for Single and Double,
    // `text` for Decimal and Char, `i` for the rest. Integers are widened by their own sign, so
    // the byte FF gives 255 as Byte and -1 as SByte. The writer picks its fields by the same rule.
    ValuePtr ReadPrimitive(PrimitiveType type) {
        auto v = NewValue(Value::Kind::Primitive);
        v->primitive = type;
        switch (type) {
            case PrimitiveType::Boolean:
                v->i = U8() != 0 ? 1 : 0;
                break;
            case PrimitiveType::Byte:
                v->i = U8();
                break;
            case PrimitiveType::SByte:
                v->i = static_cast<std::int8_t>(U8());
                break;
            case PrimitiveType::Int16:
                v->i = Fixed<std::int16_t>();
                break;
            case PrimitiveType::UInt16:
                v->i = Fixed<std::uint16_t>();
                break;
            case PrimitiveType::Int32:
                v->i = Fixed<std::int32_t>();
                break;
            case PrimitiveType::UInt32:
                v->i = Fixed<std::uint32_t>();
                break;
            case PrimitiveType::Int64:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime:
                v->i = Fixed<std::int64_t>();
                break;
            case PrimitiveType::UInt64:
                v->u = Fixed<std::uint64_t>();
                break;
            case PrimitiveType::Single:
                v->d = Fixed<float>();
                break;
            case PrimitiveType::Double:
                v->d = Fixed<double>();
                break;
            case PrimitiveType::Decimal:
                // A Decimal is carried as text with a length in front, not as a number.
                v->text = String();
                break;
            case PrimitiveType::Char: {
                // A Char is one bare UTF-8 sequence without a length, so its first byte has to
                // tell how long it is. The view is cut to four bytes or to what is left, whichever
                // is less; an empty rest counts as a bad value.
                const std::string_view rest(reinterpret_cast<const char*>(data_.data() + pos_),
                                            std::min<std::size_t>(Remaining(), 4));
                const std::size_t length = rest.empty() ? 0 : engine::utf8::SequenceLength(rest, 0);
                if (length == 0) throw ReadError("a bad Char value");
                v->text.assign(rest.substr(0, length));
                pos_ += length;
                break;
            }
            default:
                throw ReadError("an unknown primitive type");
        }
        return v;
    }

    PrimitiveType PrimitiveTypeByte() {
        std::uint8_t t = U8();
        if (!IsValuePrimitive(t)) throw ReadError("an unknown primitive type");
        return static_cast<PrimitiveType>(t);
    }

    // What follows a type byte depends on the kind: a primitive type, a class name, or a class
    // name with a library id. The four kinds at the end of the switch have nothing further.
    // StreamWriter::WriteTypeInfo is the counterpart and must stay in step.
    TypeSpec AdditionalInfo(BinaryType bt) {
        TypeSpec spec;
        spec.binaryType = bt;
        switch (bt) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                spec.primitive = PrimitiveTypeByte();
                break;
            case BinaryType::SystemClass:
                spec.className = String();
                break;
            case BinaryType::Class: {
                spec.className = String();
                // The library of a member type is informational: the class record of the
                // value names its own library.
                auto it = libraries_.find(I32());
                if (it != libraries_.end()) spec.libraryName = it->second;
                break;
            }
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray:
                break;
            default:
                throw ReadError("an unknown member type");
        }
        return spec;
    }

    // ---- records ----
    void ReadHeader() {
        // Header layout: record byte, root id, header id, major and minor version. The root id is
        // just kept here, as its object has not been read yet.
        if (static_cast<RecordType>(U8()) != RecordType::SerializedStreamHeader)
            throw ReadError("not a binary object stream (no header)");
        rootId_ = I32();
        I32();  // header id
        std::int32_t major = I32();
        std::int32_t minor = I32();
        if (major != 1 || minor != 0) throw ReadError("an unsupported stream version");
    }

    // Files an object under its id. Zero is refused because Slot uses it for "no reference", and a
    // second use of an id would leave references to it ambiguous.
    void Register(std::int32_t id, const ValuePtr& v) {
        if (id == 0) throw ReadError("an object without an id");
        if (!objects_.emplace(id, v).second) throw ReadError("an object id used twice");
    }

    // Reads what fills one member or element. Library records may stand in front of the value;
    // they are taken in and fill no slot.
    Slot ReadSlot(int depth) {
        for (;;) {
            auto type = static_cast<RecordType>(U8());
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            return ReadRecordOfType(type, depth, false);
        }
    }

    void ReadLibrary() {
        std::int32_t id = I32();
        std::string name = String();
        if (!libraries_.emplace(id, std::move(name)).second)
            throw ReadError("a library id used twice");
    }

    // The type byte has been read by the caller. `topLevel` rules out records that make sense only
    // inside an object: typed primitives, references and nulls.
    Slot ReadRecordOfType(RecordType type, int depth, bool topLevel) {
        // `depth` grows by one for each object read inside another, so this also bounds the
        // recursion through ReadSlot.
        if (depth > options_.maxDepth) throw ReadError("the objects are nested too deeply");
        Slot slot;
        switch (type) {
            case RecordType::BinaryLibrary:
                throw ReadError("a misplaced library record");
            case RecordType::ClassWithId: {
                std::int32_t id = I32();
                std::int32_t metaId = I32();
                auto it = metas_.find(metaId);
                if (it == metas_.end())
                    throw ReadError("a class record refers to unknown metadata");
                // A reference to the metadata is passed on, not the iterator: classes nested in
                // the body may add to metas_, and a rehash voids iterators but leaves the elements
                // in place.
                slot.value = ReadClassBody(id, it->second, depth);
                return slot;
            }
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: {
                ClassMeta meta;
                std::int32_t id = I32();
                meta.name = String();
                std::int32_t count = Count("member count");
                // A member name takes at least its length byte, so more members than bytes left is
                // impossible. Checking that first keeps the reserve within the stream's size.
                if (static_cast<std::size_t>(count) > Remaining())
                    throw ReadError("a member count larger than the stream");
                meta.memberNames.reserve(count);
                for (std::int32_t k = 0; k < count; ++k) meta.memberNames.push_back(String());
                meta.hasTypes = type == RecordType::SystemClassWithMembersAndTypes ||
                                type == RecordType::ClassWithMembersAndTypes;
                meta.system = type == RecordType::SystemClassWithMembers ||
                              type == RecordType::SystemClassWithMembersAndTypes;
                if (meta.hasTypes) {
                    // The stream lists the type bytes of all members first and their extra data
                    // after that, hence two loops with the kinds kept in between.
                    std::vector<BinaryType> kinds;
                    kinds.reserve(count);
                    for (std::int32_t k = 0; k < count; ++k) {
                        std::uint8_t bt = U8();
                        if (bt > 7) throw ReadError("an unknown member type");
                        kinds.push_back(static_cast<BinaryType>(bt));
                    }
                    meta.memberTypes.reserve(count);
                    for (std::int32_t k = 0; k < count; ++k)
                        meta.memberTypes.push_back(AdditionalInfo(kinds[k]));
                }
                if (!meta.system) meta.libraryId = I32();
                // Stored before the body is read, so that a member holding another object of this
                // class can already refer to the layout by this id.
                auto [it, inserted] = metas_.emplace(id, std::move(meta));
                if (!inserted) throw ReadError("an object id used twice");
                slot.value = ReadClassBody(id, it->second, depth);
                return slot;
            }
            case RecordType::BinaryObjectString: {
                std::int32_t id = I32();
                slot.value = NewValue(Value::Kind::String);
                slot.value->primitive = PrimitiveType::String;
                slot.value->text = String();
                Register(id, slot.value);
                return slot;
            }
            case RecordType::BinaryArray:
                return ReadBinaryArray(depth);
            case RecordType::ArraySinglePrimitive: {
                std::int32_t id = I32();
                std::int32_t length = Count("array length");
                PrimitiveType p = PrimitiveTypeByte();
                std::size_t size = PrimitiveSize(p);
                // With 40 bytes left, an Int32 array may have at most 10 elements. Types without a
                // fixed size are counted as one byte, the least that they can take.
                if (static_cast<std::size_t>(length) > Remaining() / (size ? size : 1))
                    throw ReadError("an array longer than the stream");
                auto v = NewValue(Value::Kind::Array);
                v->elementType = TypeSpec::Of(p);
                v->lengths = {length};
                Register(id, v);
                ReadPrimitiveElements(*v, p, length);
                slot.value = v;
                return slot;
            }
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                std::int32_t id = I32();
                // The length is not held against the bytes left, since a short null run can stand
                // for many elements. ReadRecordElements charges it to the budget instead.
                std::int32_t length = Count("array length");
                auto v = NewValue(Value::Kind::Array);
                v->elementType =
                    type == RecordType::ArraySingleObject ? TypeSpec::Object() : TypeSpec::String();
                v->lengths = {length};
                Register(id, v);
                ReadRecordElements(*v, length, depth);
                slot.value = v;
                return slot;
            }
            case RecordType::MemberPrimitiveTyped: {
                if (topLevel) throw ReadError("a misplaced primitive record");
                slot.value = ReadPrimitive(PrimitiveTypeByte());
                return slot;
            }
            case RecordType::MemberReference: {
                if (topLevel) throw ReadError("a misplaced reference record");
                // Left unresolved, because the object meant may come later in the stream.
                slot.reference = I32();
                if (slot.reference == 0) throw ReadError("a reference to id 0");
                return slot;
            }
            case RecordType::ObjectNull:
                if (topLevel) throw ReadError("a misplaced null record");
                // The empty slot is the null: there is neither a value nor a reference nor a run.
                return slot;
            case RecordType::ObjectNullMultiple256:
                if (topLevel) throw ReadError("a misplaced null record");
                slot.nulls = U8();
                // A run of 0 would look like "no run" and pass for a single null. As -1 it is
                // non-zero, so both callers notice and refuse it.
                if (slot.nulls == 0) slot.nulls = -1;  // invalid, caught by the caller
                return slot;
            case RecordType::ObjectNullMultiple:
                if (topLevel) throw ReadError("a misplaced null record");
                slot.nulls = Count("null count");
                if (slot.nulls == 0) slot.nulls = -1;
                return slot;
            case RecordType::SerializedStreamHeader:
                throw ReadError("a second stream header");
            case RecordType::MessageEnd:
                throw ReadError("the message ends inside an object");
            default:
                throw ReadError("an unknown record kind " + std::to_string(int(type)));
        }
    }

    // Creates the object and reads its members in the order of the metadata, which may come from
    // this record or from an earlier one.
    ValuePtr ReadClassBody(std::int32_t id, const ClassMeta& meta, int depth) {
        auto v = NewValue(Value::Kind::Class);
        v->className = meta.name;
        v->systemClass = meta.system;
        Register(id, v);
        // The library's name is looked up in Resolve; until then just the id is known to be
        // wanted.
        if (!meta.system) classLibraries_.push_back({v.get(), meta.libraryId});
        Spend(static_cast<std::int64_t>(meta.memberNames.size()));
        v->members.resize(meta.memberNames.size());
        for (std::size_t k = 0; k < meta.memberNames.size(); ++k) {
            Member& m = v->members[k];
            m.name = meta.memberNames[k];
            if (meta.hasTypes) m.type = meta.memberTypes[k];
            // A member declared primitive has its bare value in the stream, without a record byte,
            // so it must not go through ReadSlot.
            if (m.type.binaryType == BinaryType::Primitive) {
                m.value = ReadPrimitive(m.type.primitive);
                continue;
            }
            Slot s = ReadSlot(depth + 1);
            // A run could cover several members; a null member has to be written as a single null,
            // which leaves `m.value` empty.
            if (s.nulls != 0) throw ReadError("a null run in a class member");
            if (s.reference != 0)
                fixups_.push_back({v.get(), k, true, s.reference});
            else
                m.value = std::move(s.value);
        }
        return v;
    }

    void ReadPrimitiveElements(Value& v, PrimitiveType p, std::int32_t length) {
        // Byte arrays go into `bytes` as one block and leave `elements` empty, so no Value is made
        // per byte. They cost no budget beyond the array itself, as the data is really there.
        if (p == PrimitiveType::Byte) {
            Need(static_cast<std::size_t>(length));
            v.bytes.assign(data_.begin() + pos_, data_.begin() + pos_ + length);
            pos_ += length;
            return;
        }
        // Pays for the slots; ReadPrimitive pays once more for the Value in each, so 1000 Int32
        // elements cost 2000.
        Spend(length);
        v.elements.reserve(length);
        for (std::int32_t k = 0; k < length; ++k) v.elements.push_back(ReadPrimitive(p));
    }

    void ReadRecordElements(Value& v, std::int64_t length, int depth) {
        Spend(length);
        // All slots start out null, so a null run needs no writing, just a step forward.
        v.elements.resize(static_cast<std::size_t>(length));
        std::int64_t k = 0;
        while (k < length) {
            Slot s = ReadSlot(depth + 1);
            if (s.nulls != 0) {
                // A run may not reach past the array's end. With length 5, a value, a run of 3 and
                // a value move k from 0 to 1, 4 and 5; a run of 5 in second place would be
                // refused.
                if (s.nulls < 0 || s.nulls > length - k) throw ReadError("a bad null run");
                k += s.nulls;
                continue;
            }
            if (s.reference != 0)
                fixups_.push_back({&v, static_cast<std::size_t>(k), false, s.reference});
            else
                v.elements[k] = std::move(s.value);
            ++k;
        }
    }

    // Handles the general array record, with a shape, a rank and a length per dimension. The
    // elements of all dimensions end up in one flat list, and `lengths` keeps the dimensions.
    Slot ReadBinaryArray(int depth) {
        std::int32_t id = I32();
        std::uint8_t shape = U8();
        if (shape > 5) throw ReadError("an unknown array shape");
        std::int32_t rank = Count("array rank");
        if (rank < 1 || rank > 32) throw ReadError("a bad array rank");
        auto v = NewValue(Value::Kind::Array);
        std::int64_t total = 1;
        for (std::int32_t r = 0; r < rank; ++r) {
            std::int32_t len = Count("array length");
            v->lengths.push_back(len);
            total *= len;
            // Tested after each factor, so that an oversized product is caught before the next
            // length multiplies it further. Lengths 3 and 4 give 12 elements.
            if (total > budget_) throw ReadError("an array larger than the stream allows");
        }
        // Shapes from 3 up have one lower bound per dimension. The bounds are not kept, but they
        // must be read to reach the type byte behind them.
        if (shape >= 3)
            for (std::int32_t r = 0; r < rank; ++r) I32();  // lower bounds
        std::uint8_t bt = U8();
        if (bt > 7) throw ReadError("an unknown member type");
        v->elementType = AdditionalInfo(static_cast<BinaryType>(bt));
        Register(id, v);
        if (v->elementType.binaryType == BinaryType::Primitive) {
            std::size_t size = PrimitiveSize(v->elementType.primitive);
            if (static_cast<std::uint64_t>(total) > Remaining() / (size ? size : 1))
                throw ReadError("an array longer than the stream");
            ReadPrimitiveElements(*v, v->elementType.primitive, static_cast<std::int32_t>(total));
        } else {
            ReadRecordElements(*v, total, depth);
        }
        Slot slot;
        slot.value = v;
        return slot;
    }

    // ---- after the last record ----
    void Resolve() {
        // Runs after the last record, so it makes no difference whether the object meant stood
        // before or after the reference. Two references to one id get the same Value, which is how
        // sharing is restored.
        for (const Fixup& f : fixups_) {
            auto it = objects_.find(f.reference);
            if (it == objects_.end())
                throw ReadError("a reference to a missing object " + std::to_string(f.reference));
            if (f.member)
                f.owner->members[f.index].value = it->second;
            else
                f.owner->elements[f.index] = it->second;
        }
        // A class, unlike a declared member type, must name a library that the stream contains.
        for (const auto& [value, lib] : classLibraries_) {
            auto it = libraries_.find(lib);
            if (it == libraries_.end()) throw ReadError("a class of an unknown library");
            value->libraryName = it->second;
        }
    }

    void CheckClasses() {
        // Without a predicate in the options, all class names are accepted.
        if (!options_.isKnownClass) return;
        // Every class object was read with one of these metadata records: asking once per
        // record answers for all the objects that share it.
        for (const auto& [id, meta] : metas_) {
            if (!options_.isKnownClass(meta.name, meta.system))
                throw ReadError("an unknown class \"" + meta.name + "\"");
        }
    }

    // The child at `index` (members first, then elements; null for an empty one), or nullptr
    // past the last.
    static bool ChildAt(const Value& v, std::size_t index, Value*& child) {
        // One index runs through both lists: with 2 members and 3 elements, index 3 is element 1.
        // True with a null child means an empty slot, so the caller has to go on and not stop
        // there.
        if (index < v.members.size()) {
            child = v.members[index].value.get();
            return true;
        }
        index -= v.members.size();
        if (index < v.elements.size()) {
            child = v.elements[index].get();
            return true;
        }
        return false;
    }

    // Strings, primitives and byte arrays fall under this too, which keeps the bulk of the plain
    // data out of the walk.
    static bool IsLeaf(const Value& v) { return v.members.empty() && v.elements.empty(); }

    // Depth-first over every object, iterative: a back edge is a cycle; the height of every
    // node is bounded so that walking and releasing the graph stays shallow. Leaves (values
    // without members or elements) can close no cycle and have height 0: they are not kept.
    void CheckAcyclic() {
        // White is the first enumerator and so 0, which makes an entry that state[...] has just
        // created count as not visited. Grey is on the current path, Black is finished.
        enum : std::uint8_t { White, Grey, Black };
        std::unordered_map<const Value*, std::pair<std::uint8_t, int>> state;  // colour, height
        state.reserve(objects_.size());
        struct Frame {
            Value* node;
            // Where the frame goes on after a child has been dealt with; this takes the place of a
            // recursive call's own position.
            std::size_t next = 0;
            int height = 0;
        };
        std::vector<Frame> stack;
        // Starts from all filed objects and not just the root, since objects that the root does
        // not reach could form cycles too.
        for (const auto& [id, start] : objects_) {
            if (IsLeaf(*start)) continue;
            if (state[start.get()].first != White) continue;
            stack.push_back({start.get()});
            state[start.get()].first = Grey;
            while (!stack.empty()) {
                // `f` points into the vector, so it must not be used after the push_back below;
                // the code goes straight to the next round there.
                Frame& f = stack.back();
                Value* c = nullptr;
                if (ChildAt(*f.node, f.next++, c)) {
                    if (!c) continue;
                    if (IsLeaf(*c)) {
                        // Counted as if walked: one level below this frame.
                        if (static_cast<int>(stack.size()) + 1 > options_.maxDepth)
                            throw ReadError("the objects are nested too deeply");
                        f.height = std::max(f.height, 1);
                        continue;
                    }
                    auto& cs = state[c];
                    // Grey means that the child is on the stack right now, so this edge closes a
                    // loop.
                    if (cs.first == Grey)
                        throw ReadError("the objects refer to each other in a cycle");
                    if (cs.first == Black) {
                        // A finished child is not walked again, which keeps shared objects cheap.
                        // Its stored height is enough to update this frame.
                        f.height = std::max(f.height, cs.second + 1);
                        continue;
                    }
                    cs.first = Grey;
                    stack.push_back({c});
                    if (static_cast<int>(stack.size()) > options_.maxDepth)
                        throw ReadError("the objects are nested too deeply");
                    continue;
                }
                // Copied because pop_back destroys the frame. Height is the longest way down: for
                // A holding B holding a string, B gets 1 and A gets 2.
                const int height = f.height;
                // The stack size alone would miss long paths that run through finished children,
                // as those are not pushed again. Their heights bring such paths to light here.
                if (height > options_.maxDepth)
                    throw ReadError("the objects are nested too deeply");
                state[f.node] = {Black, height};
                stack.pop_back();
                if (!stack.empty()) {
                    stack.back().height = std::max(stack.back().height, height + 1);
                }
            }
        }
    }

    // Cuts every edge so that releasing a failed graph never recurses deeply or leaks cycles.
    void BreakAll() {
        // Classes, arrays and strings are all filed in objects_, so clearing their lists leaves
        // just single nodes to release. The map still owns each node while its neighbours are
        // being cleared.
        for (auto& [id, v] : objects_) {
            v->members.clear();
            v->elements.clear();
        }
    }

    // A slot waiting for an object: `index` counts in the owner's members when `member` is true,
    // otherwise in its elements.
    struct Fixup {
        Value* owner;
        std::size_t index;
        bool member;
        std::int32_t reference;
    };

    const ReadOptions& options_;
    // Slots that may still be made. A stream of 100 bytes starts with 100 * 16 + 65536 = 67136.
    std::int64_t budget_ = 0;
    std::int32_t rootId_ = 0;
    std::unordered_map<std::int32_t, ValuePtr> objects_;
    std::unordered_map<std::int32_t, std::string> libraries_;
    // Keyed by the id of the object whose record spelled out the layout.
    std::unordered_map<std::int32_t, ClassMeta> metas_;
    std::vector<Fixup> fixups_;
    std::vector<std::pair<Value*, std::int32_t>> classLibraries_;
};

// ---------------------------------------------------------------------------------------------

}  // namespace

// Writes the header that ReadHeader expects: root id, header id, version 1.0. With a root the
// header already promises id 1, so the root has to be queued before anything else takes an id.
StreamWriter::StreamWriter(bool hasRoot) {
    U8(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
    I32(hasRoot ? 1 : 0);
    I32(-1);
    I32(1);
    I32(0);
}

std::vector<std::uint8_t> StreamWriter::Finish() {
    // The queue grows while it is worked off, as each object may add those it refers to; hence the
    // index and the size test in each round. The buffer is moved out at the end, so the writer is
    // spent after this call.
    for (std::size_t next = 0; next < queue_.size(); ++next) {
        // A copy, because writing the object may append to queue_ and move its entries.
        const Queued q = queue_[next];
        if (q.node)
            WriteObject(*q.node, q.id);
        else
            q.write(*this, q.object, q.id);
    }
    U8(static_cast<std::uint8_t>(RecordType::MessageEnd));
    return std::move(out_);
}

// Copies the value as it lies in memory, so the byte order in the stream is that of the machine.
template <typename T>
void StreamWriter::Fixed(T v) {
    std::uint8_t buf[sizeof(T)];
    std::memcpy(buf, &v, sizeof(T));
    out_.insert(out_.end(), buf, buf + sizeof(T));
}

// Text that is not UTF-8 is written with a replacement character (U+FFFD) for each bad
// byte, so that every stream written reads back.
void StreamWriter::String(std::string_view text) {
    // Declared outside the if because `s` may view it until the end of the method. The length is
    // taken after mending, which can lengthen the text: a bad byte becomes the three bytes of
    // U+FFFD.
    std::string mended;
    std::string_view s = text;
    if (!engine::utf8::IsValid(text)) {
        mended = engine::utf8::Repaired(text, engine::utf8::kReplacementBytes,
                                        engine::utf8::Repair::EachByte);
        s = mended;
    }
    std::uint32_t n = static_cast<std::uint32_t>(s.size());
    // Same groups of seven bits that Reader::String reads: 200 is written as C8 01. The test
    // stands at the end so that an empty text still gets its one length byte 0.
    do {
        std::uint8_t b = n & 0x7f;
        n >>= 7;
        if (n) b |= 0x80;
        U8(b);
    } while (n);
    out_.insert(out_.end(), s.begin(), s.end());
}

// Just assigns an id and queues; the object is written in Finish. The pointer is not owned, so the
// graph has to live until then.
void StreamWriter::QueueGraph(const Value* v) {
    if (v->kind == Value::Kind::Primitive)
        throw std::runtime_error("a primitive cannot be the root of a stream");
    IdFor(v);
}

// For Values made on the way that nothing else holds. The queue and the id table know them by
// address: a freed one would leave a dangling entry, and a new Value at that address would be
// taken for it.
void StreamWriter::KeepAlive(ValuePtr v) {
    keepAlive_.push_back(std::move(v));
}

// Objects are written after their owner, in the order they are first met.
std::int32_t StreamWriter::IdFor(const Value* v) {
    // The 0 is a placeholder that a new entry replaces at once. An object met again finds its
    // entry, gets the same id and is not queued twice, so it is written once however many slots
    // refer to it.
    auto [it, inserted] = ids_.emplace(v, 0);
    if (inserted) {
        it->second = nextId_++;
        queue_.push_back({v, nullptr, nullptr, it->second});
    }
    return it->second;
}

// Reserves an id for an object that a callback will write when its turn comes. Nothing is
// remembered by address, so deferring the same object twice writes it twice. `object` must stay
// valid until Finish.
std::int32_t StreamWriter::Defer(DeferredWrite write, const void* object) {
    const std::int32_t id = nextId_++;
    queue_.push_back({nullptr, write, object, id});
    return id;
}

void StreamWriter::Reference(std::int32_t id) {
    U8(static_cast<std::uint8_t>(RecordType::MemberReference));
    I32(id);
}

void StreamWriter::NullSlot() {
    U8(static_cast<std::uint8_t>(RecordType::ObjectNull));
}

// The string is written on the spot under a new id. Equal texts are not shared: two slots with the
// same text give two string objects.
void StreamWriter::StringSlot(std::string_view text) {
    StringObject(nextId_++, text);
}

void StreamWriter::StringObject(std::int32_t id, std::string_view text) {
    U8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
    I32(id);
    String(text);
}

// On first use of a name this writes a library record into the output right away. It must
// therefore be called between records, not in the middle of one. Libraries draw their ids from the
// same counter as objects.
std::int32_t StreamWriter::LibraryFor(const std::string& name) {
    auto it = libraries_.find(name);
    if (it != libraries_.end()) return it->second;
    std::int32_t id = nextId_++;
    U8(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
    I32(id);
    String(name);
    libraries_.emplace(name, id);
    return id;
}

// Uses `i`, `u` or `d` according to the type and ignores the other two. The casts to unsigned keep
// the low bytes, so -2 as Int16 goes out as FFFE. Decimal and Char have no number to write and end
// in the exception.
void StreamWriter::Primitive(PrimitiveType t, std::int64_t i, std::uint64_t u, double d) {
    switch (t) {
        case PrimitiveType::Boolean:
            U8(i != 0 ? 1 : 0);
            break;
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            U8(static_cast<std::uint8_t>(i));
            break;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            Fixed(static_cast<std::uint16_t>(i));
            break;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
            Fixed(static_cast<std::uint32_t>(i));
            break;
        case PrimitiveType::Int64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            Fixed(i);
            break;
        case PrimitiveType::UInt64:
            Fixed(u);
            break;
        case PrimitiveType::Single:
            Fixed(static_cast<float>(d));
            break;
        case PrimitiveType::Double:
            Fixed(d);
            break;
        default:
            throw std::runtime_error("a primitive of an unknown type");
    }
}

void StreamWriter::WritePrimitive(PrimitiveType t, const Value& v) {
    switch (t) {
        case PrimitiveType::Decimal:
            String(v.text);
            break;
        case PrimitiveType::Char:
            if (v.text.empty()) throw std::runtime_error("an empty Char value");
            // Written without a length, so the text must be exactly one character: the reader
            // takes a single UTF-8 sequence and would read the rest as the next field.
            out_.insert(out_.end(), v.text.begin(), v.text.end());
            break;
        default:
            Primitive(t, v.i, v.u, v.d);
            break;
    }
}

void StreamWriter::WriteTypeInfo(const TypeSpec& t) {
    switch (t.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            U8(static_cast<std::uint8_t>(t.primitive));
            break;
        case BinaryType::SystemClass:
            String(t.className);
            break;
        case BinaryType::Class:
            String(t.className);
            // This runs inside a class or array record, so the library must already be known and
            // the call just a lookup. WriteClassHeader and ArrayHeader see to that beforehand.
            I32(LibraryFor(t.libraryName));
            break;
        default:
            break;
    }
}

void StreamWriter::WriteSlot(const ValuePtr& v) {
    // Fills one slot that is not declared primitive. Nulls, primitives, strings and value types
    // stand in place; other objects leave a reference and follow later from the queue.
    if (!v) {
        NullSlot();
        return;
    }
    switch (v->kind) {
        case Value::Kind::Primitive:
            // The slot's declared type does not say what is in it, so the value brings its own
            // type byte.
            U8(static_cast<std::uint8_t>(RecordType::MemberPrimitiveTyped));
            U8(static_cast<std::uint8_t>(v->primitive));
            WritePrimitive(v->primitive, *v);
            return;
        case Value::Kind::String:
            StringSlot(v->text);
            return;
        default:
            if (IsValueType(*v) && (v.use_count() == 1 || !ids_.count(v.get()))) {
                // Value types (pairs, enums) stand inline, as the platform writes them. One
                // held by this slot alone cannot be met again: it needs no entry.
                const std::int32_t id = nextId_++;
                // Entered before the object is written, so that later slots holding the same Value
                // refer to this id and do not write it again.
                if (v.use_count() > 1) ids_.emplace(v.get(), id);
                WriteObject(*v, id);
                return;
            }
            Reference(IdFor(v.get()));
            return;
    }
}

// Same library and members (names and declared types): one metadata record serves both.
bool StreamWriter::SameLayout(const Value& a, const Value& b) {
    if (&a == &b) return true;
    // The class name itself is not compared, because the caller looks only among layouts filed
    // under the same name.
    if (a.libraryName != b.libraryName || a.members.size() != b.members.size()) return false;
    for (std::size_t k = 0; k < a.members.size(); ++k) {
        const Member& x = a.members[k];
        const Member& y = b.members[k];
        if (x.name != y.name || x.type.binaryType != y.type.binaryType ||
            x.type.primitive != y.type.primitive || x.type.className != y.type.className) {
            return false;
        }
    }
    return true;
}

bool StreamWriter::IsValueType(const Value& v) {
    if (v.kind != Value::Kind::Class) return false;
    // An enum is a class whose single member is called "value__". Pairs are known by the start of
    // their class name; substr simply gives less when the name is shorter, so no length test is
    // needed.
    if (v.members.size() == 1 && v.members[0].name == "value__") return true;
    static constexpr std::string_view kPair = "System.Collections.Generic.KeyValuePair`2[";
    return v.systemClass && std::string_view(v.className).substr(0, kPair.size()) == kPair;
}

// Null means that no layout has been filed under this key yet, and the caller can make one with
// AddLayout.
const Value* StreamWriter::FindLayout(const void* key) const {
    auto it = layouts_.find(key);
    return it == layouts_.end() ? nullptr : it->second;
}

const Value& StreamWriter::AddLayout(const void* key, Value layout) {
    // Each layout has its own allocation, so its address stays the same while the list grows. The
    // returned reference and the tables keyed by address depend on that.
    ownedLayouts_.push_back(std::make_unique<Value>(std::move(layout)));
    const Value* made = ownedLayouts_.back().get();
    // A layout without a key is kept alive as well, but FindLayout cannot return it.
    if (key) layouts_[key] = made;
    return *made;
}

void StreamWriter::ClassHeader(const Value& layout, std::int32_t id) {
    // With `true` the record is remembered by the layout's address, so the layout must not move or
    // change while the writer is in use. The caller then writes the member values in the layout's
    // order.
    WriteClassHeader(layout, id, true);
}

void StreamWriter::WriteClassHeader(const Value& v, std::int32_t id, bool layout) {
    // A layout written before (the pairs of a dictionary, the records of a list) names its
    // metadata record at once; its library was written with it.
    if (auto known = layout ? metaOfLayout_.find(&v) : metaOfLayout_.end();
        known != metaOfLayout_.end()) {
        U8(static_cast<std::uint8_t>(RecordType::ClassWithId));
        I32(id);
        I32(known->second);
        return;
    }
    // Classes with the same name and member layout share one metadata record.
    const std::int32_t* sharedMeta = nullptr;
    // The key is a view of the class name, and the entries point to the Value itself, so both must
    // outlive the writing.
    auto& sameName = metas_[std::string_view(v.className)];
    for (const MetaEntry& e : sameName) {
        if (SameLayout(*e.layout, v)) {
            sharedMeta = &e.id;
            break;
        }
    }
    // Done before the first byte of this record, since a library seen for the first time writes a
    // record of its own.
    std::int32_t libraryId = v.systemClass ? 0 : LibraryFor(v.libraryName);
    if (sharedMeta) {
        if (layout) metaOfLayout_.emplace(&v, *sharedMeta);
        U8(static_cast<std::uint8_t>(RecordType::ClassWithId));
        I32(id);
        I32(*sharedMeta);
        return;
    }
    // A first record serves as its own metadata: its object id is the one that later records name.
    if (layout) metaOfLayout_.emplace(&v, id);
    // Libraries of member types go before the class record that names them.
    for (const Member& m : v.members)
        if (m.type.binaryType == BinaryType::Class) LibraryFor(m.type.libraryName);
    // From here on, objects with this name and layout get the short record with two ids.
    sameName.push_back({&v, id});
    U8(static_cast<std::uint8_t>(v.systemClass ? RecordType::SystemClassWithMembersAndTypes
                                               : RecordType::ClassWithMembersAndTypes));
    I32(id);
    String(v.className);
    I32(static_cast<std::int32_t>(v.members.size()));
    // Names, then type bytes, then extra data, each for all members: the order in which Reader
    // takes them apart.
    for (const Member& m : v.members) String(m.name);
    for (const Member& m : v.members) U8(static_cast<std::uint8_t>(m.type.binaryType));
    for (const Member& m : v.members) WriteTypeInfo(m.type);
    if (!v.systemClass) I32(libraryId);
}

// Writes a complete object record under an id that has already been handed out, perhaps already
// used in a reference.
void StreamWriter::WriteObject(const Value& v, std::int32_t id) {
    if (v.kind == Value::Kind::String) {
        StringObject(id, v.text);
        return;
    }
    if (v.kind == Value::Kind::Array) {
        WriteArray(id, v);
        return;
    }
    if (v.kind != Value::Kind::Class) throw std::runtime_error("a primitive written as an object");
    WriteClassHeader(v, id, false);
    for (const Member& m : v.members) {
        if (m.type.binaryType == BinaryType::Primitive) {
            if (!m.value || m.value->kind != Value::Kind::Primitive)
                throw std::runtime_error("member \"" + m.name + "\" needs a primitive value");
            // The declared type decides the bytes, not the type stored in the value, because the
            // reader has just the declaration to go by.
            WritePrimitive(m.type.primitive, *m.value);
        } else {
            WriteSlot(m.value);
        }
    }
}

void StreamWriter::NullRun(std::int64_t n) {
    // Picks the shortest form: one byte for a single null, two for runs up to 255, five beyond
    // that. `n` must be at least 1, as the reader refuses a run of 0.
    if (n == 1) {
        U8(static_cast<std::uint8_t>(RecordType::ObjectNull));
    } else if (n < 256) {
        U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
        U8(static_cast<std::uint8_t>(n));
    } else {
        U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
        I32(static_cast<std::int32_t>(n));
    }
}

// Primitive, object and string arrays have compact records; other element types need the general
// one, which names its type. The caller has to supply exactly `length` elements next, as nothing
// marks the end of an array.
void StreamWriter::ArrayHeader(std::int32_t id, const TypeSpec& et, std::size_t length) {
    if (et.binaryType == BinaryType::Primitive) {
        U8(static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive));
        I32(id);
        I32(static_cast<std::int32_t>(length));
        U8(static_cast<std::uint8_t>(et.primitive));
    } else if (et.binaryType == BinaryType::Object || et.binaryType == BinaryType::String) {
        U8(static_cast<std::uint8_t>(et.binaryType == BinaryType::Object
                                         ? RecordType::ArraySingleObject
                                         : RecordType::ArraySingleString));
        I32(id);
        I32(static_cast<std::int32_t>(length));
    } else {
        // The type info at the end of this record names the library by id, so the library has to
        // be in the stream first.
        if (et.binaryType == BinaryType::Class) LibraryFor(et.libraryName);
        U8(static_cast<std::uint8_t>(RecordType::BinaryArray));
        I32(id);
        U8(0);  // single-dimensional
        I32(1);
        I32(static_cast<std::int32_t>(length));
        U8(static_cast<std::uint8_t>(et.binaryType));
        WriteTypeInfo(et);
    }
}

void StreamWriter::Bytes(std::span<const std::uint8_t> bytes) {
    out_.insert(out_.end(), bytes.begin(), bytes.end());
}

void StreamWriter::WriteArray(std::int32_t id, const Value& v) {
    const TypeSpec& et = v.elementType;
    // Byte arrays keep their data in `bytes`, so both the length and the contents must come from
    // there and not from `elements`.
    const bool byteArray =
        et.binaryType == BinaryType::Primitive && et.primitive == PrimitiveType::Byte;
    ArrayHeader(id, et, byteArray ? v.bytes.size() : v.elements.size());
    if (et.binaryType == BinaryType::Primitive) {
        if (byteArray) {
            Bytes(v.bytes);
        } else {
            for (const ValuePtr& e : v.elements) {
                if (!e || e->kind != Value::Kind::Primitive)
                    throw std::runtime_error("a primitive array holds a non-primitive");
                WritePrimitive(et.primitive, *e);
            }
        }
        return;
    }
    // Nulls are counted until a real element turns up and then go out as one run: x, null, null, y
    // becomes x, a run of 2, y.
    std::int64_t nulls = 0;
    for (const ValuePtr& e : v.elements) {
        if (!e) {
            ++nulls;
            continue;
        }
        if (nulls) NullRun(nulls);
        nulls = 0;
        WriteSlot(e);
    }
    // Nulls at the end have no element after them to trigger the run. Without this line the array
    // would fall short of its stated length.
    if (nulls) NullRun(nulls);
}

const Member* Value::FindMember(std::string_view name) const {
    // Searches in order and gives the first match. The pointer leads into `members` and goes stale
    // when that list is changed.
    for (const Member& m : members)
        if (m.name == name) return &m;
    return nullptr;
}

ValuePtr Value::MakePrimitive(PrimitiveType type, std::int64_t v) {
    auto p = std::make_shared<Value>();
    p->kind = Kind::Primitive;
    p->primitive = type;
    // Both integer fields are set, as UInt64 is written from `u` and the other integer types from
    // `i`.
    p->i = v;
    p->u = static_cast<std::uint64_t>(v);
    return p;
}
ValuePtr Value::MakeInt32(std::int32_t v) {
    return MakePrimitive(PrimitiveType::Int32, v);
}
ValuePtr Value::MakeInt64(std::int64_t v) {
    return MakePrimitive(PrimitiveType::Int64, v);
}
ValuePtr Value::MakeBoolean(bool v) {
    return MakePrimitive(PrimitiveType::Boolean, v ? 1 : 0);
}
ValuePtr Value::MakeDouble(double v) {
    auto p = MakePrimitive(PrimitiveType::Double, 0);
    // The integer fields stay 0; Single and Double are written from `d`.
    p->d = v;
    return p;
}
ValuePtr Value::MakeSingle(float v) {
    auto p = MakePrimitive(PrimitiveType::Single, 0);
    p->d = v;
    return p;
}
ValuePtr Value::MakeString(std::string v) {
    auto p = std::make_shared<Value>();
    p->kind = Kind::String;
    p->primitive = PrimitiveType::String;
    p->text = std::move(v);
    return p;
}
ValuePtr Value::MakeClass(std::string name, std::string library, bool system) {
    auto p = std::make_shared<Value>();
    p->kind = Kind::Class;
    p->className = std::move(name);
    p->libraryName = std::move(library);
    p->systemClass = system;
    return p;
}
ValuePtr Value::MakeArray(TypeSpec elementType) {
    auto p = std::make_shared<Value>();
    p->kind = Kind::Array;
    // `lengths` stays empty. WriteArray takes the length from the contents, so elements can simply
    // be appended.
    p->elementType = std::move(elementType);
    return p;
}

// The data is needed just for the duration of the call, as the Values hold copies. Malformed input
// is reported through the result's `error`.
ReadResult ReadNrbf(std::span<const std::uint8_t> data, const ReadOptions& options) {
    Reader reader(data, options);
    return reader.Run();
}

// A null root gives a header with root id 0 and the end mark, 18 bytes in all. A primitive as root
// makes QueueGraph throw.
std::vector<std::uint8_t> WriteNrbf(const ValuePtr& root) {
    StreamWriter writer(root != nullptr);
    if (root) writer.QueueGraph(root.get());
    return writer.Finish();
}

namespace {
// Prints one line per value, two spaces deeper per level. An object with several owners is printed
// under each of them, and a cycle would not end; graphs from ReadNrbf have none.
void DescribeInto(const ValuePtr& v, int indent, std::string& out) {
    out.append(static_cast<std::size_t>(indent) * 2, ' ');
    if (!v) {
        out += "null\n";
        return;
    }
    switch (v->kind) {
        case Value::Kind::Primitive:
            out += PrimitiveTypeName(v->primitive);
            out += ' ';
            if (v->primitive == PrimitiveType::Single || v->primitive == PrimitiveType::Double)
                out += std::to_string(v->d);
            else if (v->primitive == PrimitiveType::UInt64)
                out += std::to_string(v->u);
            else if (v->primitive == PrimitiveType::Char || v->primitive == PrimitiveType::Decimal)
                out += v->text;
            else
                out += std::to_string(v->i);
            out += '\n';
            return;
        case Value::Kind::String:
            out += "\"" + v->text + "\"\n";
            return;
        case Value::Kind::Class:
            out += (v->systemClass ? "system class " : "class ") + v->className;
            if (!v->systemClass) out += " [" + v->libraryName + "]";
            out += '\n';
            for (const Member& m : v->members) {
                // One space more than the owner's line and one less than the value's, so the
                // member's name stands between the two.
                out.append(static_cast<std::size_t>(indent) * 2 + 1, ' ');
                out += "." + m.name + " (" + std::to_string(int(m.type.binaryType)) + " " +
                       m.type.className + ")\n";
                DescribeInto(m.value, indent + 1, out);
            }
            return;
        case Value::Kind::Array:
            // The kind of the elements appears as its number in the format, followed by the
            // primitive's name and the class name, which is empty for kinds without one.
            out += "array of " + std::to_string(int(v->elementType.binaryType)) + " " +
                   std::string(PrimitiveTypeName(v->elementType.primitive)) + " " +
                   v->elementType.className;
            // Byte arrays show just their size, as their data is not in `elements`.
            if (!v->bytes.empty()) out += " bytes " + std::to_string(v->bytes.size());
            out += '\n';
            for (const ValuePtr& e : v->elements) DescribeInto(e, indent + 1, out);
            return;
    }
}
}  // namespace

std::string Describe(const ValuePtr& root) {
    std::string out;
    DescribeInto(root, 0, out);
    return out;
}

std::string SystemQualifiedName(std::string_view fullName) {
    std::string s(fullName);
    // Names the .NET core library as the type's assembly, in the form that type names take inside
    // generic arguments.
    s += ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    return s;
}

std::string_view PrimitiveTypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return "System.Boolean";
        case PrimitiveType::Byte:
            return "System.Byte";
        case PrimitiveType::Char:
            return "System.Char";
        case PrimitiveType::Decimal:
            return "System.Decimal";
        case PrimitiveType::Double:
            return "System.Double";
        case PrimitiveType::Int16:
            return "System.Int16";
        case PrimitiveType::Int32:
            return "System.Int32";
        case PrimitiveType::Int64:
            return "System.Int64";
        case PrimitiveType::SByte:
            return "System.SByte";
        case PrimitiveType::Single:
            return "System.Single";
        case PrimitiveType::TimeSpan:
            return "System.TimeSpan";
        case PrimitiveType::DateTime:
            return "System.DateTime";
        case PrimitiveType::UInt16:
            return "System.UInt16";
        case PrimitiveType::UInt32:
            return "System.UInt32";
        case PrimitiveType::UInt64:
            return "System.UInt64";
        case PrimitiveType::String:
            return "System.String";
        // Types outside the list are described as plain objects; no error is raised.
        default:
            return "System.Object";
    }
}

}  // namespace engine::serial::nrbf
