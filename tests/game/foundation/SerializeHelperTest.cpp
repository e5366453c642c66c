/*
 * Checks that records survive a trip to bytes and back, and a member-by-member copy through an
 * editable list of named values. The fixture registers both record types before each test. The
 * failure cases expect an empty result, not an exception, for a null object, absent bytes, plain
 * text and bytes of a different class.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/serial/Serial.h"
#include "game/foundation/core/SerializeHelper.h"

namespace serialize_helper_test {
namespace {

using Quorvale::Serialize::SerializeHelper;

struct Profile {
    SALTREIGN_MEMBERWISE
    std::string Name = "none";
    std::int64_t Count = 0;
    std::shared_ptr<std::string> Note;
    std::vector<std::string> Tags;
    SALTREIGN_RECORD("Quorvale.Test.Profile", Name, Count, Note, Tags)
};

struct Other {
    int X = 0;
    SALTREIGN_RECORD("Quorvale.Test.Other", X)
};

class SerializeHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::serial::RegisterType<Profile>();
        engine::serial::RegisterType<Other>();
    }
};

TEST_F(SerializeHelperTest, BytesAndBack) {
    Profile p;
    p.Name = "Ann";
    p.Count = 7;
    p.Tags = {"a"};
    auto bytes = SerializeHelper::ObjectToByteArray(p);
    auto back = SerializeHelper::ByteArrayToObject<Profile>(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Name, "Ann");
    EXPECT_EQ(back->Count, 7);
    EXPECT_EQ(back->Tags, p.Tags);
    // Without a type argument the class has to come from the bytes themselves, so this checks just
    // that some object is made.
    EXPECT_TRUE(SerializeHelper::ByteArrayToObject(bytes));

    EXPECT_FALSE(SerializeHelper::ObjectToByteArray(std::shared_ptr<Profile>()));
    EXPECT_FALSE(SerializeHelper::ByteArrayToObject(std::optional<SerializeHelper::Bytes>()));
    const SerializeHelper::Bytes text = {'h', 'e', 'l', 'l', 'o'};
    EXPECT_FALSE(SerializeHelper::ByteArrayToObject(text));
    EXPECT_FALSE(SerializeHelper::ByteArrayToObject<Other>(bytes));  // another class
}

TEST_F(SerializeHelperTest, MemberByMemberCopyLeavesOutNoneAndKeepsDefaults) {
    Profile p;
    p.Name = "Bo";
    auto info = SerializeHelper::SerializeObject(p);
    std::vector<std::string> names;
    for (const auto& m : info->members) names.push_back(m.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Name", "Count", "Tags"}));  // Note holds none

    // Unknown members are skipped; a member that does not convert logs and keeps the default.
    info->members.push_back({"Retired", engine::serial::nrbf::TypeSpec::String(),
                             engine::serial::nrbf::Value::MakeString("x")});
    // Index 1 is Count because members keep declaration order and the extra one above was appended
    // at the end. Putting a string there makes the conversion to an integer fail.
    info->members[1].value = engine::serial::nrbf::Value::MakeString("seven");
    engine::LogCapture log;
    Profile read;
    // 99 differs from the class default of 0, so the later check shows that a failed member leaves
    // the target's existing value alone.
    read.Count = 99;
    SerializeHelper::DeserializeObject(*info, read);
    EXPECT_EQ(read.Name, "Bo");
    EXPECT_EQ(read.Count, 99);
    EXPECT_TRUE(log.Contains("Deserialize error: "));

    auto clone = SerializeHelper::DeepClone(p);
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->Name, "Bo");
}

}  // namespace
}  // namespace serialize_helper_test
