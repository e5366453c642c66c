#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/api/CurrencyType.h"
#include "game/foundation/core/Providers.h"

namespace engine {
class AudioClip;
}

// What the libraries below the screens ask of them: the back key, the loading screen, message
// windows and menus, the localisation tables, the interface and sound-effects channels and the
// battle's impact sounds. Without a provider nothing shows or sounds, and a message window
// opens nothing.
class IScreens {
public:
    static constexpr std::string_view kName = "IScreens";
    virtual ~IScreens() = default;

    // The back-key table: adds `owner`'s handler under a priority (only the lowest number runs),
    // and removes it again.
    virtual void RegisterBackKey(int priority, std::function<void()> handler, const void* owner) {
        (void)priority;
        (void)handler;
        (void)owner;
        providers::Unbuilt("IScreens::RegisterBackKey");
    }
    virtual void UnregisterBackKey(int priority, const void* owner) {
        (void)priority;
        (void)owner;
        providers::Unbuilt("IScreens::UnregisterBackKey");
    }

    // The loading screen: show it, hide it at once.
    virtual void ShowLoadingScreen() { providers::Unbuilt("IScreens::ShowLoadingScreen"); }
    virtual void HideLoadingScreen() { providers::Unbuilt("IScreens::HideLoadingScreen"); }
    // How far the loads under the shown loading screen have come, 0 to 1 (its bar shows it).
    virtual void ReportLoadingProgress(float progress) {
        (void)progress;
        providers::Unbuilt("IScreens::ReportLoadingProgress");
    }

    // Opens an Okay message window without actions; answers its menu id ("" when none opened).
    virtual std::string MessageBox(const std::string& text, const std::string& title) {
        (void)text;
        (void)title;
        providers::Unbuilt("IScreens::MessageBox");
        return {};
    }
    // Opens the menu `menuId`, closing its parent and keeping it in the history.
    virtual void OpenMenu(const std::string& menuId) {
        (void)menuId;
        providers::Unbuilt("IScreens::OpenMenu");
    }
    virtual void CloseMenu(const std::string& menuId) {
        (void)menuId;
        providers::Unbuilt("IScreens::CloseMenu");
    }
    // Opens the menu `menuId` (closing its parent, kept in the history) and, when it holds a
    // received-currency message, fills it with the currency and amount. False when it did not
    // open.
    virtual bool OpenMessageMenu(const std::string& menuId, CurrencyType currency, int amount) {
        (void)menuId;
        (void)currency;
        (void)amount;
        providers::Unbuilt("IScreens::OpenMessageMenu");
        return false;
    }

    // A localised text from the localisation tables; "" without them (the caller's fallback
    // text shows).
    virtual std::string Localize(const std::string& term) {
        (void)term;
        providers::Unbuilt("IScreens::Localize");
        return {};
    }

    // Plays a clip once on the interface channel at volume 1 and pitch 1.
    virtual void PlayInterfaceSound(const std::shared_ptr<engine::AudioClip>& clip) {
        (void)clip;
        providers::Unbuilt("IScreens::PlayInterfaceSound");
    }
    // Plays a clip once on the sound-effects channel at a volume and pitch (the ships' guns,
    // rams, yells and sinkings); nothing for no clip.
    virtual void PlayEffectSound(const std::shared_ptr<engine::AudioClip>& clip, float volume,
                                 float pitch) {
        (void)clip;
        (void)volume;
        (void)pitch;
        providers::Unbuilt("IScreens::PlayEffectSound");
    }
    // A shot's impact on a ship and on anything else, through the battle's sound player, which
    // keeps them apart in time; nothing sounds without a battle.
    virtual void PlayHitSound(const std::shared_ptr<engine::AudioClip>& clip) {
        (void)clip;
        providers::Unbuilt("IScreens::PlayHitSound");
    }
    virtual void PlayDestroySound(const std::shared_ptr<engine::AudioClip>& clip) {
        (void)clip;
        providers::Unbuilt("IScreens::PlayDestroySound");
    }

    template <class P>
    static void Unbuilt(std::vector<std::string>& out) {
        SALTREIGN_UNBUILT(out, P, IScreens, RegisterBackKey);
        SALTREIGN_UNBUILT(out, P, IScreens, UnregisterBackKey);
        SALTREIGN_UNBUILT(out, P, IScreens, ShowLoadingScreen);
        SALTREIGN_UNBUILT(out, P, IScreens, HideLoadingScreen);
        SALTREIGN_UNBUILT(out, P, IScreens, ReportLoadingProgress);
        SALTREIGN_UNBUILT(out, P, IScreens, MessageBox);
        SALTREIGN_UNBUILT(out, P, IScreens, OpenMenu);
        SALTREIGN_UNBUILT(out, P, IScreens, CloseMenu);
        SALTREIGN_UNBUILT(out, P, IScreens, OpenMessageMenu);
        SALTREIGN_UNBUILT(out, P, IScreens, Localize);
        SALTREIGN_UNBUILT(out, P, IScreens, PlayInterfaceSound);
        SALTREIGN_UNBUILT(out, P, IScreens, PlayEffectSound);
        SALTREIGN_UNBUILT(out, P, IScreens, PlayHitSound);
        SALTREIGN_UNBUILT(out, P, IScreens, PlayDestroySound);
    }
};
