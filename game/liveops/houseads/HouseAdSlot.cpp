#include "game/liveops/houseads/HouseAdSlot.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/liveops/houseads/HouseAdFetch.h"
#include "game/liveops/houseads/HouseAdsRequest.h"
#include "game/liveops/houseads/qv_interstitial.h"

namespace Quorvale::HouseAds {

void HouseAdSlot::Start() {
    StartCoroutine(loadbanner(0));
}

std::string HouseAdSlot::Report(const char* kind) const {
    return BuildRequest(qv_interstitial::houseadslinkbanner, Page(),
                        {{kind, "1"},
                         {"spotid", spotid},
                         {"adid", adid},
                         {"bid", qv_interstitial::GBundleId},
                         {"deviceid", qv_interstitial::UniqueIdentifier}});
}

engine::Routine HouseAdSlot::loadbanner(int start) {
    const int maxAttempts = MaxLoadAttempts();
    for (int number = start;; ++number) {
        engine::Log::Info("Load banner for " + qv_interstitial::GBundleId);
        std::optional<BannerReply> reply;
        co_await FetchBanner(LoadRequest(qv_interstitial::houseadslinkbanner, Page(), number),
                             &reply);
        if (!reply) co_return;
        auto packed = reply->Text("packed");
        if (!packed) co_return;
        engine::Log::Info("Install check " + *packed);
        if (*packed == "zero") co_return;
        if (!SkipsApp(*packed)) {
            bool shown = false;
            co_await LoadPicture(*reply, &shown);
            if (!shown || !StoreAdvert(*reply) || !Loaded(*reply)) co_return;
            SendReport(Report("impressieok"));
            co_return;
        }
        if (number + 1 - start >= maxAttempts) {
            engine::Log::Info(
                "House ads: every banner offered is for an installed app; giving "
                "up until the next click");
            co_return;
        }
        co_await engine::WaitForSeconds(RetryDelay(number - start, 1.0f));
    }
}

void HouseAdSlot::clicked() {
    StartCoroutine(Click());
}

void HouseAdSlot::OnClick() {
    engine::Log::Info("click");
    clicked();
}

engine::Routine HouseAdSlot::Click() {
    std::optional<std::string> body;
    co_await FetchReply(Report("clicked"), &body);
    Clicked();
    OpenLink(Platform(), blink);
    StartCoroutine(loadbanner(1));
}

void HouseAdSlot::closenow() {
    StartCoroutine(Close());
}

engine::Routine HouseAdSlot::Close() {
    co_await engine::WaitForSeconds(0.05f);
    engine::Object::Destroy(gameObject());
}

}  // namespace Quorvale::HouseAds
