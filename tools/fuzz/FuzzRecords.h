/*
 * Declares records that nest into one another, so that reading one top record also reaches the
 * fields of those inside it. Common sits in WithEngineValues, which JsonRecord holds, and directly
 * in BinaryRecord. Each struct names its fields a second time in its record macro, so a new field
 * has to be added in both places. Prepare does the process-wide setup, and the targets that use
 * these records call it before their first read.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/serial/Serial.h"

// Records with one field of every kind the serialisers support, for the fuzz targets.
namespace fuzz {

// The jump from 1 to 7 leaves a gap: an input can carry a number such as 3 that matches no
// enumerator and has no text in the table below.
enum class Kind { Alpha = 0, Beta = 1, Gamma = 7 };

struct Inner {
    int Id = 0;
    std::string Name;
    std::vector<float> Values;
    SALTREIGN_RECORD("Fuzz.Inner", Id, Name, Values)
};

// The virtual destructor makes the type polymorphic, so a Derived held through a shared_ptr<Base>,
// as in Poly and Many, keeps a runtime type distinct from a plain Base.
struct Base {
    virtual ~Base() = default;
    int Level = 0;
    SALTREIGN_RECORD("Fuzz.Base", Level)
};

struct Derived : Base {
    std::string Extra;
    SALTREIGN_RECORD_DERIVED("Fuzz.Derived", Base, Extra)
};

// What XML can hold.
struct Common {
    bool Flag = false;
    std::int8_t Small = 0;
    std::uint16_t Word = 0;
    std::int64_t Big = 0;
    std::uint64_t Huge = 0;
    float F = 0;
    double D = 0;
    std::string S;
    Kind K = Kind::Alpha;
    std::vector<std::string> Names;
    std::vector<int> Ints;
    std::vector<Inner> Inners;
    std::shared_ptr<Inner> Maybe;
    std::vector<std::uint8_t> Bytes;
    engine::DateTime When;
    engine::TimeSpan Span;
    SALTREIGN_RECORD("Fuzz.Common", Flag, Small, Word, Big, Huge, F, D, S, K, Names, Ints, Inners,
                     Maybe, Bytes, When, Span)
};

struct WithEngineValues {
    Common Core;
    engine::Vector3 Position;
    engine::Quaternion Rotation;
    engine::Color Tint;
    engine::Rect Area;
    engine::Bounds Box;
    engine::Matrix4x4 Transform;
    SALTREIGN_RECORD("Fuzz.WithEngineValues", Core, Position, Rotation, Tint, Area, Box, Transform)
};

// What JSON can hold.
struct JsonRecord {
    WithEngineValues Values;
    engine::serial::Dictionary<std::string, int> Counts;
    engine::serial::Dictionary<int, Inner> ById;
    std::shared_ptr<Base> Poly;
    std::vector<std::shared_ptr<Base>> Many;
    SALTREIGN_RECORD("Fuzz.JsonRecord", Values, Counts, ById, Poly, Many)
};

// What the binary object format can hold.
struct BinaryRecord {
    SALTREIGN_MEMBERWISE
    Common Core;
    engine::serial::Dictionary<std::string, int> Counts;
    engine::serial::Dictionary<std::string, Inner> ByName;
    engine::serial::Dictionary<std::string, engine::serial::Boxed> Objects;
    std::shared_ptr<Base> Poly;
    std::vector<std::string> Purchases;
    SALTREIGN_RECORD("Fuzz.BinaryRecord", Core, Counts, ByName, Objects, Poly, Purchases)
};

}  // namespace fuzz

// Pairs each enumerator with its text; one added to Kind needs an entry here too.
SALTREIGN_ENUM(fuzz::Kind, "Fuzz.Kind", {fuzz::Kind::Alpha, "Alpha"}, {fuzz::Kind::Beta, "Beta"},
               {fuzz::Kind::Gamma, "Gamma"})

namespace fuzz {

inline void RegisterFuzzTypes() {
    using namespace engine::serial;
    RegisterType<Inner>();
    RegisterType<Base>();
    RegisterType<Derived, Base>();
    RegisterType<Common>();
    RegisterType<BinaryRecord>();
    RegisterEnum<Kind>();
}

// Once per process: no log output, the fuzz records registered.
inline void Prepare() {
    // The static's initialiser runs on the first call alone, so later inputs skip the
    // registration.
    static bool ready = [] {
        engine::Log::SetEnabled(false);
        RegisterFuzzTypes();
        return true;
    }();
    (void)ready;
}

}  // namespace fuzz
