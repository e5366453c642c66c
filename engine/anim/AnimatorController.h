#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ContentRecord.h"
#include "engine/core/JsonRecordFwd.h"

namespace engine {

// Parameter kinds, with the original engine's numbers.
enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// How a transition condition tests its parameter.
enum class AnimatorConditionMode {
    If = 1,
    IfNot = 2,
    Greater = 3,
    Less = 4,
    Equals = 6,
    NotEqual = 7
};

// The argument an animation event passes to its operation.
enum class AnimationEventArgument { None, Float, Int, String, Bool };

}  // namespace engine

SALTREIGN_ENUM(engine::AnimatorControllerParameterType, "AnimatorControllerParameterType",
               {Float, "Float"}, {Int, "Int"}, {Bool, "Bool"}, {Trigger, "Trigger"})

SALTREIGN_ENUM(engine::AnimatorConditionMode, "AnimatorConditionMode", {If, "If"}, {IfNot, "IfNot"},
               {Greater, "Greater"}, {Less, "Less"}, {Equals, "Equals"}, {NotEqual, "NotEqual"})

SALTREIGN_ENUM(engine::AnimationEventArgument, "AnimationEventArgument", {None, "None"},
               {Float, "Float"}, {Int, "Int"}, {String, "String"}, {Bool, "Bool"})

namespace engine {

// The one fixed argument of an authored call (animation events, timeline signals).
struct AuthoredArgument {
    AnimationEventArgument argument = AnimationEventArgument::None;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
    bool boolParameter = false;
    SALTREIGN_RECORD("AuthoredArgument", argument, floatParameter, intParameter, stringParameter,
                     boolParameter)
};

// A state graph for Animator, authored as content (content/data/anim/<name>.json):
//
//   {"$type": "AnimatorController",
//    "parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Speed", "type": "Float"}],
//    "layers": [{"name": "Base Layer", "defaultState": "Idle",
//      "states": [{"name": "Idle", "length": 1, "loop": true,
//                  "transitions": [{"to": "Open", "conditions":
//                                   [{"parameter": "Open", "mode": "If"}]}]},
//                 {"name": "Open", "length": 0.5, "behaviours": ["ChestOpened"],
//                  "events": [{"time": 0.25, "functionName": "PlaySound"}],
//                  "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}],
//      "anyStateTransitions": []}]}
//
// Times are seconds except exit times and the durations of transitions with
// "hasFixedDuration": false (fractions of the source state's length).
class AnimatorController : public ContentRecord {
public:
    struct Parameter {
        std::string name;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float defaultFloat = 0.0f;
        int defaultInt = 0;
        bool defaultBool = false;
        SALTREIGN_RECORD("Parameter", name, type, defaultFloat, defaultInt, defaultBool)
    };
    struct Condition {
        std::string parameter;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0.0f;
        SALTREIGN_RECORD("Condition", parameter, mode, threshold)
    };
    struct Transition {
        std::string to;
        bool hasExitTime = false;
        float exitTime = 1.0f;  // normalised time of the source state
        // Length of the blend: seconds of animator time with a fixed duration, otherwise a
        // fraction of the source state's length (played at its speed).
        float duration = 0.0f;
        bool hasFixedDuration = true;
        std::vector<Condition> conditions;
        SALTREIGN_RECORD("Transition", to, hasExitTime, exitTime, duration, hasFixedDuration,
                         conditions)
    };
    struct Event : AuthoredArgument {
        float time = 0.0f;  // seconds into the state
        std::string functionName;
        SALTREIGN_RECORD_DERIVED("Event", AuthoredArgument, time, functionName)
    };
    struct State {
        std::string name;
        float length = 1.0f;  // seconds
        bool loop = false;
        float speed = 1.0f;
        std::string tag;
        std::vector<std::string> behaviours;  // StateMachineBehaviour class names
        std::vector<Event> events;
        std::vector<Transition> transitions;
        SALTREIGN_RECORD("State", name, length, loop, speed, tag, behaviours, events, transitions)
    };
    struct Layer {
        std::string name = "Base Layer";
        std::string defaultState;  // the first state when empty
        std::vector<State> states;
        std::vector<Transition> anyStateTransitions;
        SALTREIGN_RECORD("Layer", name, defaultState, states, anyStateTransitions)
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    // Index of a state by name in a layer, -1 when absent.
    int FindState(int layer, std::string_view name) const;

    SALTREIGN_RECORD("AnimatorController", parameters, layers)
};

}  // namespace engine
