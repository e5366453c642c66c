/*
 * Presents opened chests one at a time: the chest appears, its reward cards are dealt, and a close
 * button ends the show. The static PlayTreasureAnim calls find the live instance and set
 * OnComplete, then PlayOpenTreasure builds the hidden chest and cards and PlayTreasureAnimation
 * schedules their reveal through delayed calls kept in numbered tween slots. OnCardOpen counts
 * opened cards against the dealt list to decide when closing is offered. OnCloseButton runs
 * OnComplete, which for a list of chests is SequenceStep and starts the next one, and then reports
 * the closed chest through OnOpenComplete.
 */
#include "game/economy/chests/OpenTreasureAnimation.h"

#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/chests/Cardfx.h"
#include "game/economy/chests/TreasureCatalogue.h"
#include "game/economy/chests/TreasureFX.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"

using Quorvale::Utility::UtilityFunctions;
using CardView = Quorvale::MiniGames::Treasury::Cardfx;

namespace {

// Register and UnRegister must be given the same priority, so the calls below share this value.
constexpr int kBackKeyPriority = 16;

engine::Ref<OpenTreasureAnimation>& Current() {
    static engine::Ref<OpenTreasureAnimation> current;
    SALTREIGN_RESET_LOCAL(current, current = nullptr);
    return current;
}

void PlayFx(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    if (auto* audio = Quorvale::Audio::AudioManager::UnSafeInstance())
        audio->PlayOneShot(clip, 1.0f, Quorvale::Audio::SoundType::FX, 1.0f);
}

void SetBackKeyEnabled(bool on) {
    if (auto* keys = EscapeHandler::Instance()) keys->SetEnabled(on);
}

// The button scales in from nothing with a bounce.
engine::tween::Tween ScaleIn(Quorvale::UI::UIButton* button, float delay) {
    // The delayed call holds a Ref and checks it, because the button can be destroyed during the
    // wait.
    engine::Ref<Quorvale::UI::UIButton> ref(button);
    return engine::tween::Tweens::DelayedCall(
        delay,
        [ref] {
            if (!ref) return;
            ref->gameObject()->SetActive(true);
            ref->transform()->SetLocalScale({0, 0, 0});
            engine::tween::Scale(ref->transform(), 1.0f, 1.0f)
                .SetEase(engine::tween::Ease::OutBounce)
                .SetUpdate(true);
        },
        true);
}

// Stops a running bounce before zeroing the scale, otherwise the tween would grow the button
// again. A ScaleIn still waiting out its delay is not reached from here; its slot has to be killed
// as well, as OnCardOpen does with slot 7.
void HideButton(const engine::Ref<Quorvale::UI::UIButton>& button) {
    if (!button) return;
    engine::tween::Tweens::Kill(button->transform());
    button->transform()->SetLocalScale({0, 0, 0});
    button->gameObject()->SetActive(false);
}

}  // namespace

engine::Event<const std::string&, const OpenTreasureAnimation::Contents&>&
OpenTreasureAnimation::OnOpenComplete() {
    static engine::Event<const std::string&, const Contents&> event;
    SALTREIGN_RESET_LOCAL_IN(Events, event, event.Clear());
    return event;
}

OpenTreasureAnimation* OpenTreasureAnimation::Instance() {
    return Current().Get();
}

void OpenTreasureAnimation::RemapReferences(const engine::CloneMap& map) {
    Camera = map.Remap(Camera);
    Canvas = map.Remap(Canvas);
    TreasureSpawnPoint = map.Remap(TreasureSpawnPoint);
    CardSpawnParent = map.Remap(CardSpawnParent);
    CardBackGround = map.Remap(CardBackGround);
    OpenAllCardsButton = map.Remap(OpenAllCardsButton);
    CloseButton = map.Remap(CloseButton);
    CameraAnim = map.Remap(CameraAnim);
}

void OpenTreasureAnimation::Awake() {
    Current() = this;
    if (OpenAllCardsButton)
        OpenAllCardsButton->onClick.AddListener(this, &OpenTreasureAnimation::OpenAllCards);
}

void OpenTreasureAnimation::OnDestroy() {
    // A newer instance may have taken over in its own Awake, so only the current one clears the
    // reference.
    if (Current().Get() == this) Current() = nullptr;
}

// Reset destroys the chest and cards, so the component has to be enabled before a presentation is
// started on it.
void OpenTreasureAnimation::OnEnable() {
    Reset();
    if (CloseButton) CloseButton->onClick.AddListener(this, &OpenTreasureAnimation::OnCloseButton);
}

void OpenTreasureAnimation::OnDisable() {
    ReleaseBackKey();
    if (CloseButton)
        CloseButton->onClick.RemoveListener(this, &OpenTreasureAnimation::OnCloseButton);
    // Pending calls capture this object and would otherwise still run against the state that Reset
    // clears.
    for (auto& tween : _tweens) tween.Kill();
    Reset();
}

void OpenTreasureAnimation::ReleaseBackKey() {
    if (auto* keys = EscapeHandler::UnSafeInstance())
        keys->UnRegister(kBackKeyPriority, this, true);
}

void OpenTreasureAnimation::PlayTreasureAnim(const std::vector<TreasureReward>& rewards,
                                             std::function<void()> callback) {
    OpenTreasureAnimation* self = Instance();
    // With no instance or no rewards nothing is shown, and the callback is not run.
    if (!self || rewards.empty()) return;
    const bool showing = !self->_treasureRewardsSequence.empty();
    self->_treasureRewardsSequence.insert(self->_treasureRewardsSequence.end(), rewards.begin(),
                                          rewards.end());
    // Callbacks gather here across calls and run together once the last chest in the sequence is
    // closed, not after the chests of their own call.
    if (callback) self->_sequenceOnComplete.push_back(std::move(callback));
    if (showing) engine::Log::Info("Treasure room: more chests join the sequence");
    // A copy, so that the presentation holds no reference into the sequence vector, which can grow
    // or lose its front.
    const TreasureReward first = self->_treasureRewardsSequence.front();
    self->OnComplete = [self] { self->SequenceStep(); };
    self->PlayOpenTreasure(first.TreasureInfo.TreasureChestId, first.Rewards);
}

// Shows one chest without touching the sequence. An empty callback leaves OnComplete empty, and
// OnCloseButton then resets the view and closes the menu itself.
void OpenTreasureAnimation::PlayTreasureAnim(const TreasureReward& reward,
                                             std::function<void()> callback) {
    OpenTreasureAnimation* self = Instance();
    if (!self) return;
    self->OnComplete = std::move(callback);
    self->PlayOpenTreasure(reward.TreasureInfo.TreasureChestId, reward.Rewards);
}

// Runs when a chest is closed. The front entry is the chest just shown, so it is dropped first:
// with chests A, B and C, closing A leaves B and C and plays B, and closing C empties the list and
// runs the callbacks.
void OpenTreasureAnimation::SequenceStep() {
    if (!_treasureRewardsSequence.empty())
        _treasureRewardsSequence.erase(_treasureRewardsSequence.begin());
    if (!_treasureRewardsSequence.empty()) {
        const TreasureReward next = _treasureRewardsSequence.front();
        OnComplete = [this] { SequenceStep(); };
        PlayOpenTreasure(next.TreasureInfo.TreasureChestId, next.Rewards);
        return;
    }
    // The list is moved out and the state cleared before the loop, so a callback can start a new
    // presentation without changing the list being walked or having its OnComplete overwritten.
    auto callbacks = std::exchange(_sequenceOnComplete, {});
    OnComplete = nullptr;
    _presenting = false;
    for (auto& callback : callbacks) callback();
}

void OpenTreasureAnimation::Cleanup() {
    if (_treasure) engine::Object::Destroy(_treasure.Get());
    _treasure = nullptr;
    for (CardInfo& card : _cards)
        if (card.Obj) engine::Object::Destroy(card.Obj.Get());
    _cards.clear();
    HideButton(CloseButton);
    HideButton(OpenAllCardsButton);
    if (CardBackGround) {
        engine::tween::Tweens::Kill(CardBackGround.Get());
        CardBackGround->gameObject()->SetActive(false);
        // Back to fully transparent, so that the next fade in PlayCardAnimation starts from
        // nothing.
        CardBackGround->SetColor({0, 0, 0, 0});
    }
}

void OpenTreasureAnimation::Reset() {
    _cardCount = 0;
    Cleanup();
    if (CameraAnim) CameraAnim->SetBool("Reset", true);
    if (Camera) Camera->gameObject()->SetActive(false);
    if (Canvas) Canvas->SetActive(false);
    _presenting = false;
}

// Clears the previous chest but, unlike Reset, leaves the camera and canvas on. The old delayed
// calls are killed first, since a late one would act on the new chest's cards. The back key stays
// off until PlayCardAnimation enables it.
void OpenTreasureAnimation::BeginPresentation() {
    for (auto& tween : _tweens) tween.Kill();
    Cleanup();
    if (CameraAnim) CameraAnim->SetBool("Reset", true);
    _cardCount = 0;
    _presenting = true;
    if (Camera) Camera->gameObject()->SetActive(true);
    if (Canvas) Canvas->SetActive(true);
    SetBackKeyEnabled(false);
}

void OpenTreasureAnimation::PlaceChest(const engine::Template& model) {
    if (!model) return;
    _treasure = engine::Object::Instantiate(model, TreasureSpawnPoint.Get());
    _treasure->transform()->SetLocalPosition({0, 0, 0});
    _treasure->transform()->SetLocalScale({SpawnScale, SpawnScale, SpawnScale});
    // Hidden until TreasureDelay has passed; PlayTreasureAnimation then shows it.
    _treasure->SetActive(false);
}

CardView* OpenTreasureAnimation::DealCard(const engine::Template& cardTemplate) {
    engine::GameObject* obj = engine::Object::Instantiate(cardTemplate, CardSpawnParent.Get());
    UtilityFunctions::ResetLocalRectTransform(obj->GetComponent<engine::RectTransform>());
    auto* card = obj->GetComponentInChildren<CardView>(true);
    if (!card) {
        engine::Log::Error("Treasure room: the card template has no Cardfx");
        // A card that cannot report its opening must stay out of the list, because OnCardOpen
        // waits for as many openings as the list has entries.
        engine::Object::Destroy(obj);
        return nullptr;
    }
    card->Camera = Camera;
    _cards.push_back({obj, card});
    return card;
}

void OpenTreasureAnimation::PlayOpenTreasure(const std::string& treasureId,
                                             const Contents& rewards) {
    BeginPresentation();
    auto catalogue = TreasureCatalogue::Global();
    const TreasureChest* chest = catalogue ? catalogue->GetTreasureChest(treasureId) : nullptr;
    // An unknown id falls back to the "Normal" chest, and the id reported on closing is then that
    // chest's. The requested id is kept only when neither is found.
    if (!chest && catalogue) chest = catalogue->GetTreasureChest(std::string("Normal"));
    _currentTreasureId = chest ? chest->Id : treasureId;
    _currentRewards = rewards;

    engine::Template model = chest && !chest->MeshPrefab.empty()
                                 ? engine::Templates::Find(chest->MeshPrefab)
                                 : engine::Template();
    PlaceChest(model ? model : DefaultChestPrefab);

    for (const auto& item : rewards) {
        if (!item) continue;
        engine::Template card_template = item->CardPrefab().empty()
                                             ? engine::Template()
                                             : engine::Templates::Find(item->CardPrefab());
        // The item's own template comes first, then the default card; with neither, the item gets
        // no card but stays in the contents reported on closing.
        if (!card_template) card_template = DefaultCardTemplate;
        if (!card_template) continue;
        CardView* card = DealCard(card_template);
        if (!card) continue;
        card->SetCardColor(item->CardHDRIColor());
        card->SetIcon(item->Icon());
        // The result is not checked: a card that refuses the item, as EquipmentCardFx can, is
        // still dealt with its icon, amount and title.
        card->SetItem(*item);
        // Zero means the item has no number to show: an amount of 250 goes to SetAmount, while 0
        // uses the item's own text.
        if (item->Amount() != 0)
            card->SetAmount(item->Amount());
        else
            card->SetAmountText(item->AmountText());
        card->SetTitle(item->Name());
        card->gameObject()->SetActive(false);
        card->OnCardOpen.Add(this, &OpenTreasureAnimation::OnCardOpen);
    }
    PlayTreasureAnimation();
}

void OpenTreasureAnimation::Debug_PlayOpenTreasure() {
    Reset();
    if (!engine::Object::FindObjectOfType<engine::EventSystem>())
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // The default chest and four blank default cards: no chest id, contents or completion.
    BeginPresentation();
    _currentTreasureId.clear();
    _currentRewards.clear();
    PlaceChest(DefaultChestPrefab);
    for (int i = 0; i < 4 && DefaultCardTemplate; ++i) {
        if (CardView* card = DealCard(DefaultCardTemplate)) {
            card->gameObject()->SetActive(false);
            card->OnCardOpen.Add(this, &OpenTreasureAnimation::OnCardOpen);
        }
    }
    PlayTreasureAnimation();
}

void OpenTreasureAnimation::PlayTreasureAnimation() {
    if (CameraAnim) CameraAnim->SetBool("Intro", true);
    using engine::tween::Tweens;
    // This delay and StartCardAnim below both count from now, not one after the other. The sounds
    // count from the chest's appearance: with a TreasureDelay of 1 second, the drop plays at 1.2
    // and the opening at 1.8.
    Slot(0) = Tweens::DelayedCall(
        TreasureDelay,
        [this] {
            if (_treasure) {
                _treasure->SetActive(true);
                if (auto* fx =
                        _treasure
                            ->GetComponentInChildren<Quorvane::MiniGames::Treasury::TreasureFX>(
                                true))
                    fx->OpenTreasure();
            }
            if (ChestDrop) Slot(1) = Tweens::DelayedCall(0.2f, [this] { PlayFx(ChestDrop); });
            if (ChestOpen) Slot(2) = Tweens::DelayedCall(0.8f, [this] { PlayFx(ChestOpen); });
        },
        true);
    Slot(3) = Tweens::DelayedCall(
        StartCardAnim, [this] { PlayCardAnimation(); }, true);
}

void OpenTreasureAnimation::PlayCardAnimation() {
    using engine::tween::Tweens;
    if (CardBackGround) {
        CardBackGround->gameObject()->SetActive(true);
        Slot(4) = engine::tween::Fade(CardBackGround.Get(), 0.7f, 0.5f).SetUpdate(true);
    }
    const int n = static_cast<int>(_cards.size());
    // Cards enter one CardAnimDelay apart. With 4 cards and a delay of 0.2 they start at 0, 0.2,
    // 0.4 and 0.6, the back key works from 0.6, and OpenCardsDirect opens them all at 1.1.
    for (int i = 0; i < n; ++i) {
        engine::Ref<CardView> card = _cards[static_cast<std::size_t>(i)].Cardfx;
        Slot(5) = Tweens::DelayedCall(
            CardAnimDelay * static_cast<float>(i),
            [card] {
                if (!card) return;
                card->gameObject()->SetActive(true);
                card->PlayCardIntro();
            },
            true);
    }
    // The back key waits for the last card's intro to start; with no cards the delay is zero
    // rather than negative.
    Slot(11) = Tweens::DelayedCall(
        CardAnimDelay * static_cast<float>(n > 0 ? n - 1 : 0),
        [this] {
            SetBackKeyEnabled(true);
            if (auto* keys = EscapeHandler::Instance())
                keys->Register(
                    kBackKeyPriority, [this] { OpenAllCards(); }, this);
        },
        true);
    if (OpenCardsDirect) {
        Slot(6) = Tweens::DelayedCall(
            CardAnimDelay * static_cast<float>(n) + 0.3f, [this] { OpenAllCards(); }, true);
    } else if (OpenAllCardsButton) {
        Slot(7) = ScaleIn(OpenAllCardsButton.Get(), CardAnimDelay * static_cast<float>(n) +
                                                        static_cast<float>(OpenAllCardsDelay));
    }
    if (CameraAnim) CameraAnim->SetBool("Intro", false);
}

void OpenTreasureAnimation::OnCardOpen() {
    ++_cardCount;
    // Relies on each card raising its event once; the count restarts at zero with every
    // presentation.
    if (_cardCount != static_cast<int>(_cards.size())) return;
    Slot(7).Kill();
    HideButton(OpenAllCardsButton);
    ShowCloseButton(0.3f);
}

void OpenTreasureAnimation::ShowCloseButton(float delay) {
    if (!CloseButton) return;
    Slot(10) = ScaleIn(CloseButton.Get(), delay);
}

// Also moves the back key on from opening the cards to closing the chest, so one press opens and
// the next closes. The old handler is removed first, as both use the same priority.
void OpenTreasureAnimation::OpenAllCards() {
    if (auto* keys = EscapeHandler::UnSafeInstance()) {
        keys->UnRegister(kBackKeyPriority, this, true);
        keys->Register(
            kBackKeyPriority, [this] { OnCloseButton(); }, this);
    }
    int k = 0;
    for (CardInfo& info : _cards) {
        // Only closed cards advance k, so there are no gaps: if two of four are already open, the
        // other two open at 0 and one CardAnimDelay.
        if (!info.Cardfx || info.Cardfx->IsOpen()) continue;
        engine::Ref<CardView> card = info.Cardfx;
        Slot(8) = engine::tween::Tweens::DelayedCall(
            CardAnimDelay * static_cast<float>(k++),
            [card] {
                // Checked again because the player may have opened this card during the wait.
                if (card && !card->IsOpen()) card->OnOpenCard();
            },
            true);
    }
    Slot(7).Kill();
    HideButton(OpenAllCardsButton);
    if (CloseButton) {
        Slot(10).Kill();
        // The delay counts all cards, including those already open: 4 cards at 0.2 give 1.8
        // seconds.
        Slot(9) =
            ScaleIn(CloseButton.Get(), CardAnimDelay * static_cast<float>(_cards.size()) + 1.0f);
    }
}

// Shows the close button at full size at once, with no delay or bounce.
void OpenTreasureAnimation::SkipCardAnimation() {
    if (!CloseButton) return;
    CloseButton->gameObject()->SetActive(true);
    CloseButton->transform()->SetLocalScale({1, 1, 1});
}

void OpenTreasureAnimation::OnCloseButton() {
    // Ignores a further press once the last chest of a sequence has ended or the view was reset.
    if (!_presenting) return;
    // Copied because the completion step may start the next chest, which overwrites both fields
    // before OnOpenComplete is raised.
    const std::string id = _currentTreasureId;
    const Contents contents = _currentRewards;
    ReleaseBackKey();
    // Has to come before the step: afterwards it would cancel the calls that the next chest has
    // just scheduled.
    for (auto& tween : _tweens) tween.Kill();
    if (OnComplete) {
        // Called through a copy, since SequenceStep assigns OnComplete and would otherwise destroy
        // the function while it is running.
        auto step = OnComplete;
        step();
    } else {
        Reset();
        if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->CloseCurrentMenu(false);
    }
    // Raised after the step, so in a sequence the next chest is already set up when listeners hear
    // about this one.
    OnOpenComplete().Invoke(id, contents);
    HideButton(CloseButton);
}
