/*
 * Keeps the escape key's handlers in registration order and runs at most one for each press.
 * Register lowers the cached lowest priority where needed and UnRegister recomputes it after a
 * removal, so a press only has to find the first entry with that number. With priorities 5, 2, 2
 * the first 2 runs.
 */
#include "game/presentation/menus/EscapeHandler.h"

#include <algorithm>

#include "engine/input/Input.h"

void EscapeHandler::Register(int priority, std::function<void()> callback, const void* owner) {
    if (IsRegistered(priority, owner)) return;
    stack.push_back({priority, owner, std::move(callback)});
    if (lowestIndex == -1 || priority < lowestIndex) lowestIndex = priority;
}

void EscapeHandler::UnRegister(int priority, const void* owner, bool ignoreWarning) {
    const auto before = stack.size();
    std::erase_if(stack,
                  [&](const Entry& e) { return e.priority == priority && e.owner == owner; });
    if (stack.size() != before) RefreshLowest();
}

bool EscapeHandler::IsRegistered(int priority, const void* owner) const {
    return std::any_of(stack.begin(), stack.end(),
                       [&](const Entry& e) { return e.priority == priority && e.owner == owner; });
}

void EscapeHandler::RefreshLowest() {
    // A full rescan, since the removed entry may have held the minimum; an empty stack leaves -1.
    lowestIndex = -1;
    for (const Entry& e : stack) {
        if (lowestIndex == -1 || e.priority < lowestIndex) lowestIndex = e.priority;
    }
}

void EscapeHandler::HandleEscapePress() {
    if (lowestIndex == -1) return;
    for (const Entry& e : stack) {
        if (e.priority != lowestIndex) continue;
        // A copy: the handler may unregister itself.
        const std::function<void()> callback = e.callback;
        if (callback) callback();
        // Leaving here also ends the walk over stack, whose iterators the callback may have
        // invalidated.
        return;
    }
}

void EscapeHandler::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) HandleEscapePress();
}
