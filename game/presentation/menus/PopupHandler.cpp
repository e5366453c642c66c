/*
 * Runs pop-ups one after another: RequestPopup either shows a pop-up or queues it, and ClosePopup
 * takes a waiting one out and hands it to the ShowNext coroutine, which requests it again. `count`
 * mirrors the queue's size and is updated wherever the queue changes after setup.
 */
#include "game/presentation/menus/PopupHandler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "game/foundation/events/EventManager.h"

namespace Quorvale::UI {
namespace {
constexpr const char* kShowNext = "ShowNext";
}  // namespace

void PopupHandler::Ini() {
    stack.clear();
    EventManager::OnLoadScene.Add(this, &PopupHandler::OnLoadScene);
}

void PopupHandler::OnDestroy() {
    Singleton<PopupHandler>::OnDestroy();
    EventManager::OnLoadScene.Remove(this, &PopupHandler::OnLoadScene);
}

void PopupHandler::OnLoadScene() {
    // A pending ShowNext would otherwise open a pop-up of the previous scene in the new one.
    StopCoroutine(kShowNext);
    stack.clear();
    isOpen = false;
    count = 0;
    curPopup.reset();
}

void PopupHandler::RequestPopup(const std::string& id, std::function<void()> callback) {
    if (isOpen) {
        // Compares waiting ids only, so the id of the open pop-up can be queued once more.
        const bool waiting = std::any_of(stack.begin(), stack.end(),
                                         [&](const Popup& popup) { return popup.ID == id; });
        if (!waiting) stack.push_back({id, std::move(callback)});
        count = static_cast<int>(stack.size());
        return;
    }
    // Marked open before the callback runs, so a request made inside the callback is queued.
    isOpen = true;
    curPopup = Popup{id, callback};
    if (callback) callback();
}

void PopupHandler::ClosePopup(const std::string& id) {
    if (!isOpen) {
        engine::Log::Error("Wanting to close " + id + ", but popup was never open to begin with");
        return;
    }
    const std::string openId = curPopup ? curPopup->ID : std::string();
    if (openId != id) {
        engine::Log::Error("Wanting to close " + id + ", but the current popup is: " + openId);
        return;
    }
    isOpen = false;
    curPopup.reset();
    auto next = std::find_if(stack.begin(), stack.end(),
                             [](const Popup& popup) { return static_cast<bool>(popup.Callback); });
    if (next == stack.end()) return;
    // Moved out first, because erasing invalidates the iterator.
    Popup waiting = std::move(*next);
    stack.erase(next);
    count = static_cast<int>(stack.size());
    StartCoroutine(kShowNext, ShowNext(std::move(waiting)));
}

engine::Routine PopupHandler::ShowNext(Popup next) {
    co_await engine::WaitForSecondsRealtime(QueuedPopupDelay);
    // Nothing counts as open during the delay, so another request may have taken the slot; this
    // one then joins the end of the queue.
    RequestPopup(next.ID, std::move(next.Callback));
}

}  // namespace Quorvale::UI
