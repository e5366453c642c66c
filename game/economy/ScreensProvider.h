/*
 * Lets callers that know only IScreens reach menus, texts, loading screen and sounds, without
 * including the headers of those systems. The class has no fields, so its methods depend on no
 * order among themselves beyond pairs such as register and unregister.
 */
#pragma once

#include "game/presentation/api/IScreens.h"

// The screens over the live back-key table, loading screen, menu manager, localisation tables
// and audio manager, and the battle's sound player.
class ScreensProvider : public IScreens {
public:
    void RegisterBackKey(int priority, std::function<void()> handler, const void* owner) override;
    // Takes no handler, because a std::function cannot be compared: priority and owner must match
    // those given at registration.
    void UnregisterBackKey(int priority, const void* owner) override;
    void ShowLoadingScreen() override;
    void HideLoadingScreen() override;
    void ReportLoadingProgress(float progress) override;
    std::string MessageBox(const std::string& text, const std::string& title) override;
    void OpenMenu(const std::string& menuId) override;
    void CloseMenu(const std::string& menuId) override;
    // The result reports the opening alone, not whether the amount was displayed.
    bool OpenMessageMenu(const std::string& menuId, CurrencyType currency, int amount) override;
    std::string Localize(const std::string& term) override;
    void PlayInterfaceSound(const std::shared_ptr<engine::AudioClip>& clip) override;
    void PlayEffectSound(const std::shared_ptr<engine::AudioClip>& clip, float volume,
                         float pitch) override;
    void PlayHitSound(const std::shared_ptr<engine::AudioClip>& clip) override;
    void PlayDestroySound(const std::shared_ptr<engine::AudioClip>& clip) override;
};
