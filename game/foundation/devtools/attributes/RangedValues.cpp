/*
 * Draws and describes the two range types, leaving the random choice to the engine.
 */
#include "game/foundation/devtools/attributes/RangedValues.h"

#include "engine/core/Random.h"
#include "engine/core/TextFormat.h"

namespace {

template <class N>
std::string Describe(const char* name, N min, N max) {
    // The leading std::string makes each + a string join; two C strings cannot be added.
    return std::string("[Class: ") + name + ", Min: " + engine::TextFormat::ToString(min) +
           ", Max: " + engine::TextFormat::ToString(max) + "]";
}

}  // namespace

float RangedFloat::GetRandomValue() const {
    return engine::Random::Range(min, max);
}

std::string RangedFloat::ToString() const {
    return Describe("RangedFloat", min, max);
}

std::int32_t RangedInt::GetRandomValue() const {
    // The default range 0..1 therefore yields only 0.
    return engine::Random::Range(min, max);
}

std::string RangedInt::ToString() const {
    return Describe("RangedInt", min, max);
}
