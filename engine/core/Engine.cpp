/*
 * Drives one frame as a fixed sequence of phases, and clears the whole state on reset. Frame opens
 * the time step, then alternates the registered loop phases with the world's own start, update and
 * late update passes, with zero or more fixed physics steps in between. One file-wide flag marks a
 * running frame, so a nested call to Frame returns at once. Reset clears the core services in turn
 * and then runs the modules' hooks.
 */
#include "engine/core/Engine.h"

#include "engine/core/Application.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Resources.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/detail/HeapPages.h"
#include "engine/core/detail/ModuleResets.h"
#include "engine/core/detail/World.h"

namespace engine {
namespace {

bool inFrame = false;

// The heap is backed by huge pages from the program's start (see HeapPages.h).
[[maybe_unused]] const bool heapBacked = (detail::BackHeapWithHugePages(), true);

// The destructor lowers the flag however the scope is left, so an exception out of a phase does
// not block every later frame.
struct FrameScope {
    FrameScope() { inFrame = true; }
    ~FrameScope() { inFrame = false; }
};

}  // namespace

bool Engine::InFrame() {
    return inFrame;
}

void Engine::Frame(float deltaSeconds) {
    if (Application::hasQuit() || inFrame) return;
    auto& world = detail::World::Get();
    detail::KeepHeapOnHugePages();
    {
        FrameScope scope;
        Time::BeginFrame(deltaSeconds);
        PlayerLoop::Run(LoopPhase::Input);
        MainThreadQueue::RunPending();
        PlayerLoop::Run(LoopPhase::EarlyUpdate);
        world.RunStarts();
        while (Time::BeginFixedStep()) {
            world.RunFixedUpdate();
            PlayerLoop::Run(LoopPhase::PhysicsStep);
            PlayerLoop::Run(LoopPhase::PhysicsContacts);
            RoutineScheduler::ResumeFixedUpdate();
            Time::EndFixedStep();
        }
        // A second pass, so that what the fixed steps brought in can start before the update pass.
        world.RunStarts();
        world.RunUpdate();
        PlayerLoop::Run(LoopPhase::Update);
        RoutineScheduler::ResumeFrame();
        DelayedCalls::Run();
        SceneManager::Progress();
        PlayerLoop::Run(LoopPhase::Animation);
        world.RunLateUpdate();
        PlayerLoop::Run(LoopPhase::Tweens);
        PlayerLoop::Run(LoopPhase::Render);
        RoutineScheduler::ResumeEndOfFrame();
        PlayerLoop::Run(LoopPhase::EndOfFrame);
        world.RunDeferredDestruction();
    }
    // Outside the scope: InFrame() is already false here and while a quit is carried out.
    world.EndOfFrameCleanup();
    if (Application::isQuitting()) Application::CarryOutQuit();
}

void Engine::Reset() {
    auto& world = detail::World::Get();
    inFrame = false;
    world.Reset();
    RoutineScheduler::Reset();
    DelayedCalls::Reset();
    SceneManager::Reset();
    PlayerLoop::Clear();
    MainThreadQueue::Clear();
    Time::Reset();
    Application::Reset();
    // The content records go once the world that pointed into them is gone; the modules' resets
    // that read content again then read it afresh.
    Resources::ResetCache();
    std::string last;
    for (auto next = detail::NextModuleReset(nullptr); next;
         next = detail::NextModuleReset(&last)) {
        // The walk goes on from a copy of the last id, so it does not rely on that hook's entry
        // still being there.
        last = next->first;
        try {
            // A hook that throws a standard exception is logged and the remaining hooks still run.
            next->second();
        } catch (const std::exception& e) {
            Log::Error("Exception in reset hook '" + last + "': " + e.what());
        }
    }
}

void Engine::AddResetHook(std::string id, std::function<void()> hook) {
    detail::AddModuleReset(std::move(id), std::move(hook));
}

void Engine::RemoveResetHook(const std::string& id) {
    detail::RemoveModuleReset(id);
}

}  // namespace engine
