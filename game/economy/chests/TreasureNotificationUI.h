#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioClip;
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace Quorvale::UI {
class UIButton;
}
class TreasuryItemsData;

namespace Quorvale::MiniGames::Treasury {

// The chest badge: the number of saved chests, and a sparkle over its icon while a chest waits
// to be unlocked, at most once per two hours of the trusted clock within one run (and not for
// two hours after a tap on the badge).
class TreasureNotificationUI : public engine::Behaviour {
public:
    std::shared_ptr<::TreasuryItemsData> TreasuryItemsData;  // the content catalogue's when unset
    engine::Ref<engine::Text> NotificationText;
    engine::Ref<engine::GameObject> NotificationObject;
    engine::Ref<engine::Image> Icon;
    std::shared_ptr<engine::AudioClip> BlingSound;
    engine::Ref<UI::UIButton> Button;

    void OnTreasureAdded();
    void PlayBlingFx(float delay);
    void SetBlingTime();
    void KillBlingTween();
    engine::Image* BlingIcon() const { return _blingIcon.Get(); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Image> _blingIcon;
    engine::tween::Tween _blingTween[2];
};

}  // namespace Quorvale::MiniGames::Treasury
