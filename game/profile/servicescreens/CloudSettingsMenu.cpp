/*
 * Lists the player's cloud saves and lets one of them replace the save in use. Every refresh goes
 * through UpdateUI(), which clears the rows, asks the cloud store for the list and builds new rows
 * in the answer. Enabling the page while signed in, a sign-in event, a language change and the
 * refresh button all lead there. Pressing a row goes on through OnButtonClick(), a question box
 * and OnOverrideSaveData(). `refreshingRows` marks the time between request and answer, and
 * answers hold a weak reference because the page may be gone by then.
 */
#include "game/profile/servicescreens/CloudSettingsMenu.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/menus/MessageType.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/save/CloudDatabase.h"
#include "game/profile/servicescreens/CloudRows.h"
#include "game/profile/social/SocialManager.h"

namespace Quorvale::Cloud::UI {

namespace {

using Quorvale::SocialPlatforms::SocialManager;

std::string Localised(const char* key) {
    return engine::LocalizationManager::GetTranslation(key);
}

// Takes translation keys, not finished texts. Without a menu manager no box appears, and none of
// the `onClick` actions run.
void Message(const char* text, const char* title, Quorvale::UI::MessageType type,
             std::vector<std::function<void()>> onClick) {
    if (auto* menus = Quorvale::UI::MenuManager::Instance())
        menus->MessageBox(Localised(text), Localised(title), type, std::move(onClick));
}

}  // namespace

void CloudSettingsMenu::Show(engine::GameObject* object, bool visible) {
    if (object) object->SetActive(visible);
}

void CloudSettingsMenu::SetRefreshInteractable(bool value) {
    if (auto* button = RefreshBtn.Get()) button->SetInteractableValue(value);
}

void CloudSettingsMenu::Start() {
    Show(LoadingIcon.Get(), false);
    Show(OverlayLoading.Get(), false);
    if (auto* button = RefreshBtn.Get())
        button->onClick.AddListener(this, [this] { OnRefreshBtn(); });
}

void CloudSettingsMenu::OnEnable() {
    SocialManager::OnAuthenticated.Add(this, [this](bool login) { OnAuthenticated(login); });
    engine::LocalizationManager::OnLocalizeEvent.Add(this, [this] {
        // During a refresh a language change needs no second request, since the pending answer
        // translates its texts when it arrives.
        if (!refreshingRows) UpdateUI();
    });
    const bool signedIn = SocialManager::Authenticated();
    if (signedIn && !refreshingRows) UpdateUI();
    // Signed out, no list is requested here; the page offers the sign-in button in its place.
    Show(SignInButton.Get(), !signedIn);
    SetRefreshInteractable(signedIn);
}

void CloudSettingsMenu::OnDisable() {
    SocialManager::OnAuthenticated.RemoveAll(this);
    engine::LocalizationManager::OnLocalizeEvent.RemoveAll(this);
}

void CloudSettingsMenu::OnAuthenticated(bool login) {
    UpdateUI();
    // UpdateUI() above has set `refreshingRows`. It is false again here only if the answer came
    // during that call; otherwise the button is left to the answer.
    if (!refreshingRows) SetRefreshInteractable(login);
    if (!login) RemoveAllRows();
    Show(SignInButton.Get(), !login);
}

void CloudSettingsMenu::OnRefreshBtn() {
    UpdateUI();
}

void CloudSettingsMenu::UpdateUI() {
    refreshingRows = true;
    SetRefreshInteractable(false);
    Show(LoadingIcon.Get(), true);
    RemoveAllRows();
    engine::Log::Info("CloudSettingsMenu: UpdateUI");
    engine::Ref<CloudSettingsMenu> self(this);
    CloudDatabase::GetAvailableSaves([self](const std::vector<SaveMeta>& saves) {
        auto* me = self.Get();
        if (!me) return;
        // Cleared a second time because refreshes can overlap, for example a sign-in event during
        // a running one. Without this, the second answer would add its rows below those of the
        // first.
        me->RemoveAllRows();
        Show(me->LoadingIcon.Get(), false);
        for (const SaveMeta& meta : saves) {
            CloudRowItem* row = me->AddRow();
            // A failed row means the template is unusable, which would be equally true for the
            // remaining saves, so the loop stops.
            if (!row) break;
            if (auto* text = row->DeviceText.Get()) text->SetText(meta.DeviceModelName);
            if (auto* text = row->LastModifiedTimeText.Get())
                text->SetText(meta.LastModifiedTimestamp.ToString("t") + " " +
                              meta.LastModifiedTimestamp.ToString("d"));
            // Virtual: a SaltreignSaveUI row starts loading its saved game here, so its stats may
            // appear later than the row.
            row->SetData(meta);
            auto* button = row->Button.Get();
            // The save in use is recognised by its name. Its row is marked and cannot be pressed,
            // and the device model set above is replaced by a fixed label.
            if (meta.NameOrEmpty() == CloudDatabase::kSaveName) {
                if (button) button->SetInteractableValue(false);
                row->SetSelected(true);
                if (auto* text = row->DeviceText.Get()) text->SetText("Saltreign");
            } else {
                if (button) {
                    button->SetInteractableValue(true);
                    button->onClick.AddListener(me, [me, meta] { me->OnButtonClick(meta); });
                }
                row->SetSelected(false);
            }
        }
        // An empty list still gets one row, which carries the message and cannot be pressed.
        if (saves.empty()) {
            if (CloudRowItem* row = me->AddRow()) {
                if (auto* text = row->DeviceText.Get()) text->SetText(Localised(NoDevicesFound));
                if (auto* text = row->LastModifiedTimeText.Get()) text->SetText("");
                if (auto* button = row->Button.Get()) button->SetInteractableValue(false);
                row->SetSelected(true);
                row->DisableUI();
            }
        }
        if (auto* scroll = me->ScrollRect.Get())
            if (auto* content = scroll->content())
                engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        me->SetRefreshInteractable(true);
        me->refreshingRows = false;
    });
}

CloudRowItem* CloudSettingsMenu::AddRow() {
    if (!RowTemplate) {
        engine::Log::Error("CloudSettingsMenu: no row template");
        return nullptr;
    }
    auto* scroll = ScrollRect.Get();
    // Without a scroll view or its content, rows are placed directly under this page.
    engine::Transform* parent = scroll && scroll->content() ? scroll->content() : transform();
    auto* object = engine::Object::Instantiate(RowTemplate, parent, false);
    auto* row = object ? object->GetComponent<CloudRowItem>() : nullptr;
    if (!row) {
        if (object) engine::Object::Destroy(object);
        engine::Log::Error("CloudSettingsMenu: the row template has no CloudRowItem");
        return nullptr;
    }
    rowItems.push_back(row);
    return row;
}

void CloudSettingsMenu::RemoveAllRows() {
    for (CloudRowItem* row : rowItems)
        if (engine::IsAlive(row)) engine::Object::DestroyImmediate(row->gameObject());
    rowItems.clear();
}

void CloudSettingsMenu::OnButtonClick(const SaveMeta& meta) {
    // The name is copied because the question is answered after this call, when `meta` may no
    // longer exist.
    const std::string name = meta.NameOrEmpty();
    engine::Ref<CloudSettingsMenu> self(this);
    Message(Overwrite, SaveGame, Quorvale::UI::MessageType::YesNo, {[self, name] {
                if (auto* me = self.Get()) me->OnOverrideSaveData(name);
            }});
}

void CloudSettingsMenu::OnOverrideSaveData(const std::string& saveName) {
    // The overlay stays up until the store answers, whether the takeover succeeds or fails.
    Show(OverlayLoading.Get(), true);
    engine::Ref<CloudSettingsMenu> self(this);
    CloudDatabase::OverrideCurrentSaveData(saveName, [self](bool success) {
        if (auto* me = self.Get()) Show(me->OverlayLoading.Get(), false);
        // Outside the check on the page: the scene reload or the error message follows even if the
        // page has gone in the meantime.
        if (success) {
            LoadInScenes::Instance()->LoadCurrentScene();
        } else {
            Message(FailedToLoad, SaveError, Quorvale::UI::MessageType::Okay, {});
        }
    });
}

}  // namespace Quorvale::Cloud::UI
