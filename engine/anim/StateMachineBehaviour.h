#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Animator;
struct AnimatorStateInfo;

// Code attached to an animator state: told when the state is entered, each update while in
// it, and when it is left. Graphs name their behaviours by class name; register the classes:
//   StateMachineBehaviour::Register<ChestOpened>("ChestOpened");
// Each animator gets its own instances.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {}
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {
    }
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layerIndex) {}

    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    template <class T>
    static void Register(std::string name) {
        RegisterFactory(std::move(name), [] { return std::make_unique<T>(); });
    }
    static void RegisterFactory(std::string name, Factory factory);
    // nullptr for an unregistered name.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name);
};

}  // namespace engine
