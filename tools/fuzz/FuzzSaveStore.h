#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DelayedCalls.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/serial/Serial.h"
#include "game/foundation/core/Providers.h"
#include "game/profile/IDevice.h"
#include "game/profile/save/CloudDatabase.h"
#include "game/profile/save/IPlatformCloud.h"
#include "game/profile/save/SaveTypes.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "tools/fuzz/FuzzFiles.h"

// The game's save store over the scratch data folder, signed in (or not) to a cloud that
// answers at once with the record `cloudBytes` decodes to. What the store writes stays in the
// scratch folder after the last input: run a target once on an empty input to make seeds.
namespace fuzz {

class InstantCloud : public Quorvale::Cloud::IPlatformCloud {
public:
    std::vector<std::uint8_t> cloudBytes;
    void Load(const std::string&, LoadAnswer answer) override {
        using Status = Quorvale::Cloud::CloudLoadStatus;
        if (cloudBytes.empty()) return answer(nullptr, Status::NoData);
        auto record = engine::serial::FromNrbf<Quorvale::Cloud::SaveInfo>(cloudBytes);
        answer(record, record ? Status::Found : Status::Undecodable);
    }
    // What the store saves is left in the scratch folder as "cloud-record.bin" (a seed for
    // the cloud record's corpus).
    void Save(const std::string&, std::shared_ptr<Quorvale::Cloud::SaveInfo> record,
              std::function<void(bool)> saved) override {
        if (record) {
            const auto bytes = engine::serial::ToNrbf(*record);
            std::ofstream(ScratchFolder() / "cloud-record.bin", std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
        if (saved) saved(true);
    }
    void GetAvailableSaves(
        std::function<void(const std::vector<Quorvale::Cloud::SaveMeta>&)> cb) override {
        cb({});
    }
    void Delete(const std::string&, std::function<void(bool)> cb) override { cb(true); }
    void OpenSavedGame(const Quorvale::Cloud::SaveMeta&,
                       std::function<void(const Bytes&)>) override {}
};

// The device as the store sees it: signed in as "user-1" (or not), with a fixed identifier and
// model.
class FuzzDevice : public IDevice {
public:
    explicit FuzzDevice(bool signedIn) : signedIn_(signedIn) {}
    bool IsSignedIn() override { return signedIn_; }
    std::string UserId() override { return signedIn_ ? std::string("user-1") : std::string(); }
    std::string DeviceIdentifier() override { return "device-1"; }
    std::string DeviceModel() override { return "Fuzz Phone"; }

private:
    bool signedIn_;
};

// Loads the store (local file and, signed in, the cloud record), reads and writes values,
// and saves.
inline void RunSaveStore(bool signedIn, std::vector<std::uint8_t> cloudBytes) {
    static const bool ready = [] {
        engine::Log::SetEnabled(false);
        RegisterSaveTypes();
        return true;
    }();
    (void)ready;
    engine::Paths::SetDataDir(ScratchFolder());
    providers::Provider<IDevice>::Install(std::make_unique<FuzzDevice>(signedIn));
    SecurePlayerPrefs::ResetForTests();
    Quorvale::Cloud::CloudDatabase::ResetForTests();
    auto cloud = std::make_shared<InstantCloud>();
    cloud->cloudBytes = std::move(cloudBytes);
    Quorvale::Cloud::CloudDatabase::Instance()->cd = cloud;
    SecurePlayerPrefs::Init();
    SecurePlayerPrefs::Load(false);
    for (int i = 0; i < 3; ++i) {
        engine::Time::BeginFrame(0.5f);
        engine::DelayedCalls::Run();
        engine::MainThreadQueue::RunPending();
    }
    (void)SecurePlayerPrefs::GetInt("Gold", 0);
    (void)SecurePlayerPrefs::GetFloat("Speed", 0);
    (void)SecurePlayerPrefs::GetString("Name", "");
    (void)SecurePlayerPrefs::GetObject("Fleet");
    SecurePlayerPrefs::SetInt("Gold", 1);
    SecurePlayerPrefs::Save();
    SecurePlayerPrefs::ResetForTests();
    Quorvale::Cloud::CloudDatabase::ResetForTests();
    providers::ResetAll();
    engine::DelayedCalls::Reset();
    engine::Engine::Reset();
}

}  // namespace fuzz
