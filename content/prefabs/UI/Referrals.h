#pragma once

#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

namespace content::Referrals {

// The button "ReferralsButton" that opens the referral page, with the badge of the invited
// friends' installs waiting for their gems.
void PlaceButton(engine::Transform* parent, engine::Vector2 position);

// A row of links out of the game at `position`: "FeedbackLink" (a mail to the support team),
// "PrivacyLink" (the privacy policy), "StorePageLink" (the game's store page), "CommunityLink"
// (the community page) and "HelpLink" (the help pages, setting "links.help").
void PlaceLinks(engine::Transform* parent, engine::Vector2 position);

}  // namespace content::Referrals
