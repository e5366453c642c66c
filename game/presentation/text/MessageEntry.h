#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/presentation/text/Message.h"

namespace Quorvale::Messages {

// One entry of a message list. Its display cycle: shown at full alpha for ShowSeconds, faded
// to 0 over FadeSeconds (game time, so a paused game keeps its messages), then hidden, marked
// free and reported to the list through OnRemove. A new message on an entry that still shows
// replaces the running cycle, so every cycle ends, and frees the entry, exactly once. The base
// entry writes no text: subclasses fill their labels from their Message type and then run the
// base SetMessage.
class MessageEntry : public engine::Behaviour {
public:
    static constexpr float ShowSeconds = 10.0f;
    static constexpr float FadeSeconds = 3.0f;

    std::function<void()> OnRemove;  // set by the list
    engine::Ref<engine::CanvasGroup> CanvasGroup;

    bool InUse() const { return _inUse; }
    virtual void SetMessage(const Message& message);

protected:
    void OnEnable() override;
    void OnDestroy() override { cycle_.Kill(); }

private:
    void EndCycle();

    bool _inUse = false;
    engine::GameObject* _object = nullptr;
    engine::tween::Tween cycle_;  // the running display cycle
};

}  // namespace Quorvale::Messages
