#include "game/liveops/houseads/moregames/BannerItem.h"

#include "game/liveops/houseads/HouseAdComponent.h"
#include "game/liveops/houseads/HouseAdFetch.h"

namespace Quorvale::MoreGames {

void BannerItem::OnClicked() {
    HouseAds::OpenLink(HouseAds::HouseAdComponent::Platform(), GameURL);
}

}  // namespace Quorvale::MoreGames
