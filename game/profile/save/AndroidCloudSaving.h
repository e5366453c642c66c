#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/profile/save/IPlatformCloud.h"

namespace platform::playgames {
class IPlayGamesPlatform;
struct SavedGameMetadata;
enum class SavedGameRequestStatus : int;
}  // namespace platform::playgames

namespace Quorvale::Cloud {

// The player's saved games on the platform game service. Each saved game holds a SaveInfo
// record as binary object data and a SaveMeta record as XML text in its description. A load
// waits at most 30 seconds of real time for the service to open the saved game; that limit
// belongs to its own load, so a late timer never answers a later load.
class AndroidCloudSaving : public IPlatformCloud,
                           public std::enable_shared_from_this<AndroidCloudSaving> {
public:
    using Status = platform::playgames::SavedGameRequestStatus;
    using Metadata = platform::playgames::SavedGameMetadata;

    static constexpr float kLoadTimeoutSeconds = 30.0f;

    // Over the device's platform game service (IDevice::PlayGames) or the given one.
    AndroidCloudSaving();
    explicit AndroidCloudSaving(std::shared_ptr<platform::playgames::IPlayGamesPlatform> games);
    ~AndroidCloudSaving() override;

    void Load(const std::string& name, LoadAnswer dataLoaded) override;
    void Save(const std::string& name, std::shared_ptr<SaveInfo> savedData,
              std::function<void(bool)> dataSaved) override;
    void GetAvailableSaves(
        std::function<void(const std::vector<SaveMeta>&)> availableSaves) override;
    void Delete(const std::string& name, std::function<void(bool)> dataDeleted) override;
    void OpenSavedGame(const SaveMeta& meta, std::function<void(const Bytes&)> callback) override;

    // The answers of the service (and of the load's timer) for the load `request`.
    virtual void OnSavedGameOpened(Status status, const Metadata& game, std::uint64_t request);
    virtual void OnSavedGameDataRead(Status status, const Bytes& data, std::uint64_t request);
    // The open answer for the write `request`.
    virtual void OnOpenSavedGame(Status status, const Metadata& game,
                                 std::shared_ptr<SaveInfo> data, std::uint64_t request);

    // The description text written for a record.
    static std::string DescriptionFor(const SaveInfo& record);

    LoadAnswer DataLoaded;
    std::vector<std::function<void(const std::vector<SaveMeta>&)>> AvailableSaves;
    // The pending writes by request: each is answered by its own commit only.
    std::map<std::uint64_t, std::function<void(bool)>> DataSaved;
    std::vector<std::function<void(bool)>> DataRemoved;
    bool loadCalled = false;

private:
    std::shared_ptr<platform::playgames::IPlayGamesPlatform> Games() const;
    void SaveData(const Metadata& metadata, std::shared_ptr<SaveInfo> savedData,
                  std::uint64_t request);
    void AnswerSaved(std::uint64_t request, bool success);
    void AnswerLoad(std::shared_ptr<SaveInfo> record, CloudLoadStatus status);

    std::shared_ptr<platform::playgames::IPlayGamesPlatform> games_;
    std::uint64_t loadRequest_ = 0;   // the pending load
    std::uint64_t timer_ = 0;         // its timeout call
    std::uint64_t writeRequest_ = 0;  // the last write asked for
};

}  // namespace Quorvale::Cloud
