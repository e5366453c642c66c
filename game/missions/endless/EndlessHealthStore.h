#pragma once

#include <memory>
#include <string>
#include <string_view>

class HealthModifierSaveData;

// The carried hull health of the endless mode, kept in the secure store under
// "EndlessHealthModifer" as JSON. Reading only ever builds a HealthModifierSaveData (with
// nested ones for the companions): type names in the stored text are ignored, fractions are
// clamped to 0..1 (a value that is not a number reads as full), and text that is empty or not
// such a record gives a full-health record.
namespace EndlessHealthStore {

inline constexpr const char* kKey = "EndlessHealthModifer";

// The record that `text` holds; never none.
std::shared_ptr<HealthModifierSaveData> Parse(std::string_view text);
std::string Format(const HealthModifierSaveData& record);

// The stored record (full when none is stored), and storing one.
std::shared_ptr<HealthModifierSaveData> Load();
void Store(const HealthModifierSaveData& record);

}  // namespace EndlessHealthStore
