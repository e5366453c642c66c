#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Quorvale::MoreGames {

// One entry's view on the more-games page: picture, icon, name, message and install button.
// A tap opens the entry's store link (only what IsOpenableLink accepts).
class BannerItem : public engine::Behaviour {
public:
    std::string GameURL;
    engine::Ref<engine::Text> NameField;
    engine::Ref<engine::RawImage> Face;  // optional: the large picture
    engine::Ref<engine::RawImage> Icon;
    engine::Ref<engine::Text> MessageText;          // optional
    engine::Ref<engine::Image> InstallButtonImage;  // optional
    engine::Ref<engine::Text> InstallButtonText;    // optional
    std::string bundleID;

    void OnClicked();
};

}  // namespace Quorvale::MoreGames
