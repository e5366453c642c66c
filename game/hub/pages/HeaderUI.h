#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quorvale::Hub {

// The harbour's fold-out header: the player's level, the experience bar and the current ship's
// name. The live header publishes its level text and bar at start, so that the profile's level-up
// and experience notices (UpdateLevel, UpdateExp) reach it from anywhere. It slides open and
// closed on real time; the back key closes it while open. The first opening of a profile sends
// one analytics event.
class HeaderUI : public engine::Behaviour {
public:
    static constexpr const char* LoggedKey = "HasLoggedHeaderToggle";

    engine::Ref<engine::Text> TotalLevelText;
    engine::Ref<engine::Image> TotalLevelImage;
    engine::Ref<engine::Text> ShipName;
    engine::Ref<engine::RectTransform> HeaderTween;
    engine::Ref<engine::GameObject> HeaderContent;
    engine::Ref<engine::GameObject> ClosePanel;
    engine::Ref<engine::Transform> Arrow;
    float Duration = 0.5f;  // seconds of real time
    engine::tween::Ease Ease = engine::tween::Ease::OutQuad;
    engine::Vector3 OpenLocation;
    engine::Vector3 CloseLocation;
    bool headerOpen = false;
    bool hasLoggedAnalytics = false;

    // "Header/PlayerLevel" and `level` on the live header's level text.
    static void UpdateLevel(int level);
    // The live header's bar fills to the profile's experience share over 0.6 s of real time.
    static void UpdateExp();

    void ToggleHeader();
    void OpenHeader();
    void CloseHeader();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnAccountChanged();
    virtual void OnLanguageChanged() { OnAccountChanged(); }
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::tween::Tween _slide;
};

}  // namespace Quorvale::Hub
