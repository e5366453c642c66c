/*
 * Shows one icon per eligible faction along a horizontal bar, placed by affinity, and turns a
 * meter to the mean affinity. Awake builds the icon list once, and Refresh then repositions those
 * same objects on enable and at each NationsManager data change. Refresh sorts the icons by
 * affinity and passes the sorted values to StackOffsets, which lifts icons that would crowd each
 * other.
 */
#include "game/quests/factions/HeaderFactionBar.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "game/foundation/content/Database.h"
#include "game/quests/factions/NationsManager.h"

namespace Quorvale::Quests {

namespace {

// The tenth an affinity rounds to, halves to the even neighbour.
long Tenth(float affinity) {
    // With the default rounding mode, 0.25 gives 2.5 and so 2, while 0.75 gives 7.5 and so 8.
    return std::lrint(10.0 * static_cast<double>(affinity));
}

engine::Image* ChildImage(engine::GameObject* icon, const char* name) {
    engine::Transform* child = icon ? icon->transform()->Find(name) : nullptr;
    return child ? child->gameObject()->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

// Walks from the highest affinity down, so the highest in a tenth stays at 0 and each lower one
// rises a step. For {0.5, 0.52, 0.9} the result is {kStackStep, 0, 0}, as 0.5 and 0.52 share tenth
// 5. Input must be in ascending order.
std::vector<float> HeaderFactionBar::StackOffsets(const std::vector<float>& lowestFirst) {
    const std::size_t n = lowestFirst.size();
    std::vector<float> offsets(n, 0.0f);
    // -1 marks a slot not yet placed, which the e >= 0 test leaves out of the count.
    std::vector<float> placed(n, -1.0f);  // one entry per icon
    for (std::size_t i = n; i-- > 0;) {
        const float a = lowestFirst[i];
        const auto same = std::count_if(placed.begin(), placed.end(),
                                        [&](float e) { return e >= 0.0f && Tenth(e) == Tenth(a); });
        offsets[i] = kStackStep * static_cast<float>(same);
        placed[i] = a;
    }
    return offsets;
}

void HeaderFactionBar::Awake() {
    const SettlementGlobalData* settings = NationsManager::Settings();
    // Starts at 1, so the faction with value 0 gets no icon.
    for (int value = 1; value <= static_cast<int>(::Factions::Christmas); ++value) {
        const auto faction = static_cast<::Factions>(value);
        const NationsInfoV2* nation = settings ? settings->GetNationsInfo(faction) : nullptr;
        if (!nation || !nation->CanShowInHeader || !IconTemplate) continue;
        engine::GameObject* icon = engine::Object::Instantiate(
            IconTemplate, FactionSpawn ? FactionSpawn->transform() : transform(), false);
        if (!icon) continue;
        icon->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        icon->transform()->SetLocalRotation(engine::Quaternion::Identity());
        icon->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        _nationIcons.push_back({icon, NationsManager::DEFAULTAFFINITY, faction});
    }
}

void HeaderFactionBar::OnEnable() {
    NationsManager::OnDataChanged.Add(this, &HeaderFactionBar::Refresh);
    // Changes raised while disabled were not received, so catch up now.
    Refresh();
}

void HeaderFactionBar::OnDisable() {
    NationsManager::OnDataChanged.Remove(this, &HeaderFactionBar::Refresh);
}

void HeaderFactionBar::Refresh() {
    // Also keeps the mean below from dividing by zero.
    if (_nationIcons.empty()) return;
    const float width = FactionSpawn ? FactionSpawn->rect().width : 0.0f;
    Database* db = Database::Instance();
    float sum = 0.0f;
    for (NationInfo& info : _nationIcons) {
        info.Affinity =
            NationsManager::GetAffinity(info.FactionType, NationsManager::DEFAULTAFFINITY);
        sum += info.Affinity;
        // Affinity 0 lands at -width/2, 0.5 at the centre and 1 at +width/2.
        if (auto* rect = info.Icon->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({-width / 2.0f + width * info.Affinity, 0.0f});
        Database::Faction* faction = db ? db->GetFaction(info.FactionType) : nullptr;
        if (engine::Image* image = ChildImage(info.Icon, "Icon"); image && faction)
            image->SetSprite(faction->Icon.Value());
    }
    std::vector<NationInfo*> order;
    for (NationInfo& info : _nationIcons) order.push_back(&info);
    // Stable, so factions with equal affinity keep their enum order and don't swap places between
    // refreshes.
    std::stable_sort(order.begin(), order.end(), [](const NationInfo* a, const NationInfo* b) {
        return a->Affinity < b->Affinity;
    });
    std::vector<float> affinities;
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i]->Icon->transform()->SetSiblingIndex(static_cast<int>(i));
        affinities.push_back(order[i]->Affinity);
    }
    const std::vector<float> offsets = StackOffsets(affinities);
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (auto* rect = order[i]->Icon->GetComponent<engine::RectTransform>()) {
            // Keeps the x set in the first pass and changes only the height.
            rect->SetAnchoredPosition({rect->anchoredPosition().x, offsets[i]});
        }
        if (engine::Image* arrow = ChildImage(order[i]->Icon, "Arrow")) {
            if (auto* rect = arrow->gameObject()->GetComponent<engine::RectTransform>())
                rect->SetAnchoredPosition({rect->anchoredPosition().x, ArrowOffset - offsets[i]});
        }
    }
    if (Meter) {
        const float angle = MeterMinMax.LerpAngle(sum / static_cast<float>(_nationIcons.size()));
        Meter->transform()->SetLocalRotation(engine::Quaternion::Euler({0.0f, 0.0f, angle}));
    }
}

}  // namespace Quorvale::Quests
