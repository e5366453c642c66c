/*
 * Loads, writes, lists and deletes cloud saves through the saved games service of Google Play
 * Games. The service answers through callbacks that hold weak pointers, so the object must be
 * owned by a shared_ptr. A load passes from Load through OnSavedGameOpened and OnSavedGameDataRead
 * to AnswerLoad, and only the newest load counts. A save passes from Save through OnOpenSavedGame
 * and SaveData to AnswerSaved, with its callback kept under a request number so that saves may
 * overlap.
 */
#include "game/profile/save/AndroidCloudSaving.h"

#include <chrono>

#include "engine/core/DateTime.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Log.h"
#include "engine/serial/NrbfCodec.h"
#include "engine/serial/Xml.h"
#include "game/profile/IDevice.h"
#include "game/profile/save/SaveHelpers.h"
#include "platform/playgames/IPlayGamesPlatform.h"

namespace Quorvale::Cloud {

using engine::Log;
using platform::playgames::ConflictResolutionStrategy;
using platform::playgames::DataSource;
using platform::playgames::SavedGameMetadataUpdate;
using save_detail::BoolText;

namespace {

// Integer division drops fractions: a span of one and a half milliseconds becomes 1.
std::chrono::milliseconds ToMilliseconds(const engine::TimeSpan& span) {
    return std::chrono::milliseconds(span.Ticks() / engine::TimeSpan::TicksPerMillisecond);
}

engine::TimeSpan FromMilliseconds(std::chrono::milliseconds ms) {
    return engine::TimeSpan(ms.count() * engine::TimeSpan::TicksPerMillisecond);
}

}  // namespace

AndroidCloudSaving::AndroidCloudSaving() = default;

AndroidCloudSaving::AndroidCloudSaving(
    std::shared_ptr<platform::playgames::IPlayGamesPlatform> games)
    : games_(std::move(games)) {}

AndroidCloudSaving::~AndroidCloudSaving() {
    // Weak pointers no longer lock from here on, so a load still waiting is not answered any more.
    if (timer_) engine::DelayedCalls::Kill(timer_);
}

std::shared_ptr<platform::playgames::IPlayGamesPlatform> AndroidCloudSaving::Games() const {
    // A platform given to the constructor wins over the device's. The result can be null, and it
    // is asked for again at each step, so callers check it every time.
    return games_ ? games_ : providers::Provider<IDevice>::Get().PlayGames();
}

// ---- load ----

void AndroidCloudSaving::Load(const std::string& name, LoadAnswer dataLoaded) {
    const bool signedIn = providers::Provider<IDevice>::Get().IsSignedIn();
    Log::Info("Loading: " + save_detail::LoggedSaveName(name) +
              " and authenticated: " + BoolText(signedIn));
    auto games = Games();
    if (!signedIn || !games) {
        Log::Info("User is not authenticated, data will not be loaded");
        // Answered before Load returns, and as NoData rather than Failed. A load already running
        // is left untouched, since none of its state has been changed yet.
        if (dataLoaded) dataLoaded(nullptr, CloudLoadStatus::NoData);
        return;
    }
    // This replaces the callback of a load still under way, which is then never called.
    DataLoaded = std::move(dataLoaded);
    loadCalled = true;
    // If load 1 is still running when load 2 starts, loadRequest_ becomes 2 and any answer
    // carrying 1 is dropped.
    const std::uint64_t request = ++loadRequest_;
    if (timer_) engine::DelayedCalls::Kill(timer_);
    std::weak_ptr<AndroidCloudSaving> weak = weak_from_this();
    // The timeout enters the same handler as a real answer, and whichever comes first clears
    // loadCalled. It is set up before the opening starts, so that even an immediate answer finds a
    // timer to stop. It covers the opening only, not the read that follows.
    timer_ = engine::DelayedCalls::CallAfterRealtime(kLoadTimeoutSeconds, [weak, request] {
        if (auto self = weak.lock()) self->OnSavedGameOpened(Status::TimeoutError, {}, request);
    });
    games->SavedGame().OpenWithAutomaticConflictResolution(
        name, DataSource::ReadCacheOrNetwork, ConflictResolutionStrategy::UseLongestPlaytime,
        [weak, request](Status status, const Metadata& game) {
            if (auto self = weak.lock()) self->OnSavedGameOpened(status, game, request);
        });
}

void AndroidCloudSaving::OnSavedGameOpened(Status status, const Metadata& game,
                                           std::uint64_t request) {
    // A late answer after the timer, the timer after the answer, or either of them for a load
    // that a newer one replaced: not this load's business.
    if (!loadCalled || request != loadRequest_) return;
    loadCalled = false;
    if (timer_) {
        engine::DelayedCalls::Kill(timer_);
        timer_ = 0;
    }
    Log::Info(std::string("Saved game loaded with status: ") +
              platform::playgames::ToString(status));
    auto games = Games();
    if (status != Status::Success || !games) {
        AnswerLoad(nullptr, CloudLoadStatus::Failed);
        return;
    }
    std::weak_ptr<AndroidCloudSaving> weak = weak_from_this();
    games->SavedGame().ReadBinaryData(game, [weak, request](Status st, const Bytes& data) {
        if (auto self = weak.lock()) self->OnSavedGameDataRead(st, data, request);
    });
}

void AndroidCloudSaving::OnSavedGameDataRead(Status status, const Bytes& data,
                                             std::uint64_t request) {
    if (request != loadRequest_) return;  // a newer load took the callback over
    Log::Info(std::string("Saved game read with status: ") + platform::playgames::ToString(status));
    if (status != Status::Success) return AnswerLoad(nullptr, CloudLoadStatus::Failed);
    // The service creates a save when the opened name has none, so a successful read without bytes
    // means that nothing was saved yet.
    if (data.empty()) return AnswerLoad(nullptr, CloudLoadStatus::NoData);
    std::string error;
    auto record = engine::serial::FromNrbf<SaveInfo>(data, &error);
    if (!record) {
        Log::Warning("The saved game does not hold a cloud save record: " + error);
        // Kept apart from NoData, so the caller can tell an unreadable save from a missing one.
        return AnswerLoad(nullptr, CloudLoadStatus::Undecodable);
    }
    AnswerLoad(std::move(record), CloudLoadStatus::Found);
}

void AndroidCloudSaving::AnswerLoad(std::shared_ptr<SaveInfo> record, CloudLoadStatus status) {
    // The member is emptied before the call, so the callback can start another Load without its
    // new callback being wiped afterwards. The explicit nullptr is needed because a moved-from
    // std::function has no guaranteed state.
    auto callback = std::move(DataLoaded);
    DataLoaded = nullptr;
    if (callback) callback(std::move(record), status);
}

// ---- save ----

void AndroidCloudSaving::Save(const std::string& name, std::shared_ptr<SaveInfo> savedData,
                              std::function<void(bool)> dataSaved) {
    const bool signedIn = providers::Provider<IDevice>::Get().IsSignedIn();
    Log::Info(std::string("Android Cloud Saving, user is authenticated: ") + BoolText(signedIn));
    auto games = Games();
    // The record is checked here because the later steps use it without testing it.
    if (!signedIn || !games || !savedData) {
        if (dataSaved) dataSaved(false);
        return;
    }
    // Two overlapping saves get, say, numbers 1 and 2, and each answer finds its own callback
    // whatever order they finish in.
    const std::uint64_t request = ++writeRequest_;
    DataSaved[request] = std::move(dataSaved);
    // This writes into the caller's own record, which is shared and not copied. It is serialised
    // only after the save has opened, so changes made to it in between are written too.
    savedData->UserId = providers::Provider<IDevice>::Get().UserId();
    Log::Info("Android Cloud Saving, Open with automatic conflict resolution: " +
              save_detail::LoggedSaveName(name));
    std::weak_ptr<AndroidCloudSaving> weak = weak_from_this();
    games->SavedGame().OpenWithAutomaticConflictResolution(
        name, DataSource::ReadCacheOrNetwork, ConflictResolutionStrategy::UseLongestPlaytime,
        [weak, savedData, request](Status status, const Metadata& game) {
            if (auto self = weak.lock()) self->OnOpenSavedGame(status, game, savedData, request);
        });
}

void AndroidCloudSaving::OnOpenSavedGame(Status status, const Metadata& game,
                                         std::shared_ptr<SaveInfo> data, std::uint64_t request) {
    Log::Info(std::string("Android Cloud Saving, Opened save game with status: ") +
              platform::playgames::ToString(status));
    if (status == Status::Success)
        SaveData(game, std::move(data), request);
    else
        AnswerSaved(request, false);
}

// Packs the device, time and version data into the description as XML. GetAvailableSaves parses it
// back, so saves can be listed without reading their contents.
std::string AndroidCloudSaving::DescriptionFor(const SaveInfo& record) {
    SaveMeta meta;
    meta.DeviceModelName = providers::Provider<IDevice>::Get().DeviceModel();
    meta.DeviceID = providers::Provider<IDevice>::Get().DeviceIdentifier();
    meta.LastModifiedTimestamp = engine::DateTime::Now();
    meta.TotalPlayedTime = record.TotalTimePlayed;
    meta.SaveVersion = record.SaveVersion;
    return engine::serial::ToXmlText(meta);
}

void AndroidCloudSaving::SaveData(const Metadata& metadata, std::shared_ptr<SaveInfo> savedData,
                                  std::uint64_t request) {
    auto games = Games();
    Bytes bytes;
    // A record that cannot be serialised becomes a failed save here, so the exception does not
    // escape into the service's callback.
    try {
        bytes = engine::serial::ToNrbf(*savedData);
    } catch (const std::exception& e) {
        Log::Error(std::string("Android Cloud Saving, the record could not be written: ") +
                   e.what());
        AnswerSaved(request, false);
        return;
    }
    SavedGameMetadataUpdate update =
        SavedGameMetadataUpdate::Builder()
            .WithUpdatedPlayedTime(ToMilliseconds(savedData->TotalTimePlayed))
            .WithUpdatedDescription(DescriptionFor(*savedData))
            .Build();
    Log::Info("Android Cloud Saving, Commit update");
    if (!games) {
        AnswerSaved(request, false);
        return;
    }
    std::weak_ptr<AndroidCloudSaving> weak = weak_from_this();
    games->SavedGame().CommitUpdate(metadata, update, bytes,
                                    [weak, request](Status status, const Metadata&) {
                                        if (auto self = weak.lock())
                                            self->AnswerSaved(request, status == Status::Success);
                                    });
}

void AndroidCloudSaving::AnswerSaved(std::uint64_t request, bool success) {
    auto pending = DataSaved.find(request);
    // A request that was already answered is no longer in the map, so a second answer does
    // nothing.
    if (pending == DataSaved.end()) return;
    auto callback = std::move(pending->second);
    // Erased before the call, so the callback may start another save without disturbing this
    // entry.
    DataSaved.erase(pending);
    if (callback) callback(success);
}

// ---- listing, opening, deleting ----

void AndroidCloudSaving::GetAvailableSaves(
    std::function<void(const std::vector<SaveMeta>&)> availableSaves) {
    auto games = Games();
    if (!providers::Provider<IDevice>::Get().IsSignedIn() || !games) {
        if (availableSaves) availableSaves({});
        AvailableSaves.clear();
        return;
    }
    // Callers queue up here, and the first fetch to answer serves everyone waiting. With two calls
    // pending, both get the first list and the second answer finds an empty queue.
    AvailableSaves.push_back(std::move(availableSaves));
    std::weak_ptr<AndroidCloudSaving> weak = weak_from_this();
    games->SavedGame().FetchAllSavedGames(
        DataSource::ReadCacheOrNetwork, [weak](Status status, const std::vector<Metadata>& list) {
            auto self = weak.lock();
            if (!self) return;
            std::vector<SaveMeta> saves;
            // A failed fetch still calls back, with an empty list.
            if (status == Status::Success) {
                for (const Metadata& game : list) {
                    auto meta = engine::serial::FromXmlText<SaveMeta>(game.Description);
                    // A description that does not parse still yields an entry with default values.
                    // Name and played time come from the service's own metadata in either case,
                    // replacing whatever the description held.
                    SaveMeta entry = meta ? *meta : SaveMeta{};
                    entry.TotalPlayedTime = FromMilliseconds(game.TotalTimePlayed);
                    entry.Name = std::make_shared<std::string>(game.Filename);
                    saves.push_back(std::move(entry));
                }
            }
            // Emptied before the calls, so a callback that asks for the list again waits for the
            // next answer instead of joining this round.
            auto callbacks = std::move(self->AvailableSaves);
            self->AvailableSaves.clear();
            for (auto& callback : callbacks)
                if (callback) callback(saves);
        });
}

void AndroidCloudSaving::OpenSavedGame(const SaveMeta& meta,
                                       std::function<void(const Bytes&)> callback) {
    auto games = Games();
    if (!games) return;
    std::weak_ptr<AndroidCloudSaving> weak = weak_from_this();
    // Goes to the network only, while the other openings here also accept cached data. The
    // callback runs only when both the opening and the read succeed, so a caller must not rely on
    // getting an answer.
    games->SavedGame().OpenWithAutomaticConflictResolution(
        meta.NameOrEmpty(), DataSource::ReadNetworkOnly, ConflictResolutionStrategy::UseManual,
        [weak, callback](Status status, const Metadata& game) {
            auto self = weak.lock();
            if (!self || status != Status::Success) return;
            auto service = self->Games();
            if (!service) return;
            // Only the callback is captured, so once the read has started its answer arrives even
            // if this object is gone.
            service->SavedGame().ReadBinaryData(game, [callback](Status st, const Bytes& data) {
                if (st == Status::Success && callback) callback(data);
            });
        });
}

void AndroidCloudSaving::Delete(const std::string& name, std::function<void(bool)> dataDeleted) {
    auto games = Games();
    if (!providers::Provider<IDevice>::Get().IsSignedIn() || !games) {
        if (dataDeleted) dataDeleted(false);
        return;
    }
    DataRemoved.push_back(std::move(dataDeleted));
    Log::Info("Ulvo: Deleting game data, user is authenticated");
    std::weak_ptr<AndroidCloudSaving> weak = weak_from_this();
    // The save has to be opened first, because the service deletes by the metadata that opening
    // returns.
    games->SavedGame().OpenWithAutomaticConflictResolution(
        name, DataSource::ReadCacheOrNetwork, ConflictResolutionStrategy::UseLongestPlaytime,
        [weak](Status status, const Metadata& game) {
            auto self = weak.lock();
            if (!self) return;
            Log::Info(std::string("Ulvo: DeleteSavedGame callback with status: ") +
                      platform::playgames::ToString(status));
            bool result = false;
            if (status == Status::Success) {
                if (auto service = self->Games()) {
                    service->SavedGame().Delete(game);
                    // The deletion reports nothing back, so true means it was requested on an
                    // opened save, not that it was confirmed.
                    result = true;
                }
            }
            auto callbacks = std::move(self->DataRemoved);
            self->DataRemoved.clear();
            for (auto& callback : callbacks)
                if (callback) callback(result);
        });
}

}  // namespace Quorvale::Cloud
