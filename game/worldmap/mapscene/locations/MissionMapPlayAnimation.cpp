/*
 * Drives map animations from quest progress: enabling an animation puts it in a shared list, and
 * one pair of quest listeners walks that list so that the enabled animations re-evaluate
 * themselves. The base update first asks whether a finished quest still awaits its claim, then
 * whether the claimed count meets the comparison, and runs the end only while `_isFinish` is
 * unset. The blockade and the monster replace the start and end steps, while the switched objects
 * replace the update itself and set visibility anew each time.
 */
#include "game/worldmap/mapscene/locations/MissionMapPlayAnimation.h"

#include <memory>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/StaticState.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/hub/api/ShopData.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuestData.h"
#include "game/quests/api/QuestData.h"
#include "game/quests/governor/governorpage/SettlementQuestsTab.h"

namespace MissionMap {

namespace {

// The enabled animations, which hear every quest created or abandoned.
std::vector<engine::Ref<MissionMapPlayAnimation>>& Listening() {
    static std::vector<engine::Ref<MissionMapPlayAnimation>> listening;
    SALTREIGN_RESET_LOCAL_IN(Events, listening, listening.clear());
    return listening;
}

void UpdateListening() {
    // A copy: an update may enable or disable animations.
    const std::vector<engine::Ref<MissionMapPlayAnimation>> listening = Listening();
    // Each entry is tested when it is reached, since an earlier update in the same pass may have
    // destroyed a later animation. One that was disabled during the pass still gets this update.
    for (const auto& animation : listening)
        if (animation) animation->OnUpdate();
}

// The key of the one listener the enabled animations share on each quest notice.
const int kListener = 0;

// Removing by the shared key before adding keeps one listener on each notice however often this
// runs; otherwise two enabled animations would make every quest notice walk the list twice.
void Listen() {
    QuestManager::OnCreateQuest.RemoveAll(&kListener);
    QuestManager::OnAbandonQuest.RemoveAll(&kListener);
    QuestManager::OnCreateQuest.Add(&kListener,
                                    [](const std::shared_ptr<QuestData>&) { UpdateListening(); });
    QuestManager::OnAbandonQuest.Add(&kListener,
                                     [](const std::shared_ptr<QuestData>&) { UpdateListening(); });
}

void StopListening() {
    QuestManager::OnCreateQuest.RemoveAll(&kListener);
    QuestManager::OnAbandonQuest.RemoveAll(&kListener);
}

}  // namespace

void MissionMapPlayAnimation::PlayMissionMapAnimation(const std::string& id) {
    for (MissionMapPlayAnimation* animation :
         engine::Object::FindObjectsOfType<MissionMapPlayAnimation>()) {
        if (animation->Id == id) animation->PlayStartAnimation();
    }
}

void MissionMapPlayAnimation::OnEnable() {
    // Looked up again on each enable. Without shop data the tab stays null, which makes
    // IsQuestComplete false and the claimed count 0.
    _settlementQuestsTab =
        ShopData ? ShopData->GetMenuTab<Quorvale::Quests::SettlementQuestsTab>(QuestLevel)
                 : nullptr;
    // The lambda holds a bare `this`, so OnDisable has to remove it under the same key.
    if (_settlementQuestsTab)
        _settlementQuestsTab->OnQuestComplete.Add(this, [this](int, int) { OnUpdate(); });
    auto& listening = Listening();
    std::erase_if(listening, [](const auto& animation) { return !animation; });
    listening.emplace_back(this);
    Listen();
    // Catches up with quest progress made while the animation was disabled and not listening.
    OnUpdate();
}

void MissionMapPlayAnimation::OnDisable() {
    if (_settlementQuestsTab) _settlementQuestsTab->OnQuestComplete.RemoveAll(this);
    auto& listening = Listening();
    std::erase_if(listening,
                  [this](const auto& animation) { return !animation || animation.Get() == this; });
    // Dead entries are dropped above together with this one, so they cannot keep the list
    // non-empty and the shared listeners attached.
    if (listening.empty()) {
        StopListening();
    }
}

bool MissionMapPlayAnimation::IsQuestComplete() const {
    if (!CompleteOnQuestComplete || !_settlementQuestsTab) return false;
    // QuestNumber is an index from 0 here: with 5 quests in the tab, 0 to 4 pass and 5 is refused
    // before GetQuestPath sees it.
    if (QuestNumber < 0 || QuestNumber >= _settlementQuestsTab->QuestCount()) return false;
    const std::shared_ptr<SettlementQuestMissionData> quest =
        QuestManager::GetCurrentSettlementQuestData();
    if (!quest) return false;
    if (quest->SettlementQuestDataPath != _settlementQuestsTab->GetQuestPath(QuestNumber))
        return false;
    return quest->IsQuestComplete(quest->QuestOwner);
}

bool MissionMapPlayAnimation::Condition(bool& holds) const {
    // With QuestNumber 2, Greater holds from the third claimed quest on, Equal at exactly two and
    // Lower at none or one. A missing tab counts as 0, so Lower can hold without one.
    const int count = _settlementQuestsTab ? _settlementQuestsTab->GetCurrentQuest(QuestLevel) : 0;
    switch (EqualType) {
        case ::MissionMap::EqualType::Greater:
            holds = count > QuestNumber;
            return true;
        case ::MissionMap::EqualType::Equal:
            holds = count == QuestNumber;
            return true;
        case ::MissionMap::EqualType::Lower:
            holds = count < QuestNumber;
            return true;
    }
    // Reached only when EqualType holds a value outside the three cases; `holds` is left untouched
    // and the callers change nothing more.
    return false;
}

void MissionMapPlayAnimation::OnUpdate() {
    if (IsQuestComplete()) return;
    bool holds = false;
    if (!Condition(holds)) return;
    if (holds && !_isFinish) PlayEndAnimation();
}

// ---- the blockade ----

void MissionMapBlockadeAnimation::RemapReferences(const engine::CloneMap& map) {
    for (auto& animator : TentaclesAnimators) animator = map.Remap(animator);
    for (auto& hedge : Hedges) hedge = map.Remap(hedge);
}

void MissionMapBlockadeAnimation::Awake() {
    for (std::size_t i = 0; i < TentaclesAnimators.size(); ++i) {
        // Staggers the tentacles by index: with AnimatorOffset 0.5 the first three get 0, 0.5 and
        // 1. An empty slot still uses up its index.
        if (engine::Animator* animator = TentaclesAnimators[i].Get())
            animator->SetFloat("Offset", AnimatorOffset * static_cast<float>(i));
    }
}

void MissionMapBlockadeAnimation::OnDestroy() {
    _tentaclesSequence.Kill();
    _hedgesSequence.Kill();
}

void MissionMapBlockadeAnimation::PlayStartAnimation() {
    if (!TentaclesAnimators.empty() && TentaclesAnimators[0])
        TentaclesAnimators[0]->SetBool("Death", true);
    // The callbacks run later, when the blockade or a tentacle may be gone, so they hold Refs and
    // test them instead of keeping bare pointers.
    const engine::Ref<MissionMapBlockadeAnimation> self(this);
    _tentaclesSequence = engine::tween::Tweens::NewSequence();
    // Tentacle 0 was handled above without a wait, so the loop starts at 1. With three tentacles
    // and the default times they die at 0, 1 and 2 seconds and the end runs at 3.
    for (std::size_t i = 1; i < TentaclesAnimators.size(); ++i) {
        _tentaclesSequence.AppendInterval(TentaclesInterval);
        const engine::Ref<engine::Animator> tentacle = TentaclesAnimators[i];
        _tentaclesSequence.AppendCallback([tentacle] {
            if (tentacle) tentacle->SetBool("Death", true);
        });
    }
    _tentaclesSequence.AppendInterval(DisableDelay);
    _tentaclesSequence.AppendCallback([self] {
        if (self) self->PlayEndAnimation();
    });
    _tentaclesSequence.SetUpdate(true);
    _hedgesSequence = engine::tween::Tweens::NewSequence();
    _hedgesSequence.AppendInterval(HedgeDelay);
    // Each move is appended behind the one before: with the default times the first hedge starts
    // at 1 second and the second at 2.3.
    for (const auto& hedge : Hedges) {
        if (hedge)
            _hedgesSequence.Append(
                engine::tween::LocalMoveY(hedge.Get(), HedgeEndPos, HedgesDuration));
    }
    _hedgesSequence.SetUpdate(true);
}

void MissionMapBlockadeAnimation::PlayEndAnimation() {
    // The base call sets `_isFinish`; without it, a later update that meets the condition would
    // play the end again.
    MissionMapPlayAnimation::PlayEndAnimation();
    gameObject()->SetActive(false);
}

// ---- the sea monster ----

void MissionMapMonsterAnimation::RemapReferences(const engine::CloneMap& map) {
    Animators = map.Remap(Animators);
    for (auto& object : EnableObjects) object = map.Remap(object);
}

void MissionMapMonsterAnimation::Awake() {
    for (const auto& object : EnableObjects)
        if (object) object->SetActive(false);
}

void MissionMapMonsterAnimation::PlayStartAnimation() {
    for (const auto& object : EnableObjects)
        if (object) object->SetActive(true);
    if (Animators) Animators->Play("MonsterIntro");
}

void MissionMapMonsterAnimation::PlayEndAnimation() {
    MissionMapPlayAnimation::PlayEndAnimation();
    // Shown here as well, because a quest update can reach the end without the start having run,
    // and Awake hid them.
    for (const auto& object : EnableObjects)
        if (object) object->SetActive(true);
    if (Animators) Animators->Play("MonsterEnd");
}

// ---- the switched objects ----

void MissionMapEnableObjects::RemapReferences(const engine::CloneMap& map) {
    // Both sets have to be remapped, or a copy would go on switching the objects of the one it was
    // cloned from.
    for (auto* set : {&Objects, &QuestCompleteObjects})
        for (ObjectInfo& info : *set) info.Object = map.Remap(info.Object);
}

void MissionMapEnableObjects::SetObjectActve(const std::vector<ObjectInfo>& objects, bool value) {
    for (const ObjectInfo& info : objects)
        if (info.Object) info.Object->SetActive(value != info.Invert);
}

void MissionMapEnableObjects::OnUpdate() {
    const bool questComplete = IsQuestComplete();
    // Set on every update, so these objects also hide again once the quest is claimed and no
    // longer waiting.
    SetObjectActve(QuestCompleteObjects, questComplete);
    if (questComplete) {
        SetObjectActve(Objects, false);
        // Returning here keeps the comparison below from showing the Objects again.
        return;
    }
    bool holds = false;
    if (!Condition(holds)) return;
    // PlayEndAnimation is not called from this update, so the objects follow the comparison both
    // ways: with Equal and QuestNumber 2 they show at a count of 2 and hide again at 3.
    SetObjectActve(Objects, holds && !_isFinish);
}

}  // namespace MissionMap
