#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/profile/save/SaveInfo.h"
#include "game/profile/save/SaveMeta.h"

namespace Quorvale::Cloud {

// How a load of a saved game ended. Only NoData (the saved game opened and holds nothing)
// means that there is no saved game; after Failed (no answer in time, the service answered an
// error, the data could not be read) or Undecodable (the data is not a cloud save record) the
// saved game may well hold the player's progress.
enum class CloudLoadStatus { Found, NoData, Failed, Undecodable };

// The player's saved games as the cloud copy reaches them.
class IPlatformCloud {
public:
    using Bytes = std::vector<std::uint8_t>;
    // The record (Found only) and how the load ended.
    using LoadAnswer = std::function<void(std::shared_ptr<SaveInfo>, CloudLoadStatus)>;

    virtual ~IPlatformCloud() = default;
    virtual void Load(const std::string& name, LoadAnswer dataLoaded) = 0;
    // dataSaved is given whether the write succeeded.
    virtual void Save(const std::string& name, std::shared_ptr<SaveInfo> savedData,
                      std::function<void(bool)> dataSaved) = 0;
    virtual void GetAvailableSaves(
        std::function<void(const std::vector<SaveMeta>&)> availableSaves) = 0;
    // dataDeleted is given whether the deletion was started.
    virtual void Delete(const std::string& name, std::function<void(bool)> dataDeleted) = 0;
    // callback is given the raw data of a listed saved game.
    virtual void OpenSavedGame(const SaveMeta& meta,
                               std::function<void(const Bytes&)> callback) = 0;
};

}  // namespace Quorvale::Cloud
