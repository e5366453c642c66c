/*
 * Declares the record shapes of a save and of a cloud record, each as plain fields followed by a
 * macro that lists the fields and gives the type name used in texts. SaveData keeps its values in
 * one dictionary per value type, while SaveInfo maps keys to DataInfo, an array of bytes with a
 * tag. RegisterSaveRecords enters the records and the enum in the serialiser's registry, which has
 * to happen before a text that names one of these types is read.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/serial/Serial.h"

// The record shapes of the save file and the cloud record, as the fixture files hold them.
namespace serial_test {

using engine::serial::Boxed;
using engine::serial::Dictionary;

struct SaveData {
    SALTREIGN_MEMBERWISE
    double TimePlayed = -1;
    engine::DateTime TimeStart;
    int SaveVersion = 0;
    std::string SocialID;
    Dictionary<std::string, int> IntValues;
    Dictionary<std::string, float> FloatValues;
    Dictionary<std::string, std::string> StringValues;
    Dictionary<std::string, std::int64_t> LongValues;
    Dictionary<std::string, Boxed> ObjectValues;
    std::vector<std::string> OfflinePurchases;
    // The names listed here become the JSON names, written in this order, so renaming or moving a
    // field changes the saved text.
    SALTREIGN_RECORD("SecurePlayerPrefs+SaveData", TimePlayed, TimeStart, SaveVersion, SocialID,
                     IntValues, FloatValues, StringValues, LongValues, ObjectValues,
                     OfflinePurchases)
};

enum class DataType { ByteArray = 0, Object = 1, Float = 2, Int = 3, String = 4, Boolean = 5 };

}  // namespace serial_test

SALTREIGN_ENUM(serial_test::DataType, "Quorvale.Cloud.DataType",
               {serial_test::DataType::ByteArray, "ByteArray"},
               {serial_test::DataType::Object, "Object"}, {serial_test::DataType::Float, "Float"},
               {serial_test::DataType::Int, "Int"}, {serial_test::DataType::String, "String"},
               {serial_test::DataType::Boolean, "Boolean"})

namespace serial_test {

struct DataInfo {
    // The type carries its namespace because the member has the same name: after this declaration
    // a bare DataType inside the struct means the member.
    serial_test::DataType DataType = serial_test::DataType::ByteArray;
    std::vector<std::uint8_t> value;
    SALTREIGN_RECORD("Quorvale.Cloud.DataInfo", DataType, value)
};

struct SaveInfo {
    SALTREIGN_MEMBERWISE
    std::string DeviceIdentifier;
    std::string UserId;
    std::int64_t Count = 0;
    engine::TimeSpan LastUpdate;
    engine::TimeSpan TotalTimePlayed;
    Dictionary<std::string, DataInfo> Savedata;
    int SaveVersion = 0;
    SALTREIGN_RECORD("Quorvale.Cloud.SaveInfo", DeviceIdentifier, UserId, Count, LastUpdate,
                     TotalTimePlayed, Savedata, SaveVersion)
};

inline void RegisterSaveRecords() {
    engine::serial::RegisterType<SaveData>();
    engine::serial::RegisterType<SaveInfo>();
    engine::serial::RegisterType<DataInfo>();
    engine::serial::RegisterEnum<DataType>();
}

}  // namespace serial_test
