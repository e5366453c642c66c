/*
 * Exercises the avatar card while signed out and after its destruction. MakeCard fills in a card
 * while its object is inactive and then activates it, and Frame advances the engine before pumping
 * the fixture, so the tests look at the card only after both have run.
 */
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/profile/servicescreens/AvatarCard.h"
#include "tests/game/profile/servicescreens/ScreensFixture.h"

namespace screens_test::avatar_card_test {
namespace {

using Quorvale::SocialPlatforms::SocialManager;
using Quorvale::SocialPlatforms::UI::AvatarCard;

class AvatarCardTest : public ScreensTest {
protected:
    AvatarCard* MakeCard() {
        auto* object = engine::GameObject::Create("Card");
        object->SetActive(false);
        auto* card = object->AddComponent<AvatarCard>();
        card->DefaultAvatar = std::make_shared<engine::Texture2D>("Default", 2, 2);
        card->UserNameTekst = engine::GameObject::Create("Name")->AddComponent<engine::Text>();
        card->Avatar = engine::GameObject::Create("Avatar")->AddComponent<engine::RawImage>();
        object->SetActive(true);
        return card;
    }
    void Frame() {
        engine::Engine::Frame(1.0f / 30.0f);
        Pump();
    }
};

TEST_F(AvatarCardTest, SignedOutTheCardShowsTheDefaultAvatarAndThePlatformsName) {
    auto* card = MakeCard();
    Frame();
    EXPECT_EQ(card->Avatar->texture(), card->DefaultAvatar);
    EXPECT_EQ(card->UserNameTekst->text(), SocialManager::UserName());
}

TEST_F(AvatarCardTest, ADestroyedCardIsNotCalledAgain) {
    auto* card = MakeCard();
    // Gives the card a frame to start up before it is destroyed.
    Frame();
    engine::Object::DestroyImmediate(card->gameObject());
    SignIn();  // raises the sign-in event the card had listened to
    Frame();
    // Getting this far is the result: a call into the destroyed card during the sign-in or the
    // frame would be the failure.
    SUCCEED();
}

}  // namespace
}  // namespace screens_test::avatar_card_test
