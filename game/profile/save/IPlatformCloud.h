#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/profile/save/SaveInfo.h"
#include "game/profile/save/SaveMeta.h"

namespace Quorvale::Cloud {

// The player's saved games as the cloud copy reaches them.
class IPlatformCloud {
public:
    using Bytes = std::vector<std::uint8_t>;

    virtual ~IPlatformCloud() = default;
    // dataLoaded is given the saved game's record, or none.
    virtual void Load(const std::string& name,
                      std::function<void(std::shared_ptr<SaveInfo>)> dataLoaded) = 0;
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
