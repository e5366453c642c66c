#pragma once

// What a record's header needs: the record base, the field macros and the names of the content
// reader and its JSON value, for records that declare ReadFields or ReadJson members. The
// reader itself (engine/core/JsonRecord.h, with the JSON library) is for the sources that
// read.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/ContentRecord.h"
#include "engine/core/RecordFields.h"

namespace engine {
class JsonReader;
}  // namespace engine
