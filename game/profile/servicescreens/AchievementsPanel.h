#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/net/NetworkEvents.h"

// One row of the achievements panel: title, description and an indicator coloured by the
// earned state. Missing parts are logged when the row is created and left missing.
class AchievementInfoBox : public engine::Behaviour {
public:
    engine::Color UNLOCKED{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color LOCKED{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Ref<engine::Text> _titleTxt;
    engine::Ref<engine::Text> _descriptionTxt;
    engine::Ref<engine::Image> _achievedIndicator;
    std::string _achievementId;

    const std::string& AchievementId() const { return _achievementId; }
    void SetInfo(const std::string& id, const std::string& title, const std::string& description,
                 bool unlocked);
    void Unlock();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    void Colour(const engine::Color& c);
};

// The list of the social platform's achievements: filled after every successful backend
// authentication (rows are made once per id and refreshed after), and an earned achievement's
// row turns to the unlocked colour when the backend reports it. It listens only while active.
class AchievementsPanel : public engine::Behaviour {
public:
    engine::Template _achievementPrefab;  // a row with an AchievementInfoBox
    engine::Ref<engine::GridLayoutGroup> _achievementSpawnPlace;
    std::vector<engine::Ref<AchievementInfoBox>> _achievementInfos;

    // Asks the social platform for the achievement descriptions and fills the rows with them,
    // in the answer's order. Without a row template or spawn place only known rows refresh.
    void ReloadAchievementInformation();
    void OnAuthenticated(AuthType kind, bool success);
    void OnAchievementUnlocked(const std::string& id, const std::string& title,
                               const std::string& message);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    AchievementInfoBox* Find(const std::string& id) const;
    AchievementInfoBox* AddRow();
};
