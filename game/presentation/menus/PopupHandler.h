#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/foundation/core/Singleton.h"

namespace Quorvale::UI {

// The game-wide guard that keeps at most one pop-up open. A caller asks with the pop-up's id
// and the callback that shows it; the callback runs at once when nothing is open. A request
// made while a pop-up is open waits (one per id, the first request of an id kept); one second
// of real time after the open pop-up is closed by its id, the first waiting request is asked
// again. Every scene load forgets the open pop-up and the waiting ones.
class PopupHandler : public Singleton<PopupHandler> {
public:
    struct Popup {
        std::string ID;
        std::function<void()> Callback;
    };

    static constexpr float QueuedPopupDelay = 1.0f;  // s of real time after a close

    void RequestPopup(const std::string& id, std::function<void()> callback);
    void ClosePopup(const std::string& id);

    bool IsOpen() const { return isOpen; }
    int Count() const { return count; }
    const std::optional<Popup>& CurrentPopup() const { return curPopup; }
    const std::vector<Popup>& Waiting() const { return stack; }

protected:
    void Ini() override;
    void OnDestroy() override;

private:
    void OnLoadScene();
    engine::Routine ShowNext(Popup next);

    std::vector<Popup> stack;
    bool isOpen = false;
    int count = 0;
    std::optional<Popup> curPopup;
};

}  // namespace Quorvale::UI
