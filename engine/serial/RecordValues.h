#pragma once

// What a record's header needs to declare its fields for the serialisers: the field walk and the
// forms of the engine's values and of DateTime and TimeSpan, without any of the formats (their
// libraries stay with the sources that read or write them: Json.h, Xml.h, NrbfCodec.h).
#include "engine/serial/CoreTypes.h"
#include "engine/serial/EngineValues.h"
#include "engine/serial/Fields.h"
