#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/DateTime.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Paths.h"
#include "engine/core/StaticAreas.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/testing/TempFolder.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/api/IShop.h"
#include "game/profile/IDevice.h"
#include "game/profile/save/CloudDatabase.h"
#include "game/profile/save/IPlatformCloud.h"
#include "game/profile/save/MigrationManager.h"
#include "game/profile/save/SaveTypes.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace save_test {

using Quorvale::Cloud::CloudDatabase;
using Quorvale::Cloud::DataInfo;
using Quorvale::Cloud::DataType;
using Quorvale::Cloud::SaveInfo;
using Quorvale::Cloud::SaveMeta;
using Bytes = std::vector<std::uint8_t>;

// Saved games kept in memory, answering when the test says so. Signed out it answers at once
// as the real adapter does.
class FakeCloud : public Quorvale::Cloud::IPlatformCloud {
public:
    using Status = Quorvale::Cloud::CloudLoadStatus;

    explicit FakeCloud(const bool& signedIn) : signedIn_(signedIn) {}

    void Load(const std::string& name, LoadAnswer dataLoaded) override {
        loads.push_back(name);
        if (!signedIn_) return dataLoaded(nullptr, Status::NoData);
        pendingLoads.push_back([this, name, dataLoaded] {
            if (!loadFailures.empty()) {
                const Status failure = loadFailures.front();
                loadFailures.pop_front();
                if (failure != Status::Found) return dataLoaded(nullptr, failure);
            }
            auto it = games.find(name);
            if (it == games.end() || it->second.empty()) return dataLoaded(nullptr, Status::NoData);
            auto record = engine::serial::FromNrbf<SaveInfo>(it->second);
            dataLoaded(record, record ? Status::Found : Status::Undecodable);
        });
    }
    void Save(const std::string& name, std::shared_ptr<SaveInfo> data,
              std::function<void(bool)> dataSaved) override {
        if (!signedIn_) return dataSaved(false);
        ++saves;
        pendingSaves.push_back([this, name, data, dataSaved](bool ok) {
            if (ok) games[name] = engine::serial::ToNrbf(*data);
            if (dataSaved) dataSaved(ok);
        });
    }
    void GetAvailableSaves(std::function<void(const std::vector<SaveMeta>&)> cb) override {
        if (!signedIn_) return cb({});
        pendingListings.push_back([this, cb] {
            std::vector<SaveMeta> list;
            if (failListings) return cb(list);  // as the adapter answers a failed listing
            for (const auto& [name, bytes] : games) {
                SaveMeta meta;
                meta.Name = std::make_shared<std::string>(name);
                list.push_back(meta);
            }
            cb(list);
        });
    }
    void Delete(const std::string& name, std::function<void(bool)> cb) override {
        if (!signedIn_) return cb(false);
        pendingDeletes.push_back([this, name, cb] {
            bool found = games.erase(name) != 0;
            cb(found);
        });
    }
    void OpenSavedGame(const SaveMeta&, std::function<void(const Bytes&)>) override {}

    // Answer the oldest pending request of a kind; false when none waits.
    bool AnswerLoad() { return Pop(pendingLoads); }
    bool AnswerSave(bool ok = true) {
        if (pendingSaves.empty()) return false;
        auto answer = std::move(pendingSaves.front());
        pendingSaves.pop_front();
        answer(ok);
        return true;
    }
    bool AnswerListing() { return Pop(pendingListings); }
    bool AnswerDelete() { return Pop(pendingDeletes); }

    std::map<std::string, Bytes> games;
    // How the next answered loads end, oldest first: Found answers as usual, anything else
    // fails that load with no record.
    std::deque<Status> loadFailures;
    bool failListings = false;
    std::vector<std::string> loads;
    int saves = 0;
    std::deque<std::function<void()>> pendingLoads, pendingListings, pendingDeletes;
    std::deque<std::function<void(bool)>> pendingSaves;

private:
    static bool Pop(std::deque<std::function<void()>>& queue) {
        if (queue.empty()) return false;
        auto answer = std::move(queue.front());
        queue.pop_front();
        answer();
        return true;
    }
    const bool& signedIn_;
};

// A shop that holds every product and notes each one granted again.
class RestoringShop : public IShop {
public:
    explicit RestoringShop(std::vector<std::string>& granted) : granted_(granted) {}
    bool GrantProduct(const std::string& id) override {
        granted_.push_back(id);
        return true;
    }

private:
    std::vector<std::string>& granted_;
};

// The device as the save tests set it: signed in or not, with its user and device ids, and the
// platform game service a test hands it.
class SaveDevice : public IDevice {
public:
    SaveDevice(const bool& signedIn, const std::string& userId, const std::string& deviceId)
        : signedIn_(signedIn), userId_(userId), deviceId_(deviceId) {}
    bool IsSignedIn() override { return signedIn_; }
    std::string UserId() override { return signedIn_ ? userId_ : std::string(); }
    std::string DeviceIdentifier() override { return deviceId_; }
    std::string DeviceModel() override { return "Test Phone"; }
    std::shared_ptr<platform::playgames::IPlayGamesPlatform> PlayGames() override { return games; }

    std::shared_ptr<platform::playgames::IPlayGamesPlatform> games;

protected:
    const bool& signedIn_;
    const std::string& userId_;
    const std::string& deviceId_;
};

// A fresh data folder, a fixed clock, the store and the cloud copy over a FakeCloud.
class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetDataDir(dataDir_.path());
        engine::Engine::Reset();
        engine::DateTime::SetFixedLocalOffset(engine::TimeSpan());
        engine::DateTime::SetClock([this] { return now_; });
        RegisterSaveTypes();
        InstallServices();
        StartRun();
    }

    void TearDown() override {
        providers::ResetAll();
        engine::DateTime::SetClock({});
        engine::DateTime::SetFixedLocalOffset(std::nullopt);
        engine::Engine::Reset();
    }

    // A new run of the game: memory forgotten, files and saved games kept.
    void Reboot() {
        engine::StaticState::ResetAll();
        InstallServices();
        StartRun();
    }
    // The save store (with what is read from it once a run) and its cloud copy alone start
    // again, over the files and saved games, while the rest of the game (the catalogues, clocks
    // and services a claim reads) stays as it is: what a claim killed mid-write finds when the
    // store reads its file again.
    void RestartStore() {
        EXPECT_TRUE(engine::StaticAreas::Restart("save store"));
        EXPECT_TRUE(engine::StaticAreas::Restart("cloud copy"));
        StartRun();
    }
    // The store and the cloud copy as a run starts them, over the files and saved games.
    void StartRun() {
        auto games = cloud_ ? cloud_->games : std::map<std::string, Bytes>();
        cloud_ = std::make_shared<FakeCloud>(signedIn_);
        cloud_->games = std::move(games);
        // The service is made (and set up) on first use, as in the game; then its adapter is
        // swapped for the fake.
        CloudDatabase::Instance()->cd = cloud_;
        SecurePlayerPrefs::Init();
        SecurePlayerPrefs::OnDataLoaded.Add(this, [this] { ++dataLoaded_; });
        dataLoaded_ = 0;
    }

    // What stands in for the platform's services; again in every new run, which forgets them.
    virtual void InstallServices() {
        auto device = std::make_unique<SaveDevice>(signedIn_, userId_, deviceId_);
        device_ = device.get();
        providers::Provider<IDevice>::Install(std::move(device));
        providers::Provider<IShop>::Install(std::make_unique<RestoringShop>(restored_));
        ForgetSceneReloads();
    }

    // One frame `seconds` long: real-time delayed calls and main-loop work run.
    void Frame(float seconds) {
        engine::Time::BeginFrame(seconds);
        engine::DelayedCalls::Run();
        engine::MainThreadQueue::RunPending();
    }

    // Starts the game's load and answers the cloud's loads (both the fixed saved game and the
    // device fallback).
    void LoadSignedIn() {
        SecurePlayerPrefs::Load(false);
        while (cloud_->AnswerLoad()) Frame(0.2f);
        Frame(0.2f);
        while (cloud_->AnswerLoad()) Frame(0.2f);
    }

    // The scene loader stands in the hub; a rebuild of the place asks for the hub's scenes.
    static void ForgetSceneReloads() {
        if (LoadInScenes* loader = LoadInScenes::UnSafeInstance()) {
            engine::Object::DestroyImmediate(loader->gameObject());
        }
        LoadInScenes::SetSceneStateForTests(SceneState::Hub);
    }
    // Whether the place was rebuilt since the last ForgetSceneReloads (0 or 1).
    static int SceneReloads() {
        const LoadInScenes* loader = LoadInScenes::UnSafeInstance();
        return loader && !loader->LoadingSet().empty() ? 1 : 0;
    }

    // The local file, once the game's file writer has written what was saved.
    std::filesystem::path SavePath() const {
        engine::WaitForFileWrites();
        return SecurePlayerPrefs::SaveFilePath();
    }
    // The local folder gone, as on a fresh device (after what the file writer still writes).
    static void RemoveLocalFolder() {
        engine::WaitForFileWrites();
        std::filesystem::remove_all(SecurePlayerPrefs::EXTERNAL_DATA_PATH());
    }
    // Reads and writes of the files wait for the game's file writer, as the game's own do.
    static Bytes ReadBytes(const std::filesystem::path& path) {
        engine::WaitForFileWrites();
        std::ifstream in(path, std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(in)), {});
    }
    static void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
        engine::WaitForFileWrites();
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    // The local file as it stood before `play` and after each write `play` made: what a game
    // killed at any moment of `play` starts again from.
    std::vector<Bytes> FilesWrittenBy(const std::function<void()>& play) {
        std::vector<Bytes> files{ReadBytes(SavePath())};
        SecurePlayerPrefs::SetWriteObserverForTests(
            [&files, this] { files.push_back(ReadBytes(SavePath())); });
        play();
        SecurePlayerPrefs::SetWriteObserverForTests({});
        return files;
    }
    // A new run of the store over `file` as the local file (none when it is empty).
    void RebootOver(const Bytes& file) {
        std::error_code ec;
        std::filesystem::remove(SavePath(), ec);
        if (!file.empty()) WriteBytes(SavePath(), file);
        RestartStore();
        SecurePlayerPrefs::Load(false);
    }
    // A game killed right after any write of `files` (FilesWrittenBy of a claim) starts again
    // with the claim paid in full and recorded, or neither: `worth` reads what the player owns
    // of what the claim pays, `record` the store's record of it, `pays` is one claim's worth
    // (0: what the last write holds). The last write records the claim.
    void ExpectEveryKillKeepsTheClaimWhole(const std::vector<Bytes>& files,
                                           const std::function<int()>& worth,
                                           const std::function<std::string()>& record, int pays) {
        ASSERT_GE(files.size(), 2u) << "the claim reaches the file";
        RebootOver(files.front());
        const int worthBefore = worth();
        const std::string recordBefore = record();
        RebootOver(files.back());
        ASSERT_NE(record(), recordBefore) << "the claim's last write records it";
        if (pays == 0) pays = worth() - worthBefore;
        EXPECT_GT(pays, 0);
        for (std::size_t i = 1; i < files.size(); ++i) {
            RebootOver(files[i]);
            const bool recorded = record() != recordBefore;
            EXPECT_EQ(worth() - worthBefore, recorded ? pays : 0)
                << "killed after write " << i << " of " << files.size() - 1 << ", the claim "
                << (recorded ? "recorded" : "not recorded");
        }
    }
    std::shared_ptr<SecurePlayerPrefs::SaveData> FileRecord() const {
        return engine::serial::FromNrbf<SecurePlayerPrefs::SaveData>(ReadBytes(SavePath()));
    }
    void WriteLocalFile(const SecurePlayerPrefs::SaveData& record) {
        WriteBytes(SavePath(), engine::serial::ToNrbf(record));
    }
    void PutCloudGame(const SaveInfo& record, const std::string& name = CloudDatabase::kSaveName) {
        cloud_->games[name] = engine::serial::ToNrbf(record);
    }
    static SaveInfo CloudRecord(double seconds) {
        SaveInfo info;
        info.TotalTimePlayed = engine::TimeSpan::FromSeconds(seconds);
        info.DeviceIdentifier = "device-A";
        return info;
    }
    static DataInfo IntEntry(std::int32_t v) {
        DataInfo d;
        d.DataType = DataType::Int;
        d.value.resize(4);
        std::memcpy(d.value.data(), &v, 4);
        return d;
    }

    engine::TempFolder dataDir_{"save"};
    bool signedIn_ = true;
    std::string userId_ = "player-1";
    std::string deviceId_ = "device-A";
    engine::DateTime now_ = engine::DateTime(2024, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    std::shared_ptr<FakeCloud> cloud_;
    std::vector<std::string> restored_;
    SaveDevice* device_ = nullptr;  // the installed device
    int dataLoaded_ = 0;
};

}  // namespace save_test
