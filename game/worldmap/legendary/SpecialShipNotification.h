#pragma once

#include <memory>
#include <string>

#include "engine/core/RecordFields.h"
#include "game/presentation/text/NotificationBase.h"

// The notification that an event or boss definition shows when its ship appears: the log
// entry's title key, made into one shared notification record on first use (its action is
// set by the map while the ship is on it).
struct SpecialShipNotification {
    std::string Title;  // localisation key

    SALTREIGN_RECORD("SpecialShipNotification", Title)

    std::shared_ptr<Quorvale::UI::NotificationBase> Get() const {
        if (!made_) {
            made_ = std::make_shared<Quorvale::UI::NotificationBase>();
            made_->Title = Title;
        }
        return made_;
    }

private:
    mutable std::shared_ptr<Quorvale::UI::NotificationBase> made_;
};
