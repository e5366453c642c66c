#pragma once

// What a record's header needs: the record base, the field macros and the names of the content
// reader and its JSON value, for records that declare ReadFields or ReadJson members. The
// reader itself (engine/core/JsonRecord.h) is for the sources that read; it needs only the JSON
// library's declarations, so a source that looks into JSON values itself includes the library.
#include <nlohmann/json_fwd.hpp>

#include "engine/core/ContentRecord.h"
#include "engine/core/RecordFields.h"

namespace engine {
class JsonReader;
}  // namespace engine
