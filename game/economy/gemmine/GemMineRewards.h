#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/economy/gemmine/GemMineCollectButton.h"
#include "game/economy/gemmine/GemMineRewardsData.h"
#include "game/hub/menus/PageBase.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::GemMine {

// The gem mine's milestone page: a batch of milestone rewards (MaxSpawn, 4 by default);
// milestone i becomes collectable once the collected gems reach 40 + 35 * i. A claim pays the
// milestone's reward and gold; once every milestone of the batch is collected, 145 collected
// gems are spent and a new batch is drawn. The batch is XML text under "GemMineRewards".
class GemMineRewards : public Quorvale::Hub::PageBase {
public:
    static constexpr const char* kSaveKey = "GemMineRewards";

    // The saved batch, in milestone order.
    struct GemMineRewardsSaveData {
        std::vector<GeneratedRewardSaveData> GenerateRewards;
        SALTREIGN_RECORD("Quorvale.GemMine.GemMineRewards+GemMineRewardsSaveData", GenerateRewards)
    };

    std::shared_ptr<Quorvale::GemMine::GemMineRewardsData> GemMineRewardsData;
    int MaxSpawn = 4;                // milestones per batch
    engine::Template Button;         // a GemMineCollectButton
    engine::Template CollectArrows;  // the arrow between two buttons
    engine::Ref<engine::Transform> SpawnParent;
    engine::Ref<Quorvale::UI::UIButton> VideoAdButton;  // has no effect

    const std::shared_ptr<GemMineRewardsSaveData>& SaveData() const { return _saveData; }
    const std::vector<engine::Ref<GemMineCollectButton>>& Buttons() const { return _buttons; }
    int EffectWaitButton() const { return _effectWaitButton; }

    void Load();
    void Save() const;
    void CheckRewardsState();
    // Claims milestone `index` when it is collectable: counted at once, paid 0.6 s later; the
    // entry is saved collected before its reward pays.
    void OnCollectButtonClick(int index);
    void CreateButtons();
    void SetButtons();

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Init() override;
    void MenuUpdate() override;

private:
    void Generate();

    std::shared_ptr<GemMineRewardsSaveData> _saveData;
    bool _showNewRewardsFx = false;
    int _effectWaitButton = -1;
    std::vector<engine::Ref<GemMineCollectButton>> _buttons;
    bool _listening = false;
};

}  // namespace Quorvale::GemMine
