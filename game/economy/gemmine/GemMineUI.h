#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/gemmine/GemItemUI.h"
#include "game/economy/gemmine/GemMineSaveData.h"
#include "game/hub/TimeInfo.h"
#include "game/hub/menus/PageBase.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::GemMine {

// The gem mine's page: a cycle of gems fills a mine cart on the trusted clock; the collect
// button pays the ready gems into the gem counter, counts them towards the milestone rewards
// and starts the next cycle at once. The page starts a cycle whenever it finds the mine
// inactive. The gem kinds are the page's gem widgets (`GemItems`, one per kind); without any
// the mine stays inactive (logged). Every refresh writes the record; animations run on real
// time.
class GemMineUI : public Quorvale::Hub::PageBase {
public:
    static constexpr int kMaxGemIcons = 10;

    // The cart, its path (the start point is also where collected gems fly from) and the gem
    // images inside it.
    engine::Ref<engine::RectTransform> Cart;
    engine::Ref<engine::RectTransform> StartPoint;
    engine::Ref<engine::RectTransform> EndPoint;
    std::vector<engine::Ref<engine::Image>> CartGems;
    // One widget template per gem kind (a GemItemUI on its root), and where the cycle's gem
    // icons go.
    std::vector<engine::Template> GemItems;
    engine::Ref<engine::Transform> GemImageSpawn;
    engine::Ref<Quorvale::UI::UIButton> CollectGemsButton;
    engine::Ref<engine::Text> InCardText;           // ready gems
    engine::Ref<engine::Text> RemainingTimeText;    // time to full
    engine::Ref<engine::Text> NextGemTimeText;      // time to the next gem
    engine::Ref<engine::Text> GemMineCurrentState;  // active or not
    std::string ActiveStateLocalization = "GemMine/Active";
    std::string InActiveStateLocalization = "GemMine/InActive";
    std::string DayLocalization = "GemMine/Day";
    std::string DaysLocalization = "GemMine/Days";
    std::string FullLocalization = "GemMine/Full";
    // The chest timer's settings; the mine's screens do not read them.
    int MaxDays = 7;
    int MaxTreasures = 5;

    int MaxGems = 5;             // replaced by the building level's tab at every refresh
    std::int64_t MaxHours = 24;  // hours; likewise

    const std::shared_ptr<Quorvale::Hub::GemMineSaveData>& SaveData() const { return _saveData; }
    const Quorvale::Hub::TimeInfo& Countdown() const { return _timeInfo; }
    float CartPosition() const { return _cartPosition; }
    // 1 - the countdown's fraction remaining.
    float FillProgress() const { return static_cast<float>(_timeInfo.NormalizedTimeInvert()); }
    const std::vector<engine::Ref<Quorvale::Hub::GemItemUI>>& SpawnedGems() const {
        return _spawnedGems;
    }
    bool CartAnimating() const { return _cartAnimation.IsPlaying(); }
    // The widget of gem kind `kind`; none for a kind the page does not have.
    const Quorvale::Hub::GemItemUI* Kind(int kind) const;

    // The values of the gems ready at fill progress `value` (0 to 1).
    int CalcGemAmount(float value) const;
    void OnClickCollectGems();
    void Localization();
    void SpawnGems(const std::vector<int>& gemIndex);
    void SetCartPosition(float value);
    void ResetGemMine();
    void SetUIInformation();
    std::string DrawTime(engine::TimeSpan time) const;

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void MenuUpdate() override;

private:
    int GemKinds() const { return static_cast<int>(_kinds.size()); }

    // One hidden widget per kind, made from GemItems when the page is created: the kinds'
    // values are read from them.
    std::vector<engine::Ref<Quorvale::Hub::GemItemUI>> _kinds;
    std::shared_ptr<Quorvale::Hub::GemMineSaveData> _saveData;
    Quorvale::Hub::TimeInfo _timeInfo{0, 24.0};
    float _cartPosition = 0.0f;
    std::vector<engine::Ref<Quorvale::Hub::GemItemUI>> _spawnedGems;
    engine::tween::Tween _cartAnimation;
    bool _listening = false;
    std::string _activeText, _inActiveText, _dayText, _daysText, _fullText;
};

}  // namespace Quorvale::GemMine
