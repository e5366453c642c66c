#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace platform {

// One scripted answer of a stand-in operation.
struct Outcome {
    bool fail = false;                   // answer with the operation's failure
    int status = 0;                      // a status code to answer with, where it has one
    std::chrono::milliseconds delay{0};  // answer this much later
    bool never = false;                  // never answer (a dead service)
    bool offThread = false;              // answer from a platform thread
    std::string text{};                  // an error message or a value to hand back
};

// What a test tells the stand-ins to answer. Operations are named "<service>.<Operation>",
// for example "playgames.Authenticate" or "firebase.FetchAsync". Queued outcomes are used one
// per call, in order; then the default outcome of that operation, if set; otherwise the
// stand-in's normal behaviour. Thread-safe.
class Script {
public:
    void Push(const std::string& operation, Outcome outcome);
    void SetDefault(const std::string& operation, Outcome outcome);
    std::optional<Outcome> Next(const std::string& operation);
    int Calls(const std::string& operation) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::deque<Outcome>> queued_;
    std::map<std::string, Outcome> defaults_;
    std::map<std::string, int> calls_;
};

}  // namespace platform
