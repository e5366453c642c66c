#pragma once

#include <functional>
#include <vector>

#include "game/foundation/core/Singleton.h"

// The back key's table of handlers by priority: on each press only the handler with the
// lowest number runs. Every registration belongs to its owner, so screens that share a number
// never drop or replace each other's handler; among equal numbers the earliest registration
// runs. A fresh, empty table in every scene (not kept across loads).
class EscapeHandler : public Singleton<EscapeHandler> {
public:
    // Adds `owner`'s handler at `priority`; an owner that already holds that number keeps its
    // first handler.
    void Register(int priority, std::function<void()> callback, const void* owner);
    // Removes `owner`'s handler at `priority`; other owners' handlers stay.
    void UnRegister(int priority, const void* owner, bool ignoreWarning = false);
    // Runs the lowest handler; nothing when the table is empty.
    void HandleEscapePress();

    // The smallest registered priority, -1 when none.
    int LowestIndex() const { return lowestIndex; }
    bool IsRegistered(int priority, const void* owner) const;

protected:
    void Ini() override {}
    bool _dontDestroyOnLoad() const override { return false; }
    void Update() override;

private:
    struct Entry {
        int priority;
        const void* owner;
        std::function<void()> callback;
    };
    void RefreshLowest();

    std::vector<Entry> stack;  // in registration order
    int lowestIndex = -1;
};
