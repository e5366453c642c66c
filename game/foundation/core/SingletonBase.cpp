#include "game/foundation/core/SingletonBase.h"

#include <map>
#include <memory>
#include <mutex>

#include "engine/core/StaticState.h"

struct SingletonBase::InstanceLock::Mutex {
    std::recursive_mutex lock;

    // The lock of the service class under `key`, made on first use and kept for the whole
    // run (never destroyed, so that a service may still be looked up while the process ends).
    static Mutex& Of(const void* key) {
        // Unlocked between uses, so what a run leaves in them changes nothing for the next.
        static auto* tableMutex = new std::mutex;
        SALTREIGN_CONSTANT_STATIC(tableMutex);
        static auto* locks = new std::map<const void*, std::unique_ptr<Mutex>>;
        SALTREIGN_CONSTANT_STATIC(locks);
        std::lock_guard table(*tableMutex);
        auto& mutex = (*locks)[key];
        if (!mutex) mutex = std::make_unique<Mutex>();
        return *mutex;
    }
};

SingletonBase::InstanceLock::InstanceLock(const void* key) : mutex_(Mutex::Of(key)) {
    mutex_.lock.lock();
}

SingletonBase::InstanceLock::~InstanceLock() {
    mutex_.lock.unlock();
}
