#include "game/liveops/houseads/moregames/MoreGamesContent.h"

#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/liveops/houseads/HouseAdFetch.h"
#include "game/liveops/houseads/moregames/TweenIn.h"

namespace Quorvale::MoreGames {

void MoreGamesContent::OnEnable() {
    if (auto* content = ContentRect.Get()) {
        content->SetOffsetMin({0, content->offsetMin().y});
        content->SetOffsetMax({0, content->offsetMax().y});
    }
}

void MoreGamesContent::PopulateNextItem(const AdBannerData& data) {
    if (currentItems > 0 && SmallGameTemplate) {
        engine::Transform* parent = SmallGameContent ? SmallGameContent->transform() : transform();
        engine::GameObject* small = engine::Object::Instantiate(SmallGameTemplate, parent);
        if (auto* rect = small->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0, 0});
        small->transform()->SetLocalScale({1, 1, 1});
        smallGames.emplace_back(small);
        Items.emplace_back(small->GetComponent<BannerItem>());
    }
    ++currentItems;
    if (currentItems > static_cast<int>(Items.size())) return;
    BannerItem* view = Items[static_cast<std::size_t>(currentItems - 1)].Get();
    if (!view) return;
    const engine::Ref<BannerItem> ref(view);
    if (view->Face) routines.push_back(StartCoroutine(GetImage(ref, data.ImageURL)));
    routines.push_back(StartCoroutine(GetIcon(ref, data.IconURL)));
    view->GameURL = data.MarketLink;
    if (auto* name = view->NameField.Get()) name->SetText(data.Name);
    if (auto* message = view->MessageText.Get()) {
        if (data.IsFeatured)
            message->SetText(data.InstallMessage);
        else if (currentItems == 1)
            message->SetText("Play these games!");
    }
    if (auto* button = view->InstallButtonImage.Get(); button && data.ButtonColor.a != 0.0f)
        button->SetColor(data.ButtonColor);
    if (auto* caption = view->InstallButtonText.Get()) {
        if (data.ButtonTextColor.a != 0.0f) caption->SetColor(data.ButtonTextColor);
        if (!data.InstallMessage.empty()) caption->SetText(data.InstallMessage);
    }
    view->bundleID = data.BundleID;
    ++position;
}

void MoreGamesContent::ShowPicture(engine::RawImage* image, bool downloaded,
                                   const std::shared_ptr<engine::Texture2D>& fallback) {
    if (!image) return;
    // The engine decodes no pictures: a download that is one gives a texture without pixels.
    image->SetTexture(downloaded ? std::make_shared<engine::Texture2D>("download", 0, 0)
                                 : fallback);
    image->SetColor({1, 1, 1, 1});
    if (auto* in = image->gameObject()->GetComponent<TweenIn>()) in->Animate();
}

engine::Routine MoreGamesContent::GetImage(engine::Ref<BannerItem> view, std::string url) {
    engine::Ref<engine::GameObject> spinner;
    if (LoadingTemplate) {
        engine::GameObject* indicator =
            engine::Object::Instantiate(LoadingTemplate, view->transform());
        indicator->transform()->SetLocalEulerAngles(
            {0, 0, static_cast<float>(engine::Random::Range(0, 360))});
        spinner = engine::Ref<engine::GameObject>(indicator);
        loadingIcons.push_back(spinner);
    }
    std::optional<std::string> picture;
    co_await HouseAds::FetchPicture(url, &picture);
    if (auto* indicator = spinner.Get()) {
        if (auto* group = indicator->GetComponent<engine::CanvasGroup>()) {
            tweens.push_back(
                engine::tween::Fade(group, 0.0f, 1.0f).SetUpdate(true).OnComplete([spinner] {
                    if (auto* go = spinner.Get()) engine::Object::Destroy(go);
                }));
        } else {
            engine::Object::Destroy(indicator);
        }
    }
    if (auto* item = view.Get()) ShowPicture(item->Face.Get(), picture.has_value(), FallbackImg);
}

engine::Routine MoreGamesContent::GetIcon(engine::Ref<BannerItem> view, std::string url) {
    std::optional<std::string> picture;
    co_await HouseAds::FetchPicture(url, &picture);
    if (auto* item = view.Get())
        ShowPicture(item->Icon.Get(), picture.has_value(), FallbackIconImg);
}

void MoreGamesContent::Reset() {
    position = 0;
    currentItems = 0;
    for (const auto& small : smallGames)
        if (auto* go = small.Get()) engine::Object::Destroy(go);
    // The small views go with their objects; only the large first view stays listed.
    smallGames.clear();
    if (Items.size() > 1) Items.resize(1);
    for (auto& tween : tweens) tween.Kill();
    tweens.clear();
    for (const auto& icon : loadingIcons)
        if (auto* go = icon.Get()) engine::Object::DestroyImmediate(go);
    loadingIcons.clear();
    for (const auto& routine : routines) StopCoroutine(routine);
    routines.clear();
    for (const auto& item : Items) {
        BannerItem* view = item.Get();
        if (!view) continue;
        for (engine::RawImage* image : {view->Face.Get(), view->Icon.Get()}) {
            if (!image) continue;
            image->SetColor({1, 1, 1, 0});
            image->SetTexture(nullptr);
        }
    }
}

void MoreGamesContent::ResetScrollPosition() {
    if (auto* scroll = ScrollRect.Get()) {
        scroll->SetVerticalNormalizedPosition(1.0f);
        scroll->SetHorizontalNormalizedPosition(1.0f);
    }
}

}  // namespace Quorvale::MoreGames
