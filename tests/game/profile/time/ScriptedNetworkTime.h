#pragma once

#include <memory>
#include <optional>

#include "engine/core/DateTime.h"
#include "game/profile/time/IServerTimeChecker.h"
#include "game/profile/time/ServerTimeChecker.h"

namespace time_test {

// Network time as the test says: every checker made while it is installed answers with
// `time` when it is set and fails otherwise; `asks` counts the requests.
struct ScriptedNetworkTime {
    std::optional<engine::DateTime> time;
    int asks = 0;

    class Checker : public Quorvale::Services::Api::IServerTimeChecker {
    public:
        explicit Checker(ScriptedNetworkTime& net) : net_(net) {}
        void GetServerTime(std::function<void(engine::DateTime, bool)> callback) override {
            ++net_.asks;
            if (net_.time) {
                callback(*net_.time, true);
            } else {
                callback(engine::DateTime(), false);
            }
        }

    private:
        ScriptedNetworkTime& net_;
    };

    ScriptedNetworkTime() { Install(); }
    // Again after a new run, which forgets the factory.
    void Install() {
        Quorvale::Services::Impl::ServerTimeChecker::SetFactory(
            [this] { return std::make_unique<Checker>(*this); });
    }
    ~ScriptedNetworkTime() { Quorvale::Services::Impl::ServerTimeChecker::SetFactory({}); }
    ScriptedNetworkTime(const ScriptedNetworkTime&) = delete;
    ScriptedNetworkTime& operator=(const ScriptedNetworkTime&) = delete;
};

}  // namespace time_test
