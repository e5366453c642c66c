#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/profile/save/IPlatformCloud.h"

namespace Quorvale::Cloud {

// Stands in for the saved games where there is no service: loads answer none, writes and
// deletions true, listings an empty list, all at once.
class EditorFakeCloudSaving : public IPlatformCloud {
public:
    void Load(const std::string&, LoadAnswer dataLoaded) override {
        if (dataLoaded) dataLoaded(nullptr, CloudLoadStatus::NoData);
    }
    void Save(const std::string&, std::shared_ptr<SaveInfo>,
              std::function<void(bool)> dataSaved) override {
        if (dataSaved) dataSaved(true);
    }
    void GetAvailableSaves(
        std::function<void(const std::vector<SaveMeta>&)> availableSaves) override {
        if (availableSaves) availableSaves({});
    }
    void Delete(const std::string&, std::function<void(bool)> dataDeleted) override {
        if (dataDeleted) dataDeleted(true);
    }
    void OpenSavedGame(const SaveMeta&, std::function<void(const Bytes&)>) override {}
};

}  // namespace Quorvale::Cloud
