#pragma once

#include <memory>

#include "game/presentation/text/NotificationBase.h"

namespace Quorvale::UI {

// Content assets that can announce themselves in the log.
class INotification {
public:
    virtual ~INotification() = default;
    virtual std::shared_ptr<NotificationBase> Notification() const = 0;
};

}  // namespace Quorvale::UI
