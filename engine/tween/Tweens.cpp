#include "engine/tween/Tweens.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/tween/detail/SequenceCore.h"

namespace engine::tween {

namespace {

constexpr const char* kSystemId = "engine.tween";

using Core = std::shared_ptr<detail::TweenCore>;

struct Manager {
    std::vector<Core> tweens;  // creation order
    // The listed tweens by their key for kills by target, so that a kill looks at those only.
    std::unordered_map<const void*, std::vector<Core>> byKey;
    std::uint64_t made = 0;
    bool installed = false;
    bool resetHookAdded = false;
    bool updating = false;
    std::uint64_t compactedAt = 0;  // detail::leftTheManager when the list was last compacted
};

Manager& M() {
    static Manager manager;
    return manager;
}

// Takes a tween that leaves the list out of the list of its key.
void Unkey(const Core& core) {
    if (!core->targetKey) return;
    const auto it = M().byKey.find(core->targetKey);
    if (it == M().byKey.end()) return;
    std::erase(it->second, core);
    if (it->second.empty()) M().byKey.erase(it);
}

void Compact() {
    if (M().compactedAt == detail::leftTheManager) return;  // every tween listed still plays
    M().compactedAt = detail::leftTheManager;
    auto& list = M().tweens;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const Core& t) {
                                  if (t->active && !t->sequenced) return false;
                                  Unkey(t);
                                  return true;
                              }),
               list.end());
}

// The top-level tweens matching `target` (a sequence matches through its own key only).
template <class F>
int ForTarget(const void* target, F&& fn) {
    if (target == nullptr) return 0;
    const auto matches = [target](const auto& t) {
        return t->active && !t->sequenced && t->targetKey == target;
    };
    const auto keyed = M().byKey.find(target);
    if (keyed == M().byKey.end()) return 0;
    // Only the matching ones are held (what `fn` does may change the lists), in the order they
    // were made, each asked again when its turn comes.
    std::vector<Core> found;
    for (const Core& t : keyed->second) {
        if (matches(t)) found.push_back(t);
    }
    std::sort(found.begin(), found.end(),
              [](const Core& a, const Core& b) { return a->made < b->made; });
    int count = 0;
    for (const auto& t : found) {
        if (!matches(t)) continue;
        fn(*t);
        ++count;
    }
    return count;
}

}  // namespace

namespace detail {
void Register(const std::shared_ptr<TweenCore>& core) {
    Tweens::Install();
    core->made = ++M().made;
    M().tweens.push_back(core);
}

void SetTargetKey(const std::shared_ptr<TweenCore>& core, const void* key) {
    if (core->targetKey == key) return;
    // Only a tween the manager lists is kept by its key: one in a sequence is never killed by
    // its target (the list drops it at its next compaction, and its key with it).
    Unkey(core);
    core->targetKey = key;
    if (key && core->made != 0 && !core->sequenced) M().byKey[key].push_back(core);
}
}  // namespace detail

void Tweens::Install() {
    Manager& m = M();
    if (!m.resetHookAdded) {
        m.resetHookAdded = true;
        Engine::AddResetHook(kSystemId, [] { Clear(); });
    }
    if (m.installed && PlayerLoop::HasSystem(kSystemId)) return;
    m.installed = true;
    PlayerLoop::AddSystem(LoopPhase::Tweens, kSystemId,
                          [] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

Tween Tweens::Custom(float duration, std::function<void(float, int)> apply,
                     std::function<bool(detail::FuncCore&)> startup) {
    auto core = std::make_shared<detail::FuncCore>();
    core->duration = duration < 0.0f ? 0.0f : duration;
    core->apply = std::move(apply);
    core->startup = std::move(startup);
    detail::Register(core);
    return Tween(core);
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    auto report = std::make_shared<std::function<void(float)>>(std::move(onUpdate));
    const float change = to - from;
    return Custom(duration, [report, from, change](float e, int increment) {
        if (*report) (*report)(from + change * (e + static_cast<float>(increment)));
    });
}

Sequence Tweens::NewSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    detail::Register(core);
    return Sequence(core);
}

Tween Tweens::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
    Tween t = Custom(delay, {});
    t.SetEase(Ease::Linear).SetUpdate(ignoreTimeScale).OnComplete(std::move(fn));
    return t;
}

int Tweens::Kill(const void* target, bool complete) {
    return ForTarget(target, [complete](detail::TweenCore& t) {
        if (complete) detail::CompleteCore(t);
        detail::KillCore(t);
    });
}

int Tweens::Complete(const void* target) {
    return ForTarget(target, [](detail::TweenCore& t) { detail::CompleteCore(t); });
}

int Tweens::KillAll(bool complete) {
    int count = 0;
    const auto snapshot = M().tweens;
    for (const auto& t : snapshot) {
        if (!t->active || t->sequenced) continue;
        if (complete) detail::CompleteCore(*t);
        detail::KillCore(*t);
        ++count;
    }
    if (!M().updating) Compact();
    return count;
}

bool Tweens::IsTweening(const void* target) {
    const auto keyed = M().byKey.find(target);
    if (!target || keyed == M().byKey.end()) return false;
    return std::any_of(keyed->second.begin(), keyed->second.end(), [target](const Core& t) {
        return t->active && !t->sequenced && t->targetKey == target && t->playing;
    });
}

int Tweens::TotalPlayingTweens() {
    int n = 0;
    for (const auto& t : M().tweens) n += (t->active && !t->sequenced && t->playing) ? 1 : 0;
    return n;
}

int Tweens::TotalActiveTweens() {
    int n = 0;
    for (const auto& t : M().tweens) n += (t->active && !t->sequenced) ? 1 : 0;
    return n;
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    auto& list = M().tweens;
    // Tweens made during this step start with the next one.
    const std::size_t count = list.size();
    M().updating = true;
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        std::shared_ptr<detail::TweenCore> t = list[i];
        if (!t->active || t->sequenced) continue;
        detail::Advance(*t, t->ignoreTimeScale ? unscaledDeltaTime : deltaTime);
    }
    M().updating = false;
    Compact();
}

void Tweens::Clear() {
    Manager& m = M();
    for (const auto& t : m.tweens) {
        t->active = false;
        t->playing = false;
        t->KillChildren();
    }
    m.tweens.clear();
    m.byKey.clear();
    m.compactedAt = detail::leftTheManager;
    m.installed = false;
}

}  // namespace engine::tween
