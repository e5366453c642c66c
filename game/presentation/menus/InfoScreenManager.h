#pragma once

#include "game/foundation/core/StateMachineBase.h"
#include "game/foundation/core/StaticMember.h"
#include "game/presentation/api/IShowable.h"

namespace Quorvale::InfoScreens {

// The scene's info button target. Its current state is the overlay that explains the part of
// the scene the player is in; overlays register themselves with SetCurrentState. Hiding exits
// the overlay but keeps it current, so the next Show enters it again. The first manager of a
// scene stays the instance; a further one destroys its own object.
class InfoScreenManager : public Quorvale::States::Impl::Components::StateMachineBase,
                          public Api::IShowable {
public:
    static InfoScreenManager* Instance() { return _instance; }

    bool IsShowing() const override { return _isShowing; }
    void Show() override;
    void Hide() override;
    // What the info button calls.
    void Toggle();
    // Makes `state` current without entering or exiting anything.
    void SetCurrentState(Quorvale::States::Api::IState* state) { StoreCurrentState(state); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline InfoScreenManager* _instance = nullptr;
    SALTREIGN_RESET_MEMBER_IN(Services, _instance, _instance = nullptr);
    bool _isShowing = false;
};

}  // namespace Quorvale::InfoScreens
