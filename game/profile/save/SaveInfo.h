#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/serial/RecordValues.h"

namespace Quorvale::Cloud {

// The tag of one value of the cloud record: how its bytes are to be read.
enum class DataType : std::int32_t {
    ByteArray = 0,
    Object = 1,
    Float = 2,
    Int = 3,
    String = 4,
    Boolean = 5,
};

}  // namespace Quorvale::Cloud

SALTREIGN_ENUM(Quorvale::Cloud::DataType, "Quorvale.Cloud.DataType",
               {Quorvale::Cloud::DataType::ByteArray, "ByteArray"},
               {Quorvale::Cloud::DataType::Object, "Object"},
               {Quorvale::Cloud::DataType::Float, "Float"}, {Quorvale::Cloud::DataType::Int, "Int"},
               {Quorvale::Cloud::DataType::String, "String"},
               {Quorvale::Cloud::DataType::Boolean, "Boolean"})

namespace Quorvale::Cloud {

// One value of the cloud record: its tag and its encoded bytes (little-endian numbers, UTF-8
// text, binary object data for objects).
struct DataInfo {
    Quorvale::Cloud::DataType DataType = Quorvale::Cloud::DataType::ByteArray;
    std::vector<std::uint8_t> value;
    SALTREIGN_RECORD("Quorvale.Cloud.DataInfo", DataType, value)
};

// The cloud save record: the values of the save store by key plus the bookkeeping that the
// reconciliation relies on. Written whole into one saved game.
struct SaveInfo {
    SALTREIGN_MEMBERWISE
    std::string DeviceIdentifier;  // the main device: the first device that wrote the record
    std::string UserId;            // the user id at the last write
    std::int64_t Count = 0;        // cloud writes accepted for this record
    engine::TimeSpan LastUpdate;   // local time of day at which the record was created
    engine::TimeSpan TotalTimePlayed;
    engine::serial::Dictionary<std::string, DataInfo> Savedata;
    int SaveVersion = 0;
    SALTREIGN_RECORD("Quorvale.Cloud.SaveInfo", DeviceIdentifier, UserId, Count, LastUpdate,
                     TotalTimePlayed, Savedata, SaveVersion)

    // A new, empty record (stamped with the current local time of day).
    static std::shared_ptr<SaveInfo> Create();
    // A deep copy.
    std::shared_ptr<SaveInfo> Clone() const;
};

}  // namespace Quorvale::Cloud
