// The profile's skill list read from "Skills": the saved records name their assets, start at
// their tiers and still take a higher tier saved under the asset's ID.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/profile/save/SecurePlayerPrefs.h"
#include "tests/game/profile/account/AccountFixture.h"

namespace account_test::saved_skills_test {
namespace {

std::vector<std::pair<std::string, int>> Read(const Account& account) {
    std::vector<std::pair<std::string, int>> skills;
    for (const auto& skill : account.Skills)
        skills.emplace_back(skill->UpgradeItemData()->ID, skill->TotalTier);
    return skills;
}

TEST_F(AccountTest, TheSavedSkillListIsReadByTheProfile) {
    struct Row {
        const char* what;
        const char* saved;
        std::vector<std::pair<std::string, int>> skills;
    };
    const std::vector<Row> rows = {
        {"no list: the first four",
         "",
         {{"Skill0", 0}, {"Skill1", 0}, {"Skill2", 3}, {"Skill3", 0}}},
        {"a list with type names",
         R"([{"$type":"SkillUpgradeItem","ID":"Skill4","Player":1,"TotalTier":7},)"
         R"({"$type":"SkillUpgradeItem","ID":"Skill2","Player":1,"TotalTier":1}])",
         {{"Skill4", 7}, {"Skill2", 3}}},
        {"an unknown skill is left out",
         R"([{"ID":"Gone","TotalTier":2},{"ID":"Skill1"}])",
         {{"Skill1", 0}}},
        {"an empty list", "[]", {}},
        {"unreadable text: the first four",
         "{not json",
         {{"Skill0", 0}, {"Skill1", 0}, {"Skill2", 3}, {"Skill3", 0}}},
    };
    Profile();  // a running game, whose quit writes the store
    for (const Row& row : rows) {
        SecurePlayerPrefs::SetInt("Skill2", 3);  // a forged skill's own key
        SecurePlayerPrefs::SetString("Skills", row.saved);
        Account* account = Restart();
        EXPECT_EQ(Read(*account), row.skills) << row.what;
        EXPECT_EQ(SecurePlayerPrefs::GetString("Skills", ""), row.saved)
            << row.what << ": the profile never writes the list";
    }
}

}  // namespace
}  // namespace account_test::saved_skills_test
