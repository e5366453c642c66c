/*
 * Pins the byte and text forms in which progress is stored: the local record, the cloud record and
 * the XML description of a cloud save. The two binary tests compare a type header spelled out by
 * hand and then a whole stream from the fixture folder, so a renamed, reordered or retyped member
 * shows up as a byte difference. They also go through the running save code, writing values with
 * its setters or files and reading back what it holds. The XML test stands apart from the shared
 * fixture and installs its own clock and device.
 */
#include "SaveFixture.h"

#include "engine/serial/Xml.h"
#include "game/profile/save/AndroidCloudSaving.h"
#include "tests/support/SourceDir.h"

namespace save_test::save_format_test {
namespace {

// Reads in binary mode so that no byte is translated. A file that cannot be opened gives empty
// Bytes, so a missing fixture appears as a mismatch or a failed decode in the caller.
Bytes Fixture(const std::string& name) {
    std::ifstream in(std::filesystem::path(test_support::SourceDir()) / "tests/fixtures" / name,
                     std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), {});
}

// Clamps n to the size, so output shorter than the expected header compares unequal instead of
// being read past its end.
Bytes Head(const Bytes& bytes, std::size_t n) {
    return Bytes(bytes.begin(),
                 bytes.begin() + static_cast<std::ptrdiff_t>(std::min(n, bytes.size())));
}

// The stream header, the game's library record and the class record of the save file, byte
// by byte: member names in field order, then their binary types.
const Bytes kSaveDataHead = {
    0x00, 0x01, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00,  // header, root object 1
    0x0c, 0x02, 0x00, 0x00, 0x00, 0x09, 'S',  'a',  'l',  't',  'r',  'e',  'i',  'g',
    'n',  // library 2 "Saltreign"
    0x05, 0x01, 0x00, 0x00, 0x00, 0x1a, 'S',  'e',  'c',  'u',  'r',  'e',  'P',  'l',  'a',
    'y',  'e',  'r',  'P',  'r',  'e',  'f',  's',  '+',  'S',  'a',  'v',  'e',  'D',  'a',
    't',  'a',  0x0a, 0x00, 0x00, 0x00,  // class 1, ten members
    0x0a, 'T',  'i',  'm',  'e',  'P',  'l',  'a',  'y',  'e',  'd',  0x09, 'T',  'i',  'm',
    'e',  'S',  't',  'a',  'r',  't',  0x0b, 'S',  'a',  'v',  'e',  'V',  'e',  'r',  's',
    'i',  'o',  'n',  0x08, 'S',  'o',  'c',  'i',  'a',  'l',  'I',  'D',  0x09, 'I',  'n',
    't',  'V',  'a',  'l',  'u',  'e',  's',  0x0b, 'F',  'l',  'o',  'a',  't',  'V',  'a',
    'l',  'u',  'e',  's',  0x0c, 'S',  't',  'r',  'i',  'n',  'g',  'V',  'a',  'l',  'u',
    'e',  's',  0x0a, 'L',  'o',  'n',  'g',  'V',  'a',  'l',  'u',  'e',  's',  0x0c, 'O',
    'b',  'j',  'e',  'c',  't',  'V',  'a',  'l',  'u',  'e',  's',  0x10, 'O',  'f',  'f',
    'l',  'i',  'n',  'e',  'P',  'u',  'r',  'c',  'h',  'a',  's',  'e',  's',  0x00, 0x00,
    0x00, 0x01, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03,  // Primitive x3, String, SystemClass x6
    0x06, 0x0d, 0x08,                                // Double, DateTime, Int32
};

TEST_F(SaveTest, TheLocalFileHasTheSaveFileLayout) {
    // Set before Reboot so that the start already runs signed out.
    signedIn_ = false;
    Reboot();
    SecurePlayerPrefs::DeleteLocal(true);  // writes a new, empty record
    const Bytes written = ReadBytes(SavePath());
    // Checked apart from the whole file, so a failure here points at the type layout, while a
    // failure of the next check alone points at the values after it.
    EXPECT_EQ(Head(written, kSaveDataHead.size()), kSaveDataHead);
    EXPECT_EQ(written, Fixture("serial/written_savedata_new.bin"));

    // A full record from the fixture set reads and writes back unchanged.
    WriteBytes(SavePath(), Fixture("serial/savedata_full.bin"));
    Reboot();
    auto data = SecurePlayerPrefs::GetSaveData();
    ASSERT_TRUE(data);
    // Without this, an empty record would satisfy the comparisons below while proving nothing
    // about the fixture.
    EXPECT_FALSE(data->IntValues.empty());
    SecurePlayerPrefs::LocalSave();
    auto again = FileRecord();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->IntValues, data->IntValues);
    EXPECT_EQ(again->StringValues, data->StringValues);
    EXPECT_EQ(again->OfflinePurchases, data->OfflinePurchases);
}

TEST_F(SaveTest, TheCloudRecordHasItsLayoutAndTagEncodings) {
    const Bytes head = {
        0x00, 0x01, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff, 0x01, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x0c, 0x02, 0x00, 0x00, 0x00, 0x09, 'S',  'a',  'l',  't',  'r',
        'e',  'i',  'g',  'n',  0x05, 0x01, 0x00, 0x00, 0x00, 0x17, 'Q',  'u',  'o',  'r',
        'v',  'a',  'l',  'e',  '.',  'C',  'l',  'o',  'u',  'd',  '.',  'S',  'a',  'v',
        'e',  'I',  'n',  'f',  'o',  0x07, 0x00, 0x00, 0x00,  // class 1, seven members
        0x10, 'D',  'e',  'v',  'i',  'c',  'e',  'I',  'd',  'e',  'n',  't',  'i',  'f',
        'i',  'e',  'r',  0x06, 'U',  's',  'e',  'r',  'I',  'd',  0x05, 'C',  'o',  'u',
        'n',  't',  0x0a, 'L',  'a',  's',  't',  'U',  'p',  'd',  'a',  't',  'e',  0x0f,
        'T',  'o',  't',  'a',  'l',  'T',  'i',  'm',  'e',  'P',  'l',  'a',  'y',  'e',
        'd',  0x08, 'S',  'a',  'v',  'e',  'd',  'a',  't',  'a',  0x0b, 'S',  'a',  'v',
        'e',  'V',  'e',  'r',  's',  'i',  'o',  'n',  0x01, 0x01, 0x00, 0x00, 0x00, 0x03,
        0x00,              // String, String, Primitive x3, SystemClass, Primitive
        0x09, 0x0c, 0x0c,  // Int64, TimeSpan, TimeSpan
    };
    // A default record is enough here, because the header describes names and types and holds no
    // member values.
    SaveInfo info;
    const Bytes written = engine::serial::ToNrbf(info);
    EXPECT_EQ(Head(written, head.size()), head);
    auto full = engine::serial::FromNrbf<SaveInfo>(Fixture("serial/saveinfo_full.bin"));
    ASSERT_TRUE(full);
    // The expected output is a fixture of its own, so the bytes read and the bytes written need
    // not be identical.
    EXPECT_EQ(engine::serial::ToNrbf(*full), Fixture("serial/written_saveinfo.bin"));

    // Value encodings of the cloud record.
    PutCloudGame(CloudRecord(0));
    LoadSignedIn();
    CloudDatabase::SetInt("i", -2);
    CloudDatabase::SetLong("l", 0x0102030405060708LL);
    CloudDatabase::SetFloat("f", 1.5f);
    CloudDatabase::SetString("s", "A\xc3\xa9");
    CloudDatabase::SetBool("b", true);
    auto& values = CloudDatabase::GetSaveData()->Savedata;
    struct Case {
        const char* key;
        DataType tag;
        Bytes bytes;
    };
    // Numbers are stored little-endian: -2 is 0xfffffffe and gives fe ff ff ff, and 1.5f is
    // 0x3fc00000 and gives 00 00 c0 3f. SetInt and SetLong share the Int tag, so the length, 4 or
    // 8 bytes, is what tells them apart. The string is its bare UTF-8 bytes, with neither length
    // nor terminator.
    const Case cases[] = {
        {"i", DataType::Int, {0xfe, 0xff, 0xff, 0xff}},
        {"l", DataType::Int, {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}},
        {"f", DataType::Float, {0x00, 0x00, 0xc0, 0x3f}},
        {"s", DataType::String, {'A', 0xc3, 0xa9}},
        {"b", DataType::Boolean, {0x01}},
    };
    for (const auto& c : cases) {
        const DataInfo* entry = values.Find(c.key);
        // Ends the test on a missing key, since the next lines dereference the entry.
        ASSERT_TRUE(entry) << c.key;
        EXPECT_EQ(entry->DataType, c.tag) << c.key;
        EXPECT_EQ(entry->value, c.bytes) << c.key;
    }
}

// Uses plain TEST, so the type registration, clock, offset and device that the description depends
// on are set up in the body.
TEST(SaveMetaText, TheDescriptionIsTheXmlOfTheMeta) {
    RegisterSaveTypes();
    // A zero offset makes local time equal UTC, so the expected 12:30:00 does not depend on the
    // machine's time zone.
    engine::DateTime::SetFixedLocalOffset(engine::TimeSpan());
    engine::DateTime::SetClock(
        [] { return engine::DateTime(2024, 3, 1, 12, 30, 0, engine::DateTimeKind::Utc); });
    const bool signedIn = false;
    const std::string user, device = "device-A";
    providers::Provider<IDevice>::Install(std::make_unique<SaveDevice>(signedIn, user, device));
    SaveInfo info;
    info.TotalTimePlayed = engine::TimeSpan::FromSeconds(90);
    info.SaveVersion = 1;

    const std::string text = Quorvale::Cloud::AndroidCloudSaving::DescriptionFor(info);

    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-16\"?>", 0), 0u) << text;
    const char* order[] = {"<SaveMeta",
                           "<DeviceID>device-A</DeviceID>",
                           "<DeviceModelName>Test Phone</DeviceModelName>",
                           "<LastModifiedTimestamp>2024-03-01T12:30:00",
                           "<TotalPlayedTime",
                           "<SaveVersion>1</SaveVersion>"};
    // Each search starts where the previous part was found, so an element that is present but out
    // of order fails too. Parts without a closing bracket leave attributes, or the rest of the
    // timestamp, open.
    std::size_t at = 0;
    for (const char* part : order) {
        std::size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << part << "\n" << text;
        at = found;
    }
    // The opening bracket keeps DeviceModelName from matching, so this fails only on an element
    // whose own name begins with Name.
    EXPECT_EQ(text.find("<Name"), std::string::npos);
    auto back = engine::serial::FromXmlText<SaveMeta>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->DeviceModelName, "Test Phone");
    // The provider, clock and offset are global to the process and would otherwise carry over into
    // tests that run later.
    providers::ResetAll();
    engine::DateTime::SetClock({});
    engine::DateTime::SetFixedLocalOffset(std::nullopt);
}

}  // namespace
}  // namespace save_test::save_format_test
