#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

namespace Quorvale::UI {

class NotificationItem;

// What the notification log needs of the quests' detail window (LogUIWindow implements it):
// show a row's detail content, or close.
class ILogUIWindow : public engine::Behaviour {
public:
    // With `show` and a template: the window is titled with the row's title text ("" without a
    // row), shows that template's instance (made on first use) and fades in; without a
    // template it hides every instance and fades out. Returns the content object shown.
    virtual engine::GameObject* ShowLog(NotificationItem* row, const engine::Template& content,
                                        bool show) = 0;
};

}  // namespace Quorvale::UI
