/*
 * Tests two kinds of state machine. StateMachine<Phase> calls the owner's operations by name,
 * joining Begin_, Update_ or End_ to the name of the enum value, so those operations must be
 * registered as messages first. The object machines hold a list of state objects and call Enter,
 * Execute and Exit on them. In both, the tests record calls in a list and compare the order,
 * because leaving the old state has to come before entering the new one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/foundation/core/HideState.h"
#include "game/foundation/core/ShowState.h"
#include "game/foundation/core/StateMachine.h"
#include "game/foundation/core/StateMachineBase.h"

namespace state_machine_test {
enum class Phase : int { A = 0, B = 1, C = 2 };
}  // namespace state_machine_test

// The strings given here become the suffix of the operation names, so renaming "A" would stop
// Begin_A from being found. The macro is used at global scope, hence the qualified type and the
// namespace closed around it.
SALTREIGN_ENUM(state_machine_test::Phase, "Phase", {A, "A"}, {B, "B"}, {C, "C"})

namespace state_machine_test {
namespace {

class OwnerBase : public engine::Behaviour {
public:
    std::vector<std::string> calls;

    // Registration sits inside the class because Begin_A is protected, and its address cannot be
    // taken as &OwnerBase::Begin_A from outside.
    static void RegisterBase() {
        engine::Messages::Register<OwnerBase>("Begin_A", &OwnerBase::Begin_A);
    }

protected:
    // Inherited and protected: bound as the owner's own.
    void Begin_A() { calls.push_back("Begin_A"); }
};

class FullOwner : public OwnerBase {
public:
    // Not owned, and null until a test sets it. It must be set before requestFromEndA is turned
    // on, since End_A then uses it without a check.
    StateMachine<Phase>* machine = nullptr;
    bool requestFromEndA = false;
    void Update_A() { calls.push_back("Update_A"); }
    void End_A() {
        calls.push_back("End_A");
        if (requestFromEndA) machine->SetState(Phase::B, false);
    }
    void Begin_B() { calls.push_back("Begin_B"); }
    void Update_B() { calls.push_back("Update_B"); }
    void End_B() { calls.push_back("End_B"); }
    static void Register() {
        RegisterBase();
        engine::Messages::Register<FullOwner>("Update_A", &FullOwner::Update_A);
        engine::Messages::Register<FullOwner>("End_A", &FullOwner::End_A);
        engine::Messages::Register<FullOwner>("Begin_B", &FullOwner::Begin_B);
        engine::Messages::Register<FullOwner>("Update_B", &FullOwner::Update_B);
        engine::Messages::Register<FullOwner>("End_B", &FullOwner::End_B);
    }
};

class UpdateOnlyOwner : public engine::Behaviour {
public:
    int updates = 0;
    void Update_A() { ++updates; }
};

class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        FullOwner::Register();
        engine::Messages::Register<UpdateOnlyOwner>("Update_A", &UpdateOnlyOwner::Update_A);
    }
    engine::EngineTestHarness engine;
};

TEST_F(StateMachineTest, TransitionsRunEndBeginAndUpdateInOrder) {
    auto* owner = engine::GameObject::Create()->AddComponent<FullOwner>();
    StateMachine<Phase> machine(owner);

    machine.SetState(Phase::A, false);  // first change: no End_ even though it held A
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"Begin_A"}));
    machine.SetState(Phase::A, true);  // already there: nothing at all
    EXPECT_EQ(owner->calls.size(), 1u);

    // The true flag asks for an update at once, so Update_B follows Begin_B within the same call.
    // Earlier, A was entered with false and got no Update_A.
    machine.SetState(Phase::B, true);
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"Begin_A", "End_A", "Begin_B", "Update_B"}));
    EXPECT_EQ(machine.oldState(), Phase::A);
    EXPECT_EQ(machine.currentState(), Phase::B);
    EXPECT_EQ(machine.newState(), Phase::B);

    owner->calls.clear();
    // Leaving B still runs End_B, while the missing Begin_C and Update_C are passed over silently.
    machine.SetState(Phase::C, false);  // C has no operations
    machine.Update();
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"End_B"}));
}

TEST_F(StateMachineTest, ARequestFromEndForTheStateBeingEnteredIsIgnored) {
    auto* owner = engine::GameObject::Create()->AddComponent<FullOwner>();
    StateMachine<Phase> machine(owner);
    owner->machine = &machine;
    machine.SetState(Phase::A, false);
    // Turned on after A has been entered, so the nested request happens during the move from A to
    // B. End_A asks for B while B is already the target; honouring it would run Begin_B twice.
    owner->requestFromEndA = true;
    machine.SetState(Phase::B, false);
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"Begin_A", "End_A", "Begin_B"}));
}

TEST_F(StateMachineTest, MissingOperationsAreSkippedAndUpdateRunsBeforeAnyChange) {
    auto* owner = engine::GameObject::Create()->AddComponent<UpdateOnlyOwner>();
    StateMachine<Phase> machine(owner);
    machine.Update();  // value 0 before any SetState
    machine.SetState(Phase::A, true);
    machine.SetState(Phase::B, false);
    machine.Update();
    // The first Update counts 1, because the machine starts at value 0, which is A. Entering A
    // with true counts 2. B has no operations on this owner, so the last Update adds nothing.
    EXPECT_EQ(owner->updates, 2);
}

TEST_F(StateMachineTest, AMachineNeedsAnOwner) {
    EXPECT_THROW(StateMachine<Phase>(nullptr), std::invalid_argument);
}

// Writes to a list owned by the test, which must outlive the state; the test therefore declares
// the list before the states.
struct RecordingState : Quorvale::States::Impl::StateBase {
    std::vector<std::string>* log;
    std::string name;
    RecordingState(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void Enter() override { log->push_back("enter " + name); }
    void Execute() override { log->push_back("execute " + name); }
    void Exit() override { log->push_back("exit " + name); }
};

class PlainMachine : public Quorvale::States::Impl::StateMachineBase {};
class ComponentMachine : public Quorvale::States::Impl::Components::StateMachineBase {};

TEST_F(StateMachineTest, ObjectMachinesSwitchAndGuardTheirIndex) {
    std::vector<std::string> log;
    RecordingState hide(&log, "hide");
    RecordingState show(&log, "show");
    auto* component = engine::GameObject::Create()->AddComponent<ComponentMachine>();
    PlainMachine plain;
    // Both implementations go through the shared interface with the same two states and must
    // behave alike, so the expected log is one three-entry sequence repeated.
    for (Quorvale::States::Api::IStateMachine* m :
         {static_cast<Quorvale::States::Api::IStateMachine*>(component),
          static_cast<Quorvale::States::Api::IStateMachine*>(&plain)}) {
        EXPECT_THROW(m->GetState(0), std::out_of_range);
        m->AddState(&hide);
        m->AddState(&show);
        // Valid indices run from 0 to Count() - 1; with two states, 2 is the first one refused.
        // The refused calls leave no entry in the log.
        EXPECT_THROW(m->GetState(m->Count()), std::out_of_range);
        EXPECT_THROW(m->SwitchState(2), std::out_of_range);
        // No state is current yet, so entering show logs no exit before it.
        m->SwitchState(1);
        m->SwitchState(0);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"enter show", "exit show", "enter hide", "enter show",
                                             "exit show", "enter hide"}));

    log.clear();
    // Switching to null is where the two differ. Both exit hide, but the component keeps it as
    // current, so executing still reaches it, while the plain machine clears its current state and
    // executing does nothing.
    component->SwitchState(static_cast<Quorvale::States::Api::IState*>(nullptr));
    component->ExecuteCurrentState();  // the exited state stays recorded
    plain.SwitchState(static_cast<Quorvale::States::Api::IState*>(nullptr));
    plain.ExecuteCurrentState();
    EXPECT_EQ(log, (std::vector<std::string>{"exit hide", "execute hide", "exit hide"}));
    EXPECT_EQ(plain.GetCurrentState(), nullptr);
}

class FakeScreen : public Quorvale::InfoScreens::Api::IScreen {
public:
    bool showing = false;
    bool IsShowing() const override { return showing; }
    void Show() override { showing = true; }
    void Hide() override { showing = false; }
};

TEST_F(StateMachineTest, ScreenStatesShowAndHideTheirScreen) {
    // A state built without a screen must tolerate Enter, so a machine can hold it before a screen
    // exists.
    ShowState noScreen;
    noScreen.Enter();  // nothing to show
    FakeScreen screen;
    ShowState show(&screen);
    HideState hide(&screen);
    show.Enter();
    EXPECT_TRUE(screen.IsShowing());
    hide.Enter();
    EXPECT_FALSE(screen.IsShowing());
}

}  // namespace
}  // namespace state_machine_test
