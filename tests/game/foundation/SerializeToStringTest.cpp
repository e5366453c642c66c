/*
 * Exercises the text forms of records: XML and JSON strings, the XML of a keyed dictionary, and
 * records kept as XML in a preferences store. Failed writes give an empty string and failed reads
 * give an empty result, so callers must test for both. The dictionary tests also pin down what
 * remains in the target after a read fails halfway.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/foundation/core/PlayerPrefsLoadSave.h"
#include "game/foundation/core/SerializableDictionary.h"
#include "game/foundation/core/SerializeToString.h"

namespace serialize_to_string_test {
namespace {

using Quorvale::Serialize::SerializeToString;
using Quorvale::Serialize::TypeNameHandling;

struct Quality {
    int Level = 2;
    std::string Name = "Medium";
    SALTREIGN_RECORD("Quorvale.QualityData", Level, Name)
};

TEST(SerializeToStringTest, XmlAndJsonTextAndTheirFailures) {
    Quality q;
    q.Level = 3;
    std::string xml = SerializeToString::XmlSerializeToString(q);
    // rfind with position 0 can match at the start alone, so this is a prefix test. The root
    // element is the last part of the record name, QualityData from Quorvale.QualityData, and the
    // space after it shows that attributes follow.
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<QualityData ", 0), 0u)
        << xml;
    auto back = SerializeToString::XmlDeserializeFromString<Quality>(xml);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Level, 3);
    EXPECT_EQ(SerializeToString::XmlSerializeToString(std::shared_ptr<Quality>()), "");
    EXPECT_FALSE(SerializeToString::XmlDeserializeFromString<Quality>(""));

    EXPECT_EQ(SerializeToString::JsonSerializeToString(q), R"({"Level":3,"Name":"Medium"})");
    // Name is absent from this text, so the value read keeps the member default, Medium.
    auto json = SerializeToString::JsonDeserializeFromString<Quality>(R"({"Level":4})");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->Level, 4);
    EXPECT_EQ(json->Name, "Medium");
    EXPECT_FALSE(SerializeToString::JsonDeserializeFromString<Quality>(""));
    EXPECT_EQ(SerializeToString::GetJsonConverters(TypeNameHandling::All).typeNameHandling,
              TypeNameHandling::All);
}

struct Cargo {
    virtual ~Cargo() = default;
    int Tons = 1;
    SALTREIGN_RECORD("Quorvale.CargoData", Tons)
};
struct Contraband : Cargo {};  // never registered: it has no JSON form
// The pointer is to the base class, so a Hold can carry a Cargo that the writer knows or a derived
// object that it does not.
struct Hold {
    std::shared_ptr<Cargo> Load;
    SALTREIGN_RECORD("Quorvale.HoldData", Load)
};

// JsonSerializeInto hands the text to the callback when the write succeeds and returns false
// without calling it when the write fails. The plain string version reports the same failure as
// "", which would overwrite good data if stored unchecked.
TEST(SerializeToStringTest, AFailedJsonWriteStoresNothing) {
    std::string stored = "previous";
    Hold hold;
    hold.Load = std::make_shared<Cargo>();
    EXPECT_TRUE(
        SerializeToString::JsonSerializeInto(hold, [&](const std::string& t) { stored = t; }));
    EXPECT_EQ(stored, R"({"Load":{"Tons":1}})");

    stored = "previous";
    // The failure sits in a nested member, yet it makes the whole write of Hold fail; no partial
    // JSON comes out.
    hold.Load = std::make_shared<Contraband>();
    engine::LogCapture log;
    EXPECT_EQ(SerializeToString::JsonSerializeToString(hold), "");
    EXPECT_FALSE(
        SerializeToString::JsonSerializeInto(hold, [&](const std::string& t) { stored = t; }));
    EXPECT_EQ(stored, "previous");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unregistered class"));
}

TEST(SerializeToStringTest, SerializableDictionaryXmlForm) {
    Quorvale::Tools::SerializableDictionary<std::string, std::int64_t> stats;
    EXPECT_EQ(stats.ToXmlDocument(), "<?xml version=\"1.0\" encoding=\"utf-16\"?><root/>");
    Quorvale::Tools::SerializableDictionary<std::string, std::int64_t> empty;
    EXPECT_TRUE(empty.FromXmlDocument(stats.ToXmlDocument()));
    EXPECT_TRUE(empty.empty());

    // Kills is set before Gold and must come out first, so entries follow insertion order, not
    // alphabetical order. The element names come from the C++ types: std::int64_t is written as
    // long.
    stats.Set("Kills", 12);
    stats.Set("Gold", -5);
    std::string text = stats.ToXmlDocument();
    EXPECT_EQ(text,
              "<?xml version=\"1.0\" encoding=\"utf-16\"?><root>"
              "<item><key><string>Kills</string></key><value><long>12</long></value></item>"
              "<item><key><string>Gold</string></key><value><long>-5</long></value></item></root>");
    Quorvale::Tools::SerializableDictionary<std::string, std::int64_t> read;
    ASSERT_TRUE(read.FromXmlDocument(text));
    EXPECT_EQ(read, stats);

    std::string error;
    Quorvale::Tools::SerializableDictionary<std::string, std::int64_t> twice;
    // Entries are added as they are read. The first item stores a = 1, the second hits the
    // duplicate key and stops the read, so the call returns false with a = 1 still in the
    // dictionary.
    EXPECT_FALSE(twice.FromXmlDocument(
        "<root><item><key><string>a</string></key><value><long>1</long></value></item>"
        "<item><key><string>a</string></key><value><long>2</long></value></item></root>",
        &error));
    EXPECT_EQ(twice.at("a"), 1);
    EXPECT_NE(error.find("same key"), std::string::npos);
    EXPECT_FALSE(twice.FromXmlDocument("<root><thing/></root>"));
}

TEST(SerializeToStringTest, PlayerPrefsLoadSaveKeepsRecordsAsXml) {
    const engine::TempFolder dir("serialize-prefs");
    // The data folder is redirected before the store is built. Since dir is declared first, it is
    // destroyed last, after the store that depends on it.
    engine::Paths::SetDataDir(dir.path());
    Quorvale::Utility::PlayerPrefsLoadSave store;
    EXPECT_FALSE(store.GetObject<Quality>("QualityData"));
    Quality q;
    q.Name = "High";
    store.SetObject("QualityData", q);
    // An object is stored as an ordinary string under its key, so GetString sees the same XML that
    // the serializer produces.
    EXPECT_EQ(store.GetString("QualityData", ""), SerializeToString::XmlSerializeToString(q));
    auto back = store.GetObject<Quality>("QualityData");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Name, "High");
    store.SetInt("n", 3);
    store.Clear("n");
    EXPECT_FALSE(store.HasKey("n"));
    store.ClearAll();
    EXPECT_FALSE(store.HasKey("QualityData"));
}

}  // namespace
}  // namespace serialize_to_string_test
