#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EnabledList.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, AnimatePhysics, UnscaledTime };

// Plays a state graph (AnimatorController). Each frame, in the animation phase (before
// LateUpdate), every layer's state advances by the frame time x speed; then the first
// transition whose conditions hold (any-state transitions first) starts, consuming the
// triggers it tested. Triggers stay set until a transition consumes them or ResetTrigger.
// A transition with a duration blends for that long: the target state is entered (its enter
// behaviours run) when it starts and plays alongside the source, GetNextAnimatorStateInfo
// reports it, and the current state stays the source until the blend ends, when the source
// exits. While a layer is blending no other transition starts. A transition of no duration
// switches at once (the source exits, then the target enters).
// Events of a state fire once each time the state's time passes theirs, calling the named
// operation on every component of the object (calls by name); both states of a blend fire
// theirs. Play(state) takes effect at the layer's next update and cancels a running blend.
class Animator : public Behaviour {
public:
    Animator();
    // A copy plays the same graph from its start, with its own state behaviours.
    Animator(const Animator& other);
    ~Animator() override;
    Component* CloneInto(GameObject& target) const override;

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const {
        return controller_;
    }
    // Resets parameters to their defaults and every layer to its default state.
    void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);

    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode m) { updateMode_ = m; }

    // Unknown names are logged and ignored (getters answer false / 0).
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    // Goes to `stateName` at the layer's next update (every layer that has it when layer is
    // -1), at `normalizedTime` (from its start when negative). Unknown states are logged.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = -1.0f);
    bool HasState(int layer, std::string_view stateName) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state a running transition goes to; an empty info (no name, hash 0) when the layer
    // is not blending.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }
    std::string GetLayerName(int layer) const;

    // Behaviours of a state (from the graph, or added here); each animator has its own.
    void AddStateBehaviour(std::string_view stateName, std::shared_ptr<StateMachineBehaviour> b,
                           int layer = 0);
    template <class T>
    T* GetBehaviour() const {
        for (const auto& layer : layers_) {
            for (const auto& list : layer.behaviours) {
                for (const auto& b : list) {
                    if (auto* t = dynamic_cast<T*>(b.get())) return t;
                }
            }
        }
        return nullptr;
    }

    // Advances the animator by `deltaTime` seconds (the frame loop calls it; tests may too).
    void Update(float deltaTime);
    static void StepAll();
    static int StringToHash(std::string_view name);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Value {
        AnimatorControllerParameterType type;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    // A state being played: the current one, or the target of a running transition.
    struct Playing {
        int state = -1;
        float time = 0.0f;         // seconds in the state
        float eventCursor = 0.0f;  // state time up to which events have fired
    };
    struct LayerState {
        Playing current;
        Playing next;  // state -1 when not blending
        float transitionElapsed = 0.0f;
        float transitionDuration = 0.0f;  // seconds, or source loops when not fixed
        bool transitionFixed = true;
        int pending = -1;
        float pendingTime = 0.0f;
        std::vector<std::vector<std::shared_ptr<StateMachineBehaviour>>> behaviours;  // per state
    };
    Value* Find(std::string_view name, AnimatorControllerParameterType type);
    const Value* Find(std::string_view name, AnimatorControllerParameterType type) const;
    AnimatorStateInfo InfoFor(int layer, int state, float time) const;
    void Enter(int layer, Playing& slot, int state, float time);
    void Exit(int layer, const Playing& slot);
    // Advances one playing state by `step` of its own time: events, then update behaviours.
    // False when the animator went away or was switched off meanwhile.
    bool Advance(int layer, Playing& slot, float step);
    void FireEvents(int layer, const Playing& slot, float from, float to);
    void FinishTransition(int layer);
    bool TryTransitions(int layer);
    bool ConditionsHold(const AnimatorController::Transition& t) const;
    void Consume(const AnimatorController::Transition& t);

    std::shared_ptr<AnimatorController> controller_;
    std::map<std::string, Value, std::less<>> params_;
    std::vector<LayerState> layers_;
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    EnabledSlot slot_;
};

}  // namespace engine
