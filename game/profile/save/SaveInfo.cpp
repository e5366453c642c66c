/*
 * Creates cloud save records and copies them whole.
 */
#include "game/profile/save/SaveInfo.h"

#include "engine/core/DateTime.h"
#include "engine/serial/NrbfCodec.h"

namespace Quorvale::Cloud {

std::shared_ptr<SaveInfo> SaveInfo::Create() {
    auto record = std::make_shared<SaveInfo>();
    record->LastUpdate = engine::DateTime::Now().TimeOfDay();
    return record;
}

// A copy that throws a standard exception is answered with null, so callers have to test the
// result.
std::shared_ptr<SaveInfo> SaveInfo::Clone() const {
    try {
        return engine::serial::DeepClone(*this);
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace Quorvale::Cloud
