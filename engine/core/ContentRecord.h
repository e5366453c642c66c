#pragma once

#include <string>
#include <utility>

namespace engine {

// Base of every typed content record (ships, guns, balance tables...) that Resources reads
// from JSON. One instance per asset is shared by the whole run, so a record may hold state.
// Declare the fields with SALTREIGN_RECORD (engine/core/RecordFields.h).
class ContentRecord {
public:
    virtual ~ContentRecord() = default;

    // The asset's name: its file name, or its "name" inside a file of several records.
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Runs once after the record has been read, before anyone is handed it.
    virtual void OnLoaded() {}

private:
    std::string name_;
};

}  // namespace engine
