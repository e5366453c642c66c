/*
 * Checks how a saved game's bytes become the level, gold and gems shown in a row, or a damaged
 * label instead. A test puts bytes into the fake cloud's games, gives a row the matching name
 * through SetData, and then releases the answer with AnswerOpens. Because opening never answers by
 * itself, the tests can also look at a row before its bytes arrive or destroy it while it waits.
 */
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/profile/servicescreens/CloudRows.h"
#include "tests/game/profile/save/SaveFixture.h"

namespace screens_test::cloud_rows_test {
namespace {

using Quorvale::Cloud::UI::SaltreignSaveUI;
using save_test::Bytes;
using save_test::CloudDatabase;
using save_test::DataInfo;
using save_test::DataType;
using save_test::SaveInfo;

// The saved games of the save fixture, which also hands out a saved game's bytes when the test
// says so.
class OpeningCloud : public save_test::FakeCloud {
public:
    using FakeCloud::FakeCloud;
    void OpenSavedGame(const save_test::SaveMeta& meta,
                       std::function<void(const Bytes&)> cb) override {
        // The name is copied because meta may be gone by the time the answer runs. The bytes are
        // looked up only then, and a name that is not in games answers with empty bytes.
        pendingOpens.push_back([this, name = meta.NameOrEmpty(), cb] {
            auto it = games.find(name);
            cb(it == games.end() ? Bytes() : it->second);
        });
    }
    void AnswerOpens() {
        // The queue is moved out before it is run, so a callback that opens another game adds to a
        // fresh list and does not disturb this loop. That new request waits for the next call.
        auto opens = std::move(pendingOpens);
        pendingOpens.clear();
        for (auto& open : opens) open();
    }
    std::vector<std::function<void()>> pendingOpens;
};

class CloudRowsTest : public save_test::SaveTest {
protected:
    void SetUp() override {
        save_test::SaveTest::SetUp();
        opening_ = std::make_shared<OpeningCloud>(signedIn_);
        CloudDatabase::Instance()->cd = opening_;
    }

    SaltreignSaveUI* MakeRow() {
        auto* object = engine::GameObject::Create("Row");
        auto* row = object->AddComponent<SaltreignSaveUI>();
        row->Stats = engine::GameObject::Create("Stats");
        // The stats and the damaged label both start hidden, so whichever is visible later was
        // shown by the row.
        row->Stats->SetActive(false);
        row->DamagedLabel = engine::GameObject::Create("Damaged");
        row->DamagedLabel->SetActive(false);
        row->GoldText = engine::GameObject::Create("Gold")->AddComponent<engine::Text>();
        row->GemsText = engine::GameObject::Create("Gems")->AddComponent<engine::Text>();
        row->LevelText = engine::GameObject::Create("Level")->AddComponent<engine::Text>();
        return row;
    }
    static save_test::SaveMeta Meta(const std::string& name) {
        save_test::SaveMeta meta;
        meta.Name = std::make_shared<std::string>(name);
        return meta;
    }
    // Lowest byte first: 1200 is 0x04B0 and becomes B0 04 00 00.
    static Bytes IntBytes(std::int32_t v) {
        return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
    }

    std::shared_ptr<OpeningCloud> opening_;
};

TEST_F(CloudRowsTest, ARowShowsTheLevelGoldAndGemsOfItsSavedGame) {
    SaveInfo record;
    // The stored level counts from zero, so 4 is shown as "Lvl 5".
    record.Savedata.Set("Level", DataInfo{DataType::Int, IntBytes(4)});
    record.Savedata.Set("HardCurrency", DataInfo{DataType::Int, IntBytes(1200)});
    // Read as an int whatever the tag says.
    record.Savedata.Set("IAPCurrency", DataInfo{DataType::ByteArray, {30, 0, 0, 0, 0, 0, 0, 0}});
    opening_->games["other-phone"] = engine::serial::ToNrbf(record);

    auto* row = MakeRow();
    row->SetData(Meta("other-phone"));
    EXPECT_FALSE(row->Stats->activeSelf());  // nothing before the bytes arrive
    opening_->AnswerOpens();
    EXPECT_TRUE(row->Stats->activeSelf());
    EXPECT_FALSE(row->DamagedLabel->activeSelf());
    EXPECT_EQ(row->LevelText->text(), "Lvl 5");
    EXPECT_EQ(row->GoldText->text(), "1200");
    EXPECT_EQ(row->GemsText->text(), "30");
}

TEST_F(CloudRowsTest, ADamagedOrForeignSavedGameShowsAsDamagedWithoutStats) {
    // The cases range from no bytes at all to a well-formed stream that holds a different type of
    // record, so being decodable is not enough for a row to show stats.
    const std::map<std::string, Bytes> cases = {
        {"empty", {}},
        {"garbage", {0x00, 0x01, 0x02, 0x03, 0xff, 0xfe}},
        {"another record", engine::serial::ToNrbf(Meta("not a save"))},
        {"truncated",
         [] {
             SaveInfo record;
             record.Savedata.Set("HardCurrency", DataInfo{DataType::Int, IntBytes(5)});
             auto bytes = engine::serial::ToNrbf(record);
             // Half of a valid stream keeps a proper beginning but loses its end.
             bytes.resize(bytes.size() / 2);
             return bytes;
         }()},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        opening_->games[name] = bytes;
        auto* row = MakeRow();
        row->SetData(Meta(name));
        opening_->AnswerOpens();
        EXPECT_FALSE(row->Stats->activeSelf());
        EXPECT_TRUE(row->DamagedLabel->activeSelf());
        // Gold is -1 even for the truncated record, which was written with 5, so no partly read
        // value is kept.
        EXPECT_EQ(row->Gold, -1);
    }
}

TEST_F(CloudRowsTest, ARowRemovedBeforeItsSavedGameArrivesIgnoresIt) {
    SaveInfo record;
    record.Savedata.Set("HardCurrency", DataInfo{DataType::Int, IntBytes(7)});
    opening_->games["late"] = engine::serial::ToNrbf(record);
    auto* row = MakeRow();
    // Taken before the row is destroyed, as the row cannot be asked afterwards. Stats was created
    // without a parent, so it outlives the row's object and can still be checked.
    auto* stats = row->Stats.Get();
    row->SetData(Meta("late"));
    engine::Object::DestroyImmediate(row->gameObject());
    opening_->AnswerOpens();
    EXPECT_FALSE(stats->activeSelf());
}

}  // namespace
}  // namespace screens_test::cloud_rows_test
