/*
 * Runs a batch of milestone rewards from drawing to claiming and replacement. Init loads the
 * stored batch and makes the buttons; MenuUpdate, also run by a change in collected gems, first
 * settles the states and then shows them. A claim waits 0.6 s, has the reward data pay the entry,
 * and ends in another MenuUpdate, which is where a completed batch is noticed. The gem count lives
 * in GemMineCollectedGems, whose events call back synchronously, so one pass can run inside
 * another.
 */
#include "game/economy/gemmine/GemMineRewards.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "game/economy/gemmine/GemMineCollectedGems.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace Quorvale::GemMine {

using Quorvale::Serialize::SerializeToString;

engine::Component* GemMineRewards::CloneInto(engine::GameObject& target) const {
    auto* copy = CloneComponent(*this, target);
    // A copied pointer would have both pages editing one batch, so the copy has none until its own
    // Load; until then MenuUpdate, Save and claims do nothing.
    copy->_saveData = nullptr;
    copy->_buttons.clear();
    copy->_listening = false;
    copy->_effectWaitButton = -1;
    return copy;
}

void GemMineRewards::RemapReferences(const engine::CloneMap& map) {
    SpawnParent = map.Remap(SpawnParent);
    VideoAdButton = map.Remap(VideoAdButton);
}

void GemMineRewards::OnEnable() {
    PageBase::OnEnable();
    if (!_listening) {
        GemMineCollectedGems::OnCollectedGemsUpdate.Add(this, &GemMineRewards::MenuUpdate);
        _listening = true;
    }
}

void GemMineRewards::OnDisable() {
    PageBase::OnDisable();
    if (_listening) {
        GemMineCollectedGems::OnCollectedGemsUpdate.Remove(this, &GemMineRewards::MenuUpdate);
        _listening = false;
    }
}

void GemMineRewards::Init() {
    Load();
    CreateButtons();
}

void GemMineRewards::Load() {
    const std::string text = SecurePlayerPrefs::GetString(kSaveKey, "");
    _saveData = SerializeToString::XmlDeserializeFromString<GemMineRewardsSaveData>(text);
    if (_saveData) return;
    // Empty text means nothing is stored yet and gives no warning. The new batch starts empty, and
    // CheckRewardsState fills it.
    if (!text.empty()) engine::Log::Warning("GemMineRewards: unreadable saved batch, new one");
    _saveData = std::make_shared<GemMineRewardsSaveData>();
}

void GemMineRewards::Save() const {
    if (!_saveData) return;
    const std::string text = SerializeToString::XmlSerializeToString(*_saveData);
    // An empty result counts as a failure; writing it would wipe the stored batch.
    if (text.empty()) {
        engine::Log::Error("GemMineRewards: the batch could not be written; the stored one stays");
        return;
    }
    SecurePlayerPrefs::SetString(kSaveKey, text);
}

void GemMineRewards::MenuUpdate() {
    if (!_saveData) return;
    CheckRewardsState();
    SetButtons();
}

// Needs _saveData, which CheckRewardsState has checked. The number of rewards claimed so far goes
// into the draw; without reward data the batch is left empty, and the next check tries again.
void GemMineRewards::Generate() {
    _saveData->GenerateRewards = GemMineRewardsData
                                     ? GemMineRewardsData->GenerateRewards(
                                           GemMineCollectedGems::CollectedRewards(), MaxSpawn)
                                     : std::vector<GeneratedRewardSaveData>();
}

void GemMineRewards::CheckRewardsState() {
    if (!_saveData) return;
    if (_saveData->GenerateRewards.empty()) Generate();
    auto& batch = _saveData->GenerateRewards;
    // An empty batch (no rewards to draw) is never complete.
    bool allCollected = !batch.empty();
    const int collected = GemMineCollectedGems::CollectedGems();
    for (std::size_t i = 0; i < batch.size(); ++i) {
        const RewardState was = batch[i].State;
        // With 80 collected, milestones 0 (40) and 1 (75) unlock and 2 (110) does not. A lower
        // count later does not lock a milestone again.
        if (was != RewardState::Collected &&
            collected >= GemMineCollectedGems::GetRequiredGems(static_cast<int>(i)))
            batch[i].State = RewardState::UnLocked;
        allCollected = allCollected && was == RewardState::Collected;
    }
    if (allCollected) {
        // The new batch and the glow flag must be in place before the gems are spent: while the
        // page is listening, the subtraction raises the event that runs MenuUpdate again from
        // inside this one. With the old batch still there, that inner pass would find it complete
        // and spend again. From 190 gems 45 are left, enough for the inner pass to unlock
        // milestone 0 of the new batch.
        Generate();
        _showNewRewardsFx = true;
        GemMineCollectedGems::SubtractCollectedGem(GemMineCollectedGems::GetRequiredGems(3));
    }
    Save();
}

void GemMineRewards::OnCollectButtonClick(int index) {
    if (!_saveData || index < 0 || index >= static_cast<int>(_saveData->GenerateRewards.size()))
        return;
    if (_saveData->GenerateRewards[static_cast<std::size_t>(index)].State != RewardState::UnLocked)
        return;
    // Marks the button as busy until the claim is done; SetButtons passes over it, so its look is
    // not changed during the effect.
    _effectWaitButton = index;
    GemMineCollectedGems::AddCollectedReward(1);
    const engine::Ref<GemMineRewards> self(this);
    engine::tween::Tweens::DelayedCall(
        0.6f,
        [self, index] {
            GemMineRewards* page = self.Get();
            if (!page || !page->_saveData ||
                index >= static_cast<int>(page->_saveData->GenerateRewards.size()))
                return;
            GeneratedRewardSaveData& entry =
                page->_saveData->GenerateRewards[static_cast<std::size_t>(index)];
            engine::Vector3 at = page->transform()->position();
            const std::size_t slot = static_cast<std::size_t>(index);
            if (slot < page->_buttons.size() && page->_buttons[slot])
                at = page->_buttons[slot]->transform()->position();
            const auto done = [self] {
                if (GemMineRewards* p = self.Get()) {
                    // Cleared before MenuUpdate, or SetButtons would skip this button and leave
                    // its old state showing.
                    p->_effectWaitButton = -1;
                    p->MenuUpdate();
                }
            };
            if (!page->GemMineRewardsData) return done();
            // Marked collected in the write that pays it: a kill keeps both or neither.
            page->GemMineRewardsData->ClaimReward(entry, at, done, [self] {
                if (GemMineRewards* p = self.Get()) p->Save();
            });
        },
        true);
}

void GemMineRewards::CreateButtons() {
    _buttons.assign(static_cast<std::size_t>(std::max(MaxSpawn, 0)), {});
    engine::Transform* parent = SpawnParent ? SpawnParent.Get() : transform();
    // Even steps make buttons and odd ones arrows, so arrows stand only between buttons: with
    // MaxSpawn 4, j runs from 0 to 6 and gives buttons 0 to 3 and three arrows.
    for (int j = 0; j <= 2 * MaxSpawn - 2; ++j) {
        if (j % 2 == 1) {
            if (CollectArrows)
                engine::Object::Instantiate(CollectArrows, parent)->SetName(CollectArrows.name());
            continue;
        }
        if (!Button) continue;
        engine::GameObject* made = engine::Object::Instantiate(Button, parent);
        auto* button = made->GetComponent<GemMineCollectButton>();
        if (!button) continue;
        button->ButtonIndex = j / 2;
        made->SetName(Button.name() + std::to_string(button->ButtonIndex));
        const engine::Ref<GemMineRewards> self(this);
        const int index = button->ButtonIndex;
        button->OnClick = [self, index] {
            if (GemMineRewards* page = self.Get()) page->OnCollectButtonClick(index);
        };
        _buttons[static_cast<std::size_t>(index)] = button;
    }
    if (auto* video = VideoAdButton.Get()) video->onClick.AddListener(this, [] {});
}

void GemMineRewards::SetButtons() {
    if (!_saveData) return;
    // Counts the uncollected buttons already handled, so that new looks appear one after another.
    // For collected, unlocked, locked, locked the delays are 0, 0, 0.8 and 1.6 s.
    int stagger = 0;
    const auto& batch = _saveData->GenerateRewards;
    for (int i = 0; i < static_cast<int>(_buttons.size()); ++i) {
        GemMineCollectButton* button = _buttons[static_cast<std::size_t>(i)].Get();
        if (!button || i == _effectWaitButton) continue;
        if (i >= static_cast<int>(batch.size())) {
            button->gameObject()->SetActive(false);
            continue;
        }
        button->gameObject()->SetActive(true);
        const GeneratedRewardSaveData& entry = batch[static_cast<std::size_t>(i)];
        const auto reward = GemMineRewardsData ? GemMineRewardsData->GetReward(&entry) : nullptr;
        button->UnlockDelay = static_cast<float>(stagger) * 0.8f;
        button->SetGemAmount(GemMineCollectedGems::GetRequiredGems(i));
        button->SetGoldAmount(entry.GoldAmount);
        if (reward) {
            button->SetIcon(reward->GetIcon(entry));
            button->SetItemAmountText(reward->GetItemAmount(entry));
            button->SetName(reward->GetName(entry));
        }
        button->Setstate(entry.State);
        if (_showNewRewardsFx) button->PlayGlowEffect();
        if (entry.State != RewardState::Collected) ++stagger;
    }
    // The glow greets a new batch once; later passes show it without.
    _showNewRewardsFx = false;
}

}  // namespace Quorvale::GemMine
