#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The battle screen's control root, for the tutorial: finds, shows and hides named controls
// at any depth below it. Instance is the last one created.
class GUIInputController : public engine::Behaviour {
public:
    static GUIInputController* Instance() { return instance_.Get(); }

    engine::Transform* FindByName(std::string_view name) const;
    // Shows (hides) the named control and gives it; none when there is none.
    engine::Transform* TurnOnByName(std::string_view name) const;
    engine::Transform* TurnOffByName(std::string_view name) const;

protected:
    void Awake() override;

private:
    static engine::Ref<GUIInputController> instance_;
    // Registers the resets of the private statics (a constant itself).
    static const bool staticResets_;
};
