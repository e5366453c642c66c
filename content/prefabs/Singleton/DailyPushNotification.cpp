// The daily re-engagement notifications' template: the quotes a series draws from, one a
// notification, never the same twice in a row.
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/liveops/push/PushNotification.h"

namespace {

const engine::RegisterTemplate kDaily(
    "Singleton/DailyPushNotification", [](engine::GameObject& root) {
        auto* daily = root.AddComponent<Quorvale::Notification::DailyPushNotification>();
        daily->Quotes = {
            "The wind is fair, Captain. Your crew waits at the harbour.",
            "Pirates were sighted off the coast. Time to set sail!",
            "Your shipwright has fresh timber. Come and upgrade your fleet.",
            "The merchants have new cargo on the quay. Trade before it is gone.",
            "A calm sea never made a skilled sailor. Back to the helm!",
            "Treasure does not dig itself up. Your map is waiting.",
        };
    });

}  // namespace
