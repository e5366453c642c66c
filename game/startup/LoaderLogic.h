#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/startup/QuorvPopupPermissionRequest.h"

// A start scene's permission flow: on its first frame it asks for the storage permission,
// the first time through the explanation pop-up, later starts straight away; it goes on only
// through the pop-up's button.
class LoaderLogic : public engine::Behaviour {
public:
    engine::Ref<QuorvPopupPermissionRequest> popup;

    void Start() override;
    void CheckPermissions();
};
