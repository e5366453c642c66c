/*
 * Passes requests for menus, loading screen, back key and sounds on to the global objects that do
 * the work. The target is looked up again on each call and nothing is stored here, so a request
 * made while the target is absent is dropped or gives an empty result. Localize differs: it calls
 * a static function and has no target to check.
 */
#include "game/economy/ScreensProvider.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/economy/core/ReceivedCurrencyMessage.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/audio/GameSounds.h"
#include "game/presentation/loading/LoadingScreen.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/menus/MessageMenu.h"

namespace {

using Quorvale::LoadingScreen::LoadingScreen;
using Quorvale::UI::MenuManager;

}  // namespace

void ScreensProvider::RegisterBackKey(int priority, std::function<void()> handler,
                                      const void* owner) {
    if (EscapeHandler* keys = EscapeHandler::Instance())
        keys->Register(priority, std::move(handler), owner);
}

// A table that is gone took its handlers with it; none is made to remove one.
void ScreensProvider::UnregisterBackKey(int priority, const void* owner) {
    if (EscapeHandler* keys = EscapeHandler::UnSafeInstance()) keys->UnRegister(priority, owner);
}

void ScreensProvider::ShowLoadingScreen() {
    if (LoadingScreen* screen = LoadingScreen::Instance()) screen->ShowLoadingScreen();
}

void ScreensProvider::HideLoadingScreen() {
    if (LoadingScreen* screen = LoadingScreen::Instance()) screen->HideLoadingScreen();
}

void ScreensProvider::ReportLoadingProgress(float progress) {
    if (LoadingScreen* screen = LoadingScreen::Instance()) screen->ReportProgress(progress);
}

// The returned id can be handed to CloseMenu. It is empty when there is no menu manager or the
// window was not made, so callers should test it first.
std::string ScreensProvider::MessageBox(const std::string& text, const std::string& title) {
    MenuManager* menus = MenuManager::Instance();
    if (!menus) return {};
    auto* window = menus->MessageBox(text, title, Quorvale::UI::MessageType::Okay);
    return window ? window->MenuId : std::string();
}

// The two flags close the parent menu and keep it in the history.
void ScreensProvider::OpenMenu(const std::string& menuId) {
    if (MenuManager* menus = MenuManager::Instance()) menus->OpenMenu(menuId, true, true);
}

void ScreensProvider::CloseMenu(const std::string& menuId) {
    if (MenuManager* menus = MenuManager::Instance()) menus->CloseMenu(menuId);
}

bool ScreensProvider::OpenMessageMenu(const std::string& menuId, CurrencyType currency,
                                      int amount) {
    MenuManager* menus = MenuManager::Instance();
    Quorvale::UI::MenuInfo* menu = menus ? menus->OpenMenu(menuId, true, true) : nullptr;
    // False means the menu did not open. A menu that opens without a ReceivedCurrencyMessage still
    // gives true, though the amount is then not shown.
    if (!menu) return false;
    if (engine::GameObject* root = menu->MenuRect.Get()) {
        if (auto* message = root->GetComponentInChildren<ReceivedCurrencyMessage>(true))
            message->SetCurrency(currency, amount);
    }
    return true;
}

std::string ScreensProvider::Localize(const std::string& term) {
    return engine::LocalizationManager::GetTranslation(term);
}

// Interface sounds play at volume and pitch 1 under the UI sound type; effects use the FX type and
// take both values from the caller.
void ScreensProvider::PlayInterfaceSound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (auto* audio = Quorvale::Audio::AudioManager::Instance())
        audio->PlayOneShot(clip, 1.0f, Quorvale::Audio::SoundType::UI, 1.0f);
}

void ScreensProvider::PlayEffectSound(const std::shared_ptr<engine::AudioClip>& clip, float volume,
                                      float pitch) {
    // Ends before the audio manager is requested, so a null clip has no effect at all.
    if (!clip) return;
    if (auto* audio = Quorvale::Audio::AudioManager::Instance())
        audio->PlayOneShot(clip, volume, Quorvale::Audio::SoundType::FX, pitch);
}

// Only the clip is passed, leaving volume and pitch to GameSounds; without a current instance the
// sound is dropped.
void ScreensProvider::PlayHitSound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (GameSounds::Instance) GameSounds::Instance->PlayHitFX(clip);
}

void ScreensProvider::PlayDestroySound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (GameSounds::Instance) GameSounds::Instance->PlayDestroyFX(clip);
}
