#pragma once

#include "engine/core/Behaviour.h"

// The non-generic base of the game-wide services (see Singleton.h).
class SingletonBase : public engine::Behaviour {
protected:
    void Awake() override {}

    // Holds the lock of one service class (keyed by the address of its instance pointer) while
    // it finds or makes its instance; the same thread may take it again (a service made while
    // another is being made).
    class InstanceLock {
    public:
        explicit InstanceLock(const void* key);
        ~InstanceLock();
        InstanceLock(const InstanceLock&) = delete;
        InstanceLock& operator=(const InstanceLock&) = delete;

    private:
        struct Mutex;  // SingletonBase.cpp
        Mutex& mutex_;
    };
};
