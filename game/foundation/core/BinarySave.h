/*
 * Runs one request at a time on a worker thread while the owner's thread keeps the queue. Load and
 * Save start at once when idle and otherwise leave a waiting entry. The worker fills loadedData or
 * consumes threadSaveData, then raises threadCompleted; the next Update joins it, runs the
 * callback and starts the following request. No lock guards the shared fields, so while a worker
 * runs its data belongs to it, and the flag and the join hand that data back.
 */
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "game/foundation/core/SerializeHelper.h"

namespace Quorvale::IO {

enum class IOState { None = 0, Loading = 1, Saving = 2 };

// One record kept in one file of the app's data folder in the binary object format, loaded
// and saved on a background worker behind a queue of requests. The owner calls Update once a
// frame; OnLoaded and OnSaved run there, ErrorException runs on the worker.
template <typename T>
class BinarySave {
public:
    std::function<void(const std::string&)> ErrorException;
    // Receives nullptr when no record could be loaded and IfNullCreateNew is off.
    std::function<void(std::shared_ptr<T>)> OnLoaded;
    std::function<void()> OnSaved;

    explicit BinarySave(const std::string& fileName, bool ifNullCreateNew = false)
        : IfNullCreateNew(ifNullCreateNew),
          filePath((engine::Paths::PersistentDataPath() / fileName).string()) {}
    // The worker uses this object's fields, so it has to end before they are destroyed.
    virtual ~BinarySave() { Join(); }
    BinarySave(const BinarySave&) = delete;
    BinarySave& operator=(const BinarySave&) = delete;

    IOState CurrentState() const { return currentState; }
    const std::string& FilePath() const { return filePath; }

    virtual void Load() {
        if (currentState != IOState::None || !waitingStates.empty()) {
            AddWaitingState(IOState::Loading);
            return;
        }
        threadCompleted.store(false, std::memory_order_relaxed);
        currentState = IOState::Loading;
        // The running request stays at the front of the queue until WorkCompleted removes it, so a
        // busy queue is not empty.
        waitingStates.push_front(IOState::Loading);
        Run(&BinarySave::LoadThread);
    }

    virtual void Save(std::shared_ptr<T> data) {
        // A null record is ignored: no request is queued and OnSaved is not called for it.
        if (!data) return;
        if (currentState != IOState::None || !waitingStates.empty()) {
            AddWaitingState(IOState::Saving);
            waitingSaveData = std::move(data);  // the latest request wins
            return;
        }
        threadCompleted.store(false, std::memory_order_relaxed);
        // The record is shared, not copied. The caller must leave it unchanged until the save has
        // ended, because the worker reads it meanwhile.
        threadSaveData = std::move(data);
        currentState = IOState::Saving;
        waitingStates.push_front(IOState::Saving);
        Run(&BinarySave::SavingThread);
    }

    // Works on the calling thread, outside the queue, and so does ErrorException when called from
    // here. A file that does not exist is no error and gives true.
    virtual bool Delete() {
        engine::Log::Info(filePath);
        std::error_code ec;
        std::filesystem::remove(filePath, ec);
        if (ec) {
            if (ErrorException) ErrorException(ec.message());
            return false;
        }
        return true;
    }

    void Update() {
        // The acquire load pairs with the worker's release store, so whatever the worker wrote
        // before raising the flag is visible here.
        if (threadCompleted.load(std::memory_order_acquire)) WorkCompleted();
    }

protected:
    virtual void AddWaitingState(IOState state) {
        auto held = std::count(waitingStates.begin(), waitingStates.end(), state);
        // Keeps at most one waiting request of each kind during a run. The running one is itself
        // in the queue, so its kind may be held twice: during a load, a second Load makes two
        // Loading entries and a third adds nothing, while the first Save adds one Saving entry.
        if (state == currentState ? held <= 1 : held == 0) waitingStates.push_back(state);
    }

    virtual void RemoveState(IOState state) {
        auto it = std::find(waitingStates.begin(), waitingStates.end(), state);
        if (it != waitingStates.end()) waitingStates.erase(it);
    }

    virtual void WorkCompleted() {
        IOState state = currentState;
        threadCompleted.store(false, std::memory_order_relaxed);
        Join();
        // Removes the first entry of this kind, which is the finished request; a waiting repeat
        // stays behind it.
        RemoveState(state);
        if (state == IOState::Saving) {
            if (OnSaved) OnSaved();
        } else if (state == IOState::Loading) {
            // Taken out of the field before the callback. currentState is still set while the
            // callback runs, so a Load or Save made inside it is queued and picked up by
            // StartNextState below.
            auto data = std::move(loadedData);
            loadedData.reset();
            if (OnLoaded) OnLoaded(std::move(data));
        }
        StartNextState();
    }

    virtual void StartNextState() {
        Join();
        if (waitingStates.empty()) {
            currentState = IOState::None;
            return;
        }
        currentState = waitingStates.front();
        threadCompleted.store(false, std::memory_order_relaxed);
        if (currentState == IOState::Saving) {
            // Moves the latest waiting record to the worker's own field, so a Save arriving during
            // this run can fill waitingSaveData without touching the one being written.
            threadSaveData = std::move(waitingSaveData);
            waitingSaveData.reset();
            Run(&BinarySave::SavingThread);
        } else {
            Run(&BinarySave::LoadThread);
        }
    }

    // On the worker.
    virtual void LoadThread() {
        loadedData.reset();
        std::error_code ec;
        // A missing file is not reported as an error; it just leaves loadedData empty.
        if (std::filesystem::exists(filePath, ec)) {
            std::string error;
            if (const auto file = engine::ReadWholeFile(filePath, &error)) {
                const std::vector<std::uint8_t> bytes(file->begin(), file->end());
                loadedData = engine::serial::FromNrbf<T>(bytes, &error);
            } else if (error.empty()) {
                error = "the file could not be read";
            }
            if (!loadedData && ErrorException) ErrorException(error);
        }
        // Also applies after a failed read or decode, so the owner then gets a default record in
        // addition to the ErrorException call.
        if (IfNullCreateNew && !loadedData) loadedData = std::make_shared<T>();
        // Must come last: once the flag is up, the owner may take loadedData.
        threadCompleted.store(true, std::memory_order_release);
    }

    // On the worker. The file is replaced whole, never left half-written.
    virtual void SavingThread() {
        // An exception leaving a thread's function would end the program, so it is turned into an
        // ErrorException call.
        try {
            auto bytes = Serialize::SerializeHelper::ObjectToByteArray(*threadSaveData);
            std::string error;
            if (!engine::WriteFileAtomically(
                    filePath,
                    std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                    &error)) {
                if (ErrorException) ErrorException(error);
            }
        } catch (const std::exception& e) {
            if (ErrorException) ErrorException(e.what());
        }
        threadSaveData.reset();
        threadCompleted.store(true, std::memory_order_release);
    }

    bool IfNullCreateNew = false;
    std::string filePath;
    IOState currentState = IOState::None;
    std::deque<IOState> waitingStates;
    std::atomic<bool> threadCompleted{false};
    std::shared_ptr<T> threadSaveData;
    std::shared_ptr<T> waitingSaveData;
    std::shared_ptr<T> loadedData;

private:
    void Run(void (BinarySave::*routine)()) {
        // Assigning to a std::thread that is still joinable terminates the program, so the
        // previous worker is joined first.
        Join();
        // The call through the member pointer is virtual, so an overridden LoadThread or
        // SavingThread is the one that runs.
        thread = std::thread([this, routine] { (this->*routine)(); });
    }
    void Join() {
        if (thread.joinable()) thread.join();
    }
    std::thread thread;
};

}  // namespace Quorvale::IO
