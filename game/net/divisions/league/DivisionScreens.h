#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Tween.h"
#include "game/net/api/DivisionsData.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace Tindrel::Networking {

// One tier row of a division block: the completed check, the first reward's icon and amount
// (abbreviated) and, unless `tier` is -1, the tier's localised text.
class DivisionRow : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> CompletedCheck;
    engine::Ref<engine::Image> Reward1Icon, Reward2Icon;
    engine::Ref<engine::Text> Reward1Text, Reward2Text, TierText;

    void SetData(const Quorvale::Divisions::DivisionsTierEntry& data, bool complete, int tier);
};

// A collapsible division block with its three tier rows. SetData (rating mode) and
// SetDataByIndex (index mode) only ever open it; Toggle() alternates it.
class DivisionCategory : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> Container;
    engine::Ref<engine::Toggle> BarToggle;
    engine::Ref<engine::GameObject> ToggleGraphic;
    std::array<engine::Ref<DivisionRow>, 3> Rows;
    float speed = 0.3f;

    void Toggle();
    void Toggle(bool open);
    void Close();
    // Rating mode; answers whether the division's third tier is complete.
    bool SetData(const Quorvale::Divisions::DivisionsTierData& division, int elo, bool showHighest,
                 bool showLowest);
    void SetDataByIndex(const Quorvale::Divisions::DivisionsTierData& division, int index,
                        bool showHighest);
    bool IsOpen() const { return size.y > 0.0f; }  // the height it is open or opening to
    bool state = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float startHeight = 0.0f;
    engine::Vector2 size;
    engine::tween::Tween tween;
};

// The division overview: the rating, the bar toward the next threshold, the countdown to the
// weekly reset (Monday 00:00 UTC) and the four division blocks.
class DivisionUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> CurrentScore, NextTier;
    engine::Ref<engine::Image> EloSlider;
    engine::Ref<engine::Text> TimerText;
    std::array<engine::Ref<DivisionCategory>, 4> DivisionCategories;
    int highestElo = 0;

    // The coming Monday 00:00 UTC after `now`: on a Monday the next one, on a Sunday the next
    // day.
    static engine::DateTime NextReset(const engine::DateTime& now);
    // "6d 23h 5m 9s".
    static std::string FormatSpan(const engine::TimeSpan& span);

    void RefreshUI();
    void RefreshUI(int elo);
    void RefreshUIByIndex(int index);
    void WinBattle();
    void ReportScore(int) {}
    void LoseBattle() {}
    void EndSeason() {}
    void RequestScores() {}

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<Quorvale::Divisions::DivisionsData> Data;
    engine::DateTime ResetTime;
    int seconds = 61;
};

// The division badge: the icon of the account's current division and the effects of the
// divisions up to it, bobbing gently. Without a division table it keeps its authored look.
class DivisionRank : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Icon;
    engine::AnimationCurve CustomEase;
    std::vector<engine::Ref<engine::GameObject>> RankEffects;

    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Quorvale::Divisions::DivisionsData> data;
    bool nullData = true;
    engine::tween::Tween bob_;
};

}  // namespace Tindrel::Networking
