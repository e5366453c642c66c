// The referral page (the gems for invited friends' installs, the invite controls), the button
// that opens it with its badge, the links out of the game, and the push gifts' claim page.
#include "content/prefabs/UI/Referrals.h"

#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/io/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/Database.h"
#include "game/liveops/push/pushprompts/LinkButtons.h"
#include "game/liveops/push/pushprompts/PushRewardUI.h"
#include "game/liveops/push/pushprompts/ReferralScreens.h"
#include "game/presentation/menus/MenuButton.h"
#include "game/presentation/widgets/UIButton.h"

namespace content::Referrals {

namespace {

using ui::Box;
using ui::Label;
using ui::LabelledButton;
using ui::Panel;

// A full-screen page with a dark backdrop and a title.
engine::Transform* Page(engine::GameObject& root, const char* title) {
    // The page's component belongs on `root`, while its visible parts go under the inner panel,
    // whose transform is returned for that purpose.
    engine::Image* panel = ui::MenuWindow(root, "Panel", {900, 640}, {0.14f, 0.11f, 0.08f, 0.95f});
    Label("Title", panel->transform(), {0, 260}, {800, 80}, 44, title);
    return panel->transform();
}

// Sits at the same spot on both pages, 260 below the panel's centre, so page content has to end
// above it. It closes whichever menu is current and needs no page id.
void BackButton(engine::Transform* panel) {
    auto* back =
        LabelledButton("Back", panel, {0, -260}, {260, 80}, "BACK", {0.35f, 0.3f, 0.25f, 1.0f}, 30);
    ui::ClosesCurrentMenu(*back->gameObject());
}

const engine::RegisterTemplate kReferrals("Global/Referrals", [](engine::GameObject& root) {
    engine::Transform* panel = Page(root, "INVITE FRIENDS");
    Label("Explanation", panel, {0, 170}, {800, 80}, 26,
          "Every friend who joins through your invite earns you 200 gems.");
    auto* page = root.AddComponent<GetSocialUI>();
    page->inviteChannelID = "invite_link";

    engine::Image* window =
        Panel("RewardWindow", panel, {0, 30}, {600, 160}, {0.25f, 0.2f, 0.1f, 1.0f});
    // The amount and the claim button are children of this window, so one switch shows or hides
    // the whole reward. It starts hidden, and the page's component gets the window to switch it.
    window->gameObject()->SetActive(false);
    page->RewardWindow = engine::Ref<engine::GameObject>(window->gameObject());
    page->GemAmount = engine::Ref<engine::Text>(
        Label("GemAmount", window->transform(), {-120, 0}, {240, 80}, 40));
    auto* claim = LabelledButton("ClaimReferral", window->transform(), {150, 0}, {240, 90}, "CLAIM",
                                 {0.41f, 0.62f, 0.22f, 1.0f}, 32);
    page->ClaimButton = engine::Ref<engine::Transform>(claim->transform());
    // The three handlers below share this reference and ask it for the page at each press. If the
    // page's component is gone by then, the press does nothing and no stale pointer is followed.
    const engine::Ref<GetSocialUI> ref(page);
    claim->onClick.AddListener(claim, [ref] {
        if (auto* p = ref.Get()) p->OnRewardClaimed();
    });

    auto* invite = LabelledButton("SendInvite", panel, {-170, -130}, {300, 90}, "INVITE",
                                  {0.2f, 0.35f, 0.55f, 1.0f}, 30);
    invite->onClick.AddListener(invite, [ref] {
        if (auto* p = ref.Get()) p->SendInvite();
    });
    auto* invites = LabelledButton("OpenInvites", panel, {170, -130}, {300, 90}, "MY INVITES",
                                   {0.2f, 0.35f, 0.55f, 1.0f}, 30);
    invites->onClick.AddListener(invites, [ref] {
        if (auto* p = ref.Get()) p->OpenInviteMenu();
    });
    BackButton(panel);
});

// The id is used in three places that must agree: here, in `_menuName` below, and in the call by
// which GiftPageOnArrival opens the page when a gift arrives.
const engine::RegisterTemplate kClaimPage("Global/PushRewardPage", [](engine::GameObject& root) {
    engine::Transform* panel = Page(root, "A GIFT FOR YOU");
    auto* page = root.AddComponent<Quorvale::PushNotificationRewards::PushRewardUI>();
    Database* db = Database::Instance();
    // Without a database the page is still built, only with no reward data.
    page->PushRewardData = db ? db->PushRewardData : nullptr;
    page->_menuName = "Global/PushRewardPage";  // the id of the record it closes
    page->_icon = engine::Ref<engine::Image>(
        Panel("GiftIcon", panel, {0, 110}, {160, 160}, {0.85f, 0.7f, 0.3f, 1.0f}));
    page->_nameText = engine::Ref<engine::Text>(Label("GiftName", panel, {0, -10}, {800, 60}, 32));
    page->_amountText =
        engine::Ref<engine::Text>(Label("GiftAmount", panel, {0, -70}, {800, 60}, 36));
    page->_claimButton = engine::Ref<Quorvale::UI::UIButton>(LabelledButton(
        "ClaimPageGift", panel, {0, -160}, {260, 90}, "CLAIM", {0.41f, 0.62f, 0.22f, 1.0f}, 32));
    BackButton(panel);
});

}  // namespace

void PlaceButton(engine::Transform* parent, engine::Vector2 position) {
    auto* button = LabelledButton("ReferralsButton", parent, position, {220, 70}, "Friends",
                                  {0.3f, 0.3f, 0.35f, 1.0f}, 26);
    button->gameObject()->AddComponent<Quorvale::UI::MenuButton>()->MenuId = "Referrals";
    engine::GameObject* holder = button->gameObject();
    // The holder goes off before the badge's component is added and on again once that has its two
    // references, so it does not become active half wired.
    holder->SetActive(false);
    // The button reaches 110 to the right and 35 up from its centre, so a 44 wide badge at {100,
    // 30} sits on the upper right corner and juts out a little on both sides.
    engine::Image* badge =
        Panel("ReferralBadge", button->transform(), {100, 30}, {44, 44}, {0.7f, 0.1f, 0.1f, 1.0f});
    badge->SetRaycastTarget(false);
    // A child of the badge, so the number disappears with it.
    engine::Text* count = Label("Count", badge->transform(), {0, 0}, {44, 44}, 26);
    auto* notice = holder->AddComponent<GetSocialButton>();
    notice->NotificationObject = engine::Ref<engine::GameObject>(badge->gameObject());
    notice->NotificationText = engine::Ref<engine::Text>(count);
    holder->SetActive(true);
}

// Lays five links in one row around `position`, 260 apart and 220 wide, which leaves gaps of 40.
// From left to right they are feedback, privacy, store page, community and help; the row spans
// 1260 units, so `position` needs 630 free on either side.
void PlaceLinks(engine::Transform* parent, engine::Vector2 position) {
    const engine::Color colour{0.25f, 0.25f, 0.3f, 1.0f};
    // Built from a plain panel and a label, without a UIButton; its component is added straight to
    // the panel.
    engine::Image* privacy =
        Panel("PrivacyLink", parent, {position.x - 260, position.y}, {220, 70}, colour);
    Label("Label", privacy->transform(), {0, 0}, {220, 70}, 24, "Privacy");
    privacy->gameObject()->AddComponent<PrivacyPolicy>();
    LabelledButton("StorePageLink", parent, position, {220, 70}, "Rate us", colour, 24)
        ->gameObject()
        ->AddComponent<OpenPlaystore>();
    LabelledButton("CommunityLink", parent, {position.x + 260, position.y}, {220, 70}, "Community",
                   colour, 24)
        ->gameObject()
        ->AddComponent<FacebookButton>();
    // A mail to the support team, and the help pages.
    LabelledButton("FeedbackLink", parent, {position.x - 520, position.y}, {220, 70}, "Feedback",
                   colour, 24)
        ->gameObject()
        ->AddComponent<FeedbackButton>();
    // The one link in the row whose press is connected here. The others only receive a component
    // of their own.
    Quorvale::UI::UIButton* help = LabelledButton(
        "HelpLink", parent, {position.x + 520, position.y}, {220, 70}, "Help", colour, 24);
    auto* link = help->gameObject()->AddComponent<OpenLink>();
    // The target is read from the settings once, when the row is placed, and is set before the
    // press handler is attached.
    link->_linkToOpen = engine::Settings::Shared().GetString("links.help");
    help->onClick.AddListener(link, &OpenLink::Open);
}

}  // namespace content::Referrals
