/*
 * Owns the single state record that the save store and the cloud copy share.
 */
#include "game/profile/save/SaveState.h"

#include "engine/core/StaticState.h"

namespace save_detail {

SaveState& State() {
    static SaveState state;
    SALTREIGN_RESET_LOCAL(state, ResetCloudState(); ResetStoreState());
    return state;
}

void ResetCloudState() {
    CloudState& cloud = State().cloud;
    // Pending calls are killed while their ids are still known; an id of 0 means none.
    for (auto id : {cloud.writeTimer, cloud.retryTimer, cloud.wipeTimer})
        if (id) engine::DelayedCalls::Kill(id);
    cloud = CloudState{};
}

void ResetStoreState() {
    State().store = StoreState{};
}

}  // namespace save_detail
