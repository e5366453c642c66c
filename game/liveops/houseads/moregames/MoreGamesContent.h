#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/core/Texture2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/liveops/houseads/moregames/AdBannerData.h"
#include "game/liveops/houseads/moregames/BannerItem.h"

namespace Quorvale::MoreGames {

// One layout of the more-games page (landscape or portrait): the large first entry (element 0
// of `Items`, set in the content) and the small entries made from `SmallGameTemplate` under
// `SmallGameContent`. Every placed entry downloads its icon, and its picture when the view has
// one, under a spinning loading indicator; a download that fails, or is not a picture, shows
// the fallback texture.
class MoreGamesContent : public engine::Behaviour {
public:
    engine::Template LoadingTemplate;
    engine::Template SmallGameTemplate;
    engine::Ref<engine::RectTransform> SmallGameContent;
    std::vector<engine::Ref<BannerItem>> Items;
    engine::Ref<engine::ScrollRect> ScrollRect;      // optional
    engine::Ref<engine::RectTransform> ContentRect;  // optional
    std::vector<engine::Ref<engine::GameObject>> smallGames;
    int position = 0;
    int currentItems = 0;
    std::vector<engine::Coroutine> routines;
    std::vector<engine::tween::TweenHandle> tweens;
    std::vector<engine::Ref<engine::GameObject>> loadingIcons;
    // Shown when a download fails (the page's fallbacks, set by the page before filling).
    std::shared_ptr<engine::Texture2D> FallbackImg;
    std::shared_ptr<engine::Texture2D> FallbackIconImg;

    void PopulateNextItem(const AdBannerData& data);
    void Reset();
    void ResetScrollPosition();

protected:
    void OnEnable() override;

private:
    engine::Routine GetImage(engine::Ref<BannerItem> view, std::string url);
    engine::Routine GetIcon(engine::Ref<BannerItem> view, std::string url);
    // Shows `picture` (or the fallback) in `image` and slides it in.
    static void ShowPicture(engine::RawImage* image, bool downloaded,
                            const std::shared_ptr<engine::Texture2D>& fallback);
};

}  // namespace Quorvale::MoreGames
