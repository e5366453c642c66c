#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/DelayedCalls.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace save_detail {

// Everything the cloud copy keeps between calls besides its events and its service object.
// One record, so that a reset puts every flag back at once.
struct CloudState {
    // A cloud write is in flight (`writeRequest` names it), and its time-out call.
    bool saving = false;
    std::uint64_t writeRequest = 0;
    engine::DelayedCalls::Id writeTimer = 0;
    // Real time since start at the start of the last cloud write of this run.
    float lastSaveTime = 0.0f;
    // A load finished while signed in with a record in hand.
    bool hasLoaded = false;
    // A load runs (`loadRequest` names it, for `loadUser`), started at game time `loadTime`.
    bool loading = false;
    std::uint64_t loadRequest = 0;
    std::string loadUser;
    float loadTime = 0.0f;
    // A load is bringing in the record that replaces the one held.
    bool recordPending = false;
    // The user the held record was loaded for.
    std::string recordUser;
    // The load has been handed to the device-identifier notice (once for the whole run: the
    // notice keeps its handlers).
    bool identifierHandlerAdded = false;
    // A load was refused while a write was in flight: it runs when the write is answered.
    bool loadAfterWrite = false;
    // A failed load is tried again by this call.
    engine::DelayedCalls::Id retryTimer = 0;
    // The new-game wipe: running (its current step and that step's time-out), a load waiting
    // for its end, and whether the held record is the new game of `wipeUser` that no saved
    // game holds yet.
    bool wipeRunning = false;
    std::uint64_t wipeStep = 0;
    engine::DelayedCalls::Id wipeTimer = 0;
    bool loadAfterWipe = false;
    bool wipedRecordHeld = false;
    std::string wipeUser;
    // Runs once after the write in flight has been answered.
    std::function<void()> afterWrite;
};

// What the save store keeps between calls besides its events.
struct StoreState {
    std::shared_ptr<SecurePlayerPrefs::SaveData> sd;  // the current record
    bool saving = false;                              // the local file is being written
    bool loading = false;                             // the local file is being read
    bool savePending = false;                         // a save waits for the cloud write in flight
    int heldWrites = 0;      // OneWrite scopes open: their saves wait for the last to close
    bool writeHeld = false;  // a save was asked for while a scope was open
    bool unreadableFileInPlace = false;  // an unreadable file could not be moved aside yet
    // Real time since start at the last local save of this run: play time is counted on the
    // clock the cloud copy counts on, so that the two totals compare.
    double lastLocalSaveTime = 0.0;
};

struct SaveState {
    CloudState cloud;
    StoreState store;
};

SaveState& State();
// Kills the cloud copy's pending calls and puts its part of the state back.
void ResetCloudState();
void ResetStoreState();

}  // namespace save_detail
