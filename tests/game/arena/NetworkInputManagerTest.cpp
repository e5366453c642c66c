// The match's input reader: which power each special button raises, the overlays of the
// broadsides and the powers, the sail on a surge or handbrake, the overlays on death and the
// mortar button for the local player's loaded mortar.
#include "game/arena/NetworkInputManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/arena/ui/CooldownButton.h"
#include "game/foundation/events/EventManager.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/match/MessageHandler.h"
#include "game/net/match/NetworkAccount.h"
#include "game/net/match/NetworkEventManager.h"

namespace network_input_manager_test {
namespace {

using namespace Tindrel::Networking;
using NEM = NetworkEventManager;
using MC = MessageConstants;

// Builds a button of type T under `parent`, with a child image named "Cooldown" wired in as its
// overlay. The overlay starts at a fill of 0, so a later reading above 0 comes from the code under
// test. The returned pointer owns nothing.
template <class T>
T* Control(const char* name, engine::Transform* parent) {
    auto* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::RectTransform>();
    auto* button = go->AddComponent<T>();
    auto* overlay =
        engine::GameObject::Create("Cooldown", go->transform())->AddComponent<engine::Image>();
    overlay->SetType(engine::Image::Type::Filled);
    overlay->SetFillAmount(0);
    button->Cooldown = engine::Ref<engine::Image>(overlay);
    return button;
}

// The account is a singleton that outlives each test, so its equipped skills are saved before the
// test and put back after it. Without that, the skills `Make` equips would leak into later tests.
class NetworkInputManagerTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = NetworkAccount::Instance().EquippedSkills; }
    void TearDown() override { NetworkAccount::Instance().EquippedSkills = saved_; }

    // The HUD with the account's skills `first` and `second` equipped.
    NetworkInputManager* Make(SkillNames first, SkillNames second) {
        // The skills are equipped before the reader is created, so it finds them whenever it first
        // looks during activation or the step below.
        NetworkAccount::Instance().EquippedSkills = {first, second};
        auto* root = engine::GameObject::Create("Hud");
        // The root stays inactive until every button, sail and object reference is set, so the
        // reader never runs half wired. Activation and one step come last, and callers get a HUD
        // that has already run.
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        auto* input = root->AddComponent<NetworkInputManager>();
        for (std::size_t i = 0; i < 4; ++i) {
            // All four buttons carry the same name, so the tests tell them apart by their index in
            // `specials_`, which matches the index in `SpecialButtons`.
            specials_[i] = Control<NetworkSkillCooldownButton>("Special", root->transform());
            auto* icon = engine::GameObject::Create("Icon", specials_[i]->transform())
                             ->AddComponent<engine::Image>();
            specials_[i]->Icon = engine::Ref<engine::Image>(icon);
            input->SpecialButtons[i] = engine::Ref<NetworkSkillCooldownButton>(specials_[i]);
        }
        for (std::size_t i = 0; i < 2; ++i) {
            // Index 0 is the button for side 1 and index 1 the button for side 3, as the broadside
            // test shows.
            guns_[i] = Control<CooldownButton>("Fire", root->transform());
            input->FiringButtons[i] = engine::Ref<CooldownButton>(guns_[i]);
        }
        auto* sail = engine::GameObject::Create("Sail1", root->transform());
        sail->AddComponent<engine::RectTransform>();
        sail_ = sail->AddComponent<engine::Toggle>();
        input->SailControls = {engine::Ref<engine::Toggle>(sail_)};
        mortar_ = engine::GameObject::Create("MortarFire", root->transform());
        // The mortar button starts hidden and the firing buttons shown, which is the state with no
        // mortar loaded. The mortar test expects the two always to be opposite.
        mortar_->SetActive(false);
        splitter_ = engine::GameObject::Create("FiringButtons", root->transform());
        input->MortarFireButton = engine::Ref<engine::GameObject>(mortar_);
        input->FiringButtonsSplitter = engine::Ref<engine::GameObject>(splitter_);
        root->SetActive(true);
        engine_.Step();
        return input;
    }

    static float Fill(CooldownButton* button) { return button->Cooldown->fillAmount(); }

    // Declared first, the engine is built before the log capture and destroyed after it. The raw
    // pointers below own nothing and are set by `Make`, so a test must call it before using them.
    engine::EngineTestHarness engine_{0.1f};
    engine::LogCapture log_;
    std::array<SkillNames, 2> saved_{};
    std::array<NetworkSkillCooldownButton*, 4> specials_{};
    std::array<CooldownButton*, 2> guns_{};
    engine::Toggle* sail_ = nullptr;
    engine::GameObject* mortar_ = nullptr;
    engine::GameObject* splitter_ = nullptr;
};

TEST_F(NetworkInputManagerTest, EachSpecialButtonRaisesItsPowerAndEmptySlotsRaiseNothing) {
    const struct {
        const char* what;
        SkillNames first, second;
        std::vector<SpecialAbility> clicks;  // of buttons 0 to 3; None: nothing raised
        std::map<SpecialAbility, int> index;
    } cases[] = {
        {"no equipped skills",
         SkillNames::None,
         SkillNames::None,
         {SpecialAbility::Handbrake, SpecialAbility::Surge, SpecialAbility::None,
          SpecialAbility::None},
         {{SpecialAbility::Handbrake, 0}, {SpecialAbility::Surge, 1}}},
        {"two skills: skill + 2",
         SkillNames::Beserk,
         SkillNames::Mortar,
         {SpecialAbility::Handbrake, SpecialAbility::Surge, SpecialAbility::FlamingShots,
          SpecialAbility::Mortar},
         {{SpecialAbility::Handbrake, 0},
          {SpecialAbility::Surge, 1},
          {SpecialAbility::FlamingShots, 2},
          {SpecialAbility::Mortar, 3}}},
        {"a number that names no skill is skipped",
         static_cast<SkillNames>(7),
         SkillNames::Reload,
         {SpecialAbility::Handbrake, SpecialAbility::Surge, SpecialAbility::None,
          SpecialAbility::Reload},
         {{SpecialAbility::Handbrake, 0}, {SpecialAbility::Surge, 1}, {SpecialAbility::Reload, 3}}},
    };
    // Each case builds its own HUD, and `Make` points `specials_` at the new buttons, so no click
    // reaches the previous case's HUD.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NetworkInputManager* input = Make(c.first, c.second);
        // A skill keeps its slot's button even when the other slot is unusable: in the last case
        // Reload stays at 3 although button 2 is empty.
        EXPECT_EQ(input->skillsIndex, c.index);
        std::vector<SpecialAbility> raised;
        // The vector's address serves as the listener's key. The handler writes to this local
        // vector, so `RemoveAll` with the same key must run before the vector goes out of scope.
        NEM::OnSpecialClicked.Add(&raised, [&raised](SpecialAbility t) { raised.push_back(t); });
        for (std::size_t i = 0; i < 4; ++i) {
            // Comparing the count before and after a click catches a button that raises nothing as
            // well as one that raises twice.
            const std::size_t before = raised.size();
            specials_[i]->onClick.Invoke();
            if (c.clicks[i] == SpecialAbility::None) {
                EXPECT_EQ(raised.size(), before) << "button " << i;
                EXPECT_FALSE(specials_[i]->Icon->gameObject()->activeSelf()) << "button " << i;
            } else {
                ASSERT_EQ(raised.size(), before + 1) << "button " << i;
                EXPECT_EQ(raised.back(), c.clicks[i]) << "button " << i;
            }
        }
        NEM::OnSpecialClicked.RemoveAll(&raised);
        // Destroyed at once rather than at a later step, so the old reader is gone before the next
        // case builds another.
        engine::Object::DestroyImmediate(input->gameObject());
    }
    // The capture spans all the cases; the warning belongs to the last one, whose first skill is
    // the number 7.
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "skipped the equipped skill 7"));
}

TEST_F(NetworkInputManagerTest, AcceptedPowersFillTheirOverlayAndSetOrStrikeTheSail) {
    Make(SkillNames::None, SkillNames::None);
    NEM::SpecialActivated(SpecialAbility::Surge, 10);
    EXPECT_FLOAT_EQ(Fill(specials_[1]), 1.0f) << "a full overlay";
    EXPECT_TRUE(sail_->isOn()) << "a surge sets the first sail";
    // Five of the surge's ten seconds pass, so the full overlay should be down to 1 - 5/10 = 0.5.
    engine_.StepSeconds(5);
    EXPECT_NEAR(Fill(specials_[1]), 0.5f, 0.02f) << "draining over the cooldown";
    NEM::SpecialActivated(SpecialAbility::Handbrake, 30);
    EXPECT_FALSE(sail_->isOn()) << "the handbrake strikes it";
    EXPECT_FLOAT_EQ(Fill(specials_[0]), 1.0f);

    // A power without a button changes no button.
    NEM::SpecialActivated(SpecialAbility::FireBarrel, 20);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Something went horribly wrong"));
    EXPECT_FLOAT_EQ(Fill(specials_[2]), 0.0f);
    EXPECT_FLOAT_EQ(Fill(specials_[3]), 0.0f);

    // The local player sinks: every special overlay empties at once.
    EventManager::PlayerDied();
    // No step has run since the handbrake filled its overlay for 30 seconds, so its zero can come
    // only from the death event, not from draining.
    for (auto* button : specials_) EXPECT_FLOAT_EQ(Fill(button), 0.0f);
}

TEST_F(NetworkInputManagerTest, ABroadsidesReloadFillsThatSidesButtonAndAnElapsedOneIsIgnored) {
    Make(SkillNames::None, SkillNames::None);
    // The second argument is the share of the reload still to run and the third the seconds it
    // takes to drain. The overlay starts at 0.8 / 2 = 0.4; the seconds play no part in that start.
    NEM::DirectionalCooldownChanged(1, 0.8f, 2.0f);
    EXPECT_FLOAT_EQ(Fill(guns_[0]), 0.4f) << "starts at half the share still to run";
    EXPECT_FLOAT_EQ(Fill(guns_[1]), 0.0f);
    // Side 3 fills the second button to 1.0 / 2 = 0.5. Dividing by the 3 seconds would give 0.33
    // and fail here.
    NEM::DirectionalCooldownChanged(3, 1.0f, 3.0f);
    EXPECT_FLOAT_EQ(Fill(guns_[1]), 0.5f);
    engine_.StepSeconds(1);
    const float drained = Fill(guns_[0]);
    // The 0.4 drains to zero over 2 seconds, so after one second half of it, 0.2, is left.
    EXPECT_NEAR(drained, 0.2f, 0.02f);
    NEM::DirectionalCooldownChanged(1, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(Fill(guns_[0]), drained) << "a reload already over leaves the overlay";

    // The fire buttons' operations raise the hub's fire events.
    std::vector<int> fired, down;
    NEM::OnDirectionalFireInput.Add(&fired, [&fired](int d) { fired.push_back(d); });
    NEM::OnFireDown.Add(&down, [&down](int d) { down.push_back(d); });
    auto* input = engine::Object::FindObjectOfType<NetworkInputManager>();
    // The press and the shot are separate events: `OnFireDown` must not add to `fired`, and
    // `PressFire` must not add to `down`.
    input->OnFireDown(3);
    input->PressFire(3);
    input->PressFire(1);
    EXPECT_EQ(down, std::vector<int>{3});
    EXPECT_EQ(fired, (std::vector<int>{3, 1}));
}

TEST_F(NetworkInputManagerTest, TheMortarButtonFollowsOnlyTheLocalPlayersLoadedMortar) {
    NetworkInputManager* input = Make(SkillNames::Mortar, SkillNames::None);
    // From here on the reader reacts to messages about this player's id, which is why the steps
    // for "other" change nothing.
    input->ListenToPlayer("me");
    // The status type travels under key 2, the field the steps vary; 6 is the loaded mortar.
    const auto status = [](int type) {
        ServerMessageData data;
        data.SetString(1, "x").SetInt(2, type);
        return data;
    };
    const struct {
        int op;
        const char* player;
        int status;
        bool mortarShown;
    } steps[] = {
        {MC::INFLICTSTATUSEFFECT, "other", 6, false},  // another player's mortar
        {MC::INFLICTSTATUSEFFECT, "me", 0, false},     // burning: not the mortar
        {MC::INFLICTSTATUSEFFECT, "me", 6, true},     {MC::CLEARSTATUSEFFECT, "other", 6, true},
        {MC::CLEARSTATUSEFFECT, "me", 7, true},       {MC::CLEARSTATUSEFFECT, "me", 6, false},
    };
    // The steps build on each other: the mortar shown by the third must survive the clear for
    // another player and the clear of status 7, and goes only with the last.
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.op) + " " + step.player + " " +
                     std::to_string(step.status));
        MessageHandler::BroadcastPlayerMessage(step.op, step.player, status(step.status));
        EXPECT_EQ(mortar_->activeSelf(), step.mortarShown);
        EXPECT_EQ(splitter_->activeSelf(), !step.mortarShown);
    }
    // Gone with the HUD: later messages reach nothing.
    engine::Object::DestroyImmediate(input->gameObject());
    // There is nothing left to read, since `mortar_` and `splitter_` went with the root. The test
    // passes if the broadcast returns without calling into the destroyed reader.
    MessageHandler::BroadcastPlayerMessage(MC::INFLICTSTATUSEFFECT, "me", status(6));
}

}  // namespace
}  // namespace network_input_manager_test
