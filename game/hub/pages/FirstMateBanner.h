#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quorvale::Hub {

// A small banner of the equipped first mate: the tier icon and the name, faded in on real time
// after every change of the profile; hidden while no first mate is equipped.
class FirstMateBanner : public engine::Behaviour {
public:
    engine::Ref<engine::Image> FirstMate;
    engine::Ref<engine::Text> FirstMateName;

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Show();
    engine::tween::Tween _fade;
};

}  // namespace Quorvale::Hub
