/*
 * Drives the treasure-map menu and the buttons in it. A click on either face of a button reaches
 * SetSelectedTreasure, which decides by the profile's state, not by the face clicked, what to
 * show. StateOf is the one place where that state is worked out, for the buttons and the pages
 * alike. The handlers on the buttons live from OnEnable to OnDisable, while the language handler
 * lives from Awake to OnDestroy.
 */
#include "game/worldmap/mapscene/locations/TreasureInfoUI.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/EventManager.h"
#include "game/profile/account/Account.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/api/TreasureData.h"

namespace {

void ShowInfo(const engine::Ref<engine::GameObject>& part, bool value) {
    if (part) part->SetActive(value);
}
void ShowInfo(const engine::Ref<Quorvale::UI::UIButton>& part, bool value) {
    if (part) part->gameObject()->SetActive(value);
}

// Gives null when the database, the quest or its data is missing, so callers test the result
// before using it.
std::shared_ptr<TreasureData> Data(::TreasureID id) {
    Database* db = Database::Instance();
    Database::TreasureQuest* quest = db ? db->GetTreasureQuest(id) : nullptr;
    return quest ? quest->TreasureData : nullptr;
}

void SetPicture(engine::Image* image, const std::shared_ptr<SpriteAsset>& sprite) {
    // Without a sprite the image keeps the picture it had.
    if (image && sprite) image->SetSprite(sprite->Sprite());
}

std::string Text(const std::string& key) {
    return engine::LocalizationManager::GetTranslation(key);
}

}  // namespace

void TreasureButton::RemapReferences(const engine::CloneMap& map) {
    LockedButton = map.Remap(LockedButton);
    MapButton = map.Remap(MapButton);
    TreasureImage = map.Remap(TreasureImage);
    TreasureFoundIcon = map.Remap(TreasureFoundIcon);
    SelectedImage = map.Remap(SelectedImage);
}

void TreasureButton::Awake() {
    if (LockedButton) {
        // Clears the face first, so that one click raises the event once and no other handler
        // stays attached.
        LockedButton->onClick.RemoveAllListeners();
        LockedButton->onClick.AddListener(this, [this] { OnLockedClick.Invoke(this); });
    }
    if (MapButton) {
        MapButton->onClick.RemoveAllListeners();
        MapButton->onClick.AddListener(this, [this] { OnTreasureClick.Invoke(this); });
    }
}

void TreasureButton::OnDestroy() {
    // At teardown the face may already have been destroyed, so it is tested before it is touched.
    if (LockedButton && engine::IsAlive(LockedButton.Get()))
        LockedButton->onClick.RemoveAllListeners();
    if (MapButton && engine::IsAlive(MapButton.Get())) MapButton->onClick.RemoveAllListeners();
}

void TreasureInfoUI::RemapReferences(const engine::CloneMap& map) {
    mapImage = map.Remap(mapImage);
    treasureTitle = map.Remap(treasureTitle);
    treasureDescription = map.Remap(treasureDescription);
    treasureRewardDescription = map.Remap(treasureRewardDescription);
    TreasurePage = map.Remap(TreasurePage);
    MapPage = map.Remap(MapPage);
    LockedPage = map.Remap(LockedPage);
    for (auto& button : treasureButtons) button = map.Remap(button);
    treasureSpin = map.Remap(treasureSpin);
    lastTreasureButton = map.Remap(lastTreasureButton);
}

TreasureInfoUI::State TreasureInfoUI::StateOf(::TreasureID id) {
    Account* account = Account::Instance();
    // Without a profile every treasure counts as locked, so the menu can still open.
    if (!account) return State::Locked;
    auto has = [id](const Account::TreasureList& list) {
        return std::find(list.begin(), list.end(), id) != list.end();
    };
    if (has(account->CollectedTreasures.HardSetProperty())) return State::Collected;
    if (has(account->ActiveTreasureMaps.HardSetProperty())) return State::MapOwned;
    return State::Locked;
}

void TreasureInfoUI::Awake() {
    EventManager::OnLanguageChanged.Add(this, [this] {
        // Title and descriptions are translated only at the moment of selection, so a language
        // change repeats the last selection to fetch them again.
        if (TreasureButton* last = lastTreasureButton.Get()) SetSelectedTreasure(last);
    });
}

void TreasureInfoUI::OnDestroy() {
    EventManager::OnLanguageChanged.RemoveAll(this);
}

void TreasureInfoUI::OnEnable() {
    // Paired with CloseMenu in OnDisable; each enabling must be matched by a disabling to keep the
    // two in balance.
    MissionMapEvents::OpenMenu();
    for (const auto& button : treasureButtons) {
        if (!button) continue;
        button->OnLockedClick.Add(this, &TreasureInfoUI::SetSelectedTreasure);
        button->OnTreasureClick.Add(this, &TreasureInfoUI::SetSelectedTreasure);
    }
    // Has to come before the selection: it hides the selection mark of every button and would wipe
    // out the one set below. Each opening starts at the first button, whatever was chosen last
    // time.
    SetTreasureButtons();
    if (!treasureButtons.empty() && treasureButtons.front())
        SetSelectedTreasure(treasureButtons.front().Get());
}

void TreasureInfoUI::OnDisable() {
    for (const auto& button : treasureButtons) {
        if (!button || !engine::IsAlive(button.Get())) continue;
        button->OnLockedClick.Remove(this, &TreasureInfoUI::SetSelectedTreasure);
        button->OnTreasureClick.Remove(this, &TreasureInfoUI::SetSelectedTreasure);
    }
    MissionMapEvents::CloseMenu();
}

void TreasureInfoUI::SetTreasureButtons() {
    for (const auto& ref : treasureButtons) {
        TreasureButton* button = ref.Get();
        if (!button) continue;
        ShowInfo(button->SelectedImage, false);
        const State state = StateOf(button->TreasureID);
        // A locked button keeps its picture, as its map face is hidden anyway.
        if (state != State::Locked) {
            const auto data = Data(button->TreasureID);
            if (data)
                SetPicture(button->TreasureImage.Get(),
                           state == State::Collected ? data->RewardSprite : data->MapSprite);
        }
        // Exactly one of the two faces is shown. A collected treasure uses the map face too, with
        // the reward's picture and the found mark on it.
        ShowInfo(button->MapButton, state != State::Locked);
        ShowInfo(button->LockedButton, state == State::Locked);
        ShowInfo(button->TreasureFoundIcon, state == State::Collected);
    }
}

void TreasureInfoUI::SetSelectedTreasure(TreasureButton* button) {
    if (!button) return;
    // Remembered for the language handler, which has no button of its own to pass.
    lastTreasureButton = button;
    for (const auto& other : treasureButtons)
        if (other) ShowInfo(other->SelectedImage, false);
    ShowInfo(button->SelectedImage, true);
    // Read again here, not taken from the time of opening, so the page follows a profile that has
    // changed since.
    const State state = StateOf(button->TreasureID);
    // The pages first: the spinning treasure wakes with its page and must not hide the treasure
    // chosen here afterwards.
    ShowInfo(TreasurePage, state == State::Collected);
    ShowInfo(MapPage, state == State::MapOwned);
    ShowInfo(LockedPage, state == State::Locked);
    engine::GameObject* spin = treasureSpin ? treasureSpin->gameObject() : nullptr;
    if (state == State::Collected) {
        if (const auto data = Data(button->TreasureID)) {
            // The title key is also the stem of the other two: a stem "A" leads to "A", "A
            // Description" and "A Reward Description".
            const std::string stem = data->TitleKey();
            if (treasureTitle) treasureTitle->SetText(Text(stem));
            if (treasureDescription) treasureDescription->SetText(Text(stem + " Description"));
            if (treasureRewardDescription)
                treasureRewardDescription->SetText(Text(stem + " Reward Description"));
        }
        // Activated before SetTreasure for the reason given above: waking afterwards could hide
        // the chosen treasure again.
        if (spin) spin->SetActive(true);
        if (treasureSpin) treasureSpin->SetTreasure(button->TreasureID);
        ShowInfo(button->TreasureFoundIcon, true);
    } else {
        if (state == State::MapOwned) {
            if (const auto data = Data(button->TreasureID))
                SetPicture(mapImage.Get(), data->MapSprite);
        }
        ShowInfo(button->TreasureFoundIcon, false);
        // Switched off apart from the page, so it also disappears if it is not placed under
        // TreasurePage.
        if (spin) spin->SetActive(false);
    }
}
