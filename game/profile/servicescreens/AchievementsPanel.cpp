/*
 * Fills a list of achievement rows from the social platform and turns a row to its unlocked colour
 * when an unlock is reported. A successful authentication leads to a request for the descriptions;
 * the answer is matched by id against the rows already held, and a new row is made only where none
 * matches. Unlock events find their row through the same lookup, so the id stored by SetInfo()
 * ties both paths together. The handlers are added on enable and removed on disable, and an unlock
 * reported while disabled is not replayed here.
 */
#include "game/profile/servicescreens/AchievementsPanel.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/profile/social/ISocialPlatform.h"

// ---- AchievementInfoBox ----

void AchievementInfoBox::Awake() {
    if (!_titleTxt)
        engine::Log::Error("AchievementInfoBox: Error missing title [Text] component !");
    if (!_descriptionTxt) {
        engine::Log::Error("AchievementInfoBox: Error missing description [Text] component !");
    }
    if (!_achievedIndicator) {
        engine::Log::Error(
            "AchievementInfoBox: Error missing [Image] component for achieved indicator !");
    }
}

void AchievementInfoBox::SetInfo(const std::string& id, const std::string& title,
                                 const std::string& description, bool unlocked) {
    // The id is kept even when the text parts are missing, because the panel's Find() matches on
    // it.
    _achievementId = id;
    if (_titleTxt) _titleTxt->SetText(title);
    if (_descriptionTxt) _descriptionTxt->SetText(description);
    Colour(unlocked ? UNLOCKED : LOCKED);
}

// Changes only the indicator; id and texts stay as SetInfo() left them, so a repeated call has no
// further effect.
void AchievementInfoBox::Unlock() {
    Colour(UNLOCKED);
}

void AchievementInfoBox::Colour(const engine::Color& c) {
    if (_achievedIndicator) _achievedIndicator->SetColor(c);
}

// After cloning, the copied references still name the original row's parts. Without the remap a
// change to the clone would be written into the original.
void AchievementInfoBox::RemapReferences(const engine::CloneMap& map) {
    _titleTxt = map.Remap(_titleTxt);
    _descriptionTxt = map.Remap(_descriptionTxt);
    _achievedIndicator = map.Remap(_achievedIndicator);
}

// ---- AchievementsPanel ----

void AchievementsPanel::Awake() {
    if (!_achievementPrefab) engine::Log::Error("AchievementsPanel: Missing achievement prefab !");
    if (!_achievementSpawnPlace) {
        engine::Log::Error("AchievementsPanel: Missing achievement spawn place !");
    }
}

void AchievementsPanel::OnEnable() {
    NetworkEvents::OnAuthenticated.Add(this, &AchievementsPanel::OnAuthenticated);
    NetworkEvents::OnAchievementUnlocked.Add(this, &AchievementsPanel::OnAchievementUnlocked);
}

void AchievementsPanel::OnDisable() {
    // Each removal names the same object and method as its Add in OnEnable(); the two lists must
    // stay in step, or a handler is left behind.
    NetworkEvents::OnAuthenticated.Remove(this, &AchievementsPanel::OnAuthenticated);
    NetworkEvents::OnAchievementUnlocked.Remove(this, &AchievementsPanel::OnAchievementUnlocked);
}

void AchievementsPanel::OnAuthenticated(AuthType /*kind*/, bool success) {
    if (success) ReloadAchievementInformation();
}

void AchievementsPanel::ReloadAchievementInformation() {
    const std::shared_ptr<ISocialPlatform> social = Social::Active();
    if (!social) {
        engine::Log::Warning("AchievementsPanel: no social platform to ask for achievements");
        return;
    }
    // The answer may come later; a panel gone by then is left alone.
    const engine::Ref<AchievementsPanel> self(this);
    social->LoadAchievementDescriptions(
        [self](const std::vector<IAchievementDescription>& descriptions) {
            if (!self) return;
            for (const IAchievementDescription& d : descriptions) {
                // Looking up by id first lets a reload reuse rows. An answer with ids a, b, a
                // makes two rows, and the third entry overwrites the first row's texts.
                AchievementInfoBox* row = self->Find(d.id);
                if (!row) row = self->AddRow();
                // A row that could not be made skips only this entry, so later entries with a
                // known row are still refreshed.
                if (!row) continue;
                row->SetInfo(d.id, d.title, d.achievedDescription, d.hidden);
            }
        });
}

void AchievementsPanel::OnAchievementUnlocked(const std::string& id, const std::string& title,
                                              const std::string& message) {
    // The row may not exist yet if the descriptions have not arrived; then the unlock is only
    // logged.
    if (AchievementInfoBox* row = Find(id)) row->Unlock();
    engine::Log::Info("AchievementPanel: Awesome ! You just unlocked " + title);
    engine::Log::Info("AchievementPanel: " + message);
}

AchievementInfoBox* AchievementsPanel::Find(const std::string& id) const {
    for (const engine::Ref<AchievementInfoBox>& row : _achievementInfos) {
        // A row destroyed elsewhere leaves an empty reference in the list. It is passed over, so
        // its id counts as unknown and gets a new row.
        if (row && row->AchievementId() == id) return row.Get();
    }
    return nullptr;
}

AchievementInfoBox* AchievementsPanel::AddRow() {
    // Both missing parts were logged when the panel was created.
    if (!_achievementPrefab || !_achievementSpawnPlace) return nullptr;
    engine::GameObject* object =
        engine::Object::Instantiate(_achievementPrefab, _achievementSpawnPlace->transform(), false);
    if (!object) return nullptr;
    object->transform()->SetLocalPosition({});
    auto* row = object->GetComponent<AchievementInfoBox>();
    if (!row) {
        engine::Log::Error("AchievementsPanel: the achievement prefab has no AchievementInfoBox");
        // The new object already hangs under the spawn place, so it has to be removed or it would
        // stay there as a row nobody tracks.
        engine::Object::Destroy(object);
        return nullptr;
    }
    // The row joins the list with its id still unset; Find() can match it only after the caller
    // has run SetInfo().
    _achievementInfos.emplace_back(row);
    return row;
}

void AchievementsPanel::RemapReferences(const engine::CloneMap& map) {
    _achievementSpawnPlace = map.Remap(_achievementSpawnPlace);
    for (engine::Ref<AchievementInfoBox>& row : _achievementInfos) row = map.Remap(row);
}
