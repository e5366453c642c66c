#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"

namespace Quorvale::Hub {
class ShopData;
}
namespace Quorvale::Quests {
class SettlementQuestsTab;
}

namespace MissionMap {

enum class EqualType : int { Greater = 0, Equal = 1, Lower = 2 };

// A change of the map driven by a settlement's quest line: when the count of claimed quests of
// the building's level QuestLevel compares with QuestNumber as EqualType says, the end runs
// (once). It is evaluated when enabled, whenever a quest of that level is claimed and whenever a
// quest is created or abandoned. With
// CompleteOnQuestComplete, a tracked quest that is done but not yet claimed holds it back. The
// tutorial starts an animation by its Id.
class MissionMapPlayAnimation : public engine::Behaviour {
public:
    std::string Id;
    std::shared_ptr<Quorvale::Hub::ShopData> ShopData;
    int QuestNumber = 0;
    int QuestLevel = 0;
    ::MissionMap::EqualType EqualType = ::MissionMap::EqualType::Greater;
    bool CompleteOnQuestComplete = false;
    std::shared_ptr<Quorvale::Quests::SettlementQuestsTab> _settlementQuestsTab;
    bool _isFinish = false;

    // Starts every active animation of the loaded scenes named `id`.
    static void PlayMissionMapAnimation(const std::string& id);

    // The tracked quest is done but not claimed.
    bool IsQuestComplete() const;
    // Whether the claimed count meets the comparison; none for an unknown comparison.
    bool Condition(bool& holds) const;
    virtual void OnUpdate();
    virtual void PlayStartAnimation() {}
    virtual void PlayEndAnimation() { _isFinish = true; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A blockade of tentacles and hedges: its start lifts it (tentacle i dies TentaclesInterval
// after the one before, the hedges sink after HedgeDelay, and the blockade goes DisableDelay
// after the last tentacle), all on real time; reached through a quest claim it goes at once.
class MissionMapBlockadeAnimation : public MissionMapPlayAnimation {
public:
    std::vector<engine::Ref<engine::Animator>> TentaclesAnimators;
    std::vector<engine::Ref<engine::Transform>> Hedges;
    float AnimatorOffset = 0.5f;
    float TentaclesInterval = 1.0f;
    float HedgeDelay = 1.0f;
    float HedgesDuration = 1.3f;
    float HedgeEndPos = -10.0f;
    float DisableDelay = 1.0f;
    engine::tween::Sequence _tentaclesSequence;
    engine::tween::Sequence _hedgesSequence;

    void PlayStartAnimation() override;
    void PlayEndAnimation() override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

// A sea monster that shows its objects and plays "MonsterIntro" at the start and "MonsterEnd"
// at the end.
class MissionMapMonsterAnimation : public MissionMapPlayAnimation {
public:
    engine::Ref<engine::Animator> Animators;
    std::vector<engine::Ref<engine::GameObject>> EnableObjects;

    void PlayStartAnimation() override;
    void PlayEndAnimation() override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
};

// Sets of map objects switched by the quest line: while the claimed count meets the comparison
// the Objects show; while the tracked quest is done but not claimed (with
// CompleteOnQuestComplete) the QuestCompleteObjects show and the Objects hide. An entry with
// Invert shows exactly when the others of its set hide. Its start shows the Objects.
class MissionMapEnableObjects : public MissionMapPlayAnimation {
public:
    struct ObjectInfo {
        bool Invert = false;
        engine::Ref<engine::GameObject> Object;
    };

    std::vector<ObjectInfo> Objects;
    std::vector<ObjectInfo> QuestCompleteObjects;

    // Every entry with an object is made active when `value` differs from its Invert flag.
    static void SetObjectActve(const std::vector<ObjectInfo>& objects, bool value);

    void OnUpdate() override;
    void PlayStartAnimation() override { SetObjectActve(Objects, true); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace MissionMap
