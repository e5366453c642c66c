#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "game/economy/api/TreasureInfo.h"

namespace engine {
class Animator;
class AudioClip;
class Camera;
class GameObject;
class Image;
class Transform;
}  // namespace engine
namespace Quorvale::UI {
class UIButton;
}
namespace Quorvale::MiniGames::Treasury {
class Cardfx;
}
namespace Quorvane::MiniGames::Treasury {
class TreasureFX;
}

// The treasure room's director, one per room scene ("TreasureRoom"), reachable through its
// static instance. It queues opened chests and shows them one after another: the chest model
// drops and opens, one card per content is dealt face down, the player flips them by taps or
// all at once, and the close button ends the chest. The contents were granted before they reach
// the room; nothing here grants or saves, and closing early loses nothing. Every delay runs on
// real time.
class OpenTreasureAnimation : public engine::Behaviour {
public:
    using Contents = std::vector<std::shared_ptr<TreasureItem>>;

    struct CardInfo {
        engine::Ref<engine::GameObject> Obj;
        engine::Ref<Quorvale::MiniGames::Treasury::Cardfx> Cardfx;
    };

    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::GameObject> Canvas;
    engine::Ref<engine::Transform> TreasureSpawnPoint;
    float SpawnScale = 1.0f;
    engine::Template DefaultChestPrefab;
    bool OpenCardsDirect = false;
    int OpenAllCardsDelay = 5;   // s
    float StartCardAnim = 2.0f;  // s
    float CardAnimDelay = 0.3f;  // s
    float TreasureDelay = 0.5f;  // s
    engine::Template DefaultCardTemplate;
    engine::Ref<engine::Transform> CardSpawnParent;
    engine::Ref<engine::Image> CardBackGround;
    engine::Ref<Quorvale::UI::UIButton> OpenAllCardsButton, CloseButton;
    engine::Ref<engine::Animator> CameraAnim;
    std::shared_ptr<engine::AudioClip> ChestDrop, ChestOpen;

    // Raised once per closed chest with its id and contents.
    static engine::Event<const std::string&, const Contents&>& OnOpenComplete();

    // The director of the loaded room; none while no room is loaded.
    static OpenTreasureAnimation* Instance();

    // Appends `rewards` (not empty) to the sequence and calls `callback` once, after the last
    // chest of the whole sequence is closed. Does nothing, and calls nothing, without a director.
    static void PlayTreasureAnim(const std::vector<TreasureReward>& rewards,
                                 std::function<void()> callback);
    // Presents one chest with `callback` run when it is closed.
    static void PlayTreasureAnim(const TreasureReward& reward, std::function<void()> callback);

    void PlayOpenTreasure(const std::string& treasureId, const Contents& rewards);
    void OpenAllCards();
    void OnCloseButton();
    void SkipCardAnimation();
    // A developer preview of the timeline: the default chest and four blank default cards,
    // with an input event system made when the scene has none.
    void Debug_PlayOpenTreasure();

    // What the room shows.
    bool Presenting() const { return _presenting; }
    const std::string& CurrentTreasureId() const { return _currentTreasureId; }
    const std::vector<CardInfo>& Cards() const { return _cards; }
    engine::GameObject* TreasureModel() const { return _treasure.Get(); }
    int OpenedCards() const { return _cardCount; }
    std::size_t SequenceLeft() const { return _treasureRewardsSequence.size(); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BeginPresentation();
    void PlaceChest(const engine::Template& model);
    Quorvale::MiniGames::Treasury::Cardfx* DealCard(const engine::Template& cardTemplate);
    void PlayTreasureAnimation();
    void PlayCardAnimation();
    void OnCardOpen();
    void ShowCloseButton(float delay);
    void SequenceStep();
    void Cleanup();
    void Reset();
    void ReleaseBackKey();
    engine::tween::Tween& Slot(int index) { return _tweens[static_cast<std::size_t>(index)]; }

    engine::Ref<engine::GameObject> _treasure;
    std::vector<CardInfo> _cards;
    std::array<engine::tween::Tween, 12> _tweens;
    int _cardCount = 0;
    std::string _currentTreasureId;
    Contents _currentRewards;
    std::function<void()> OnComplete;
    std::vector<TreasureReward> _treasureRewardsSequence;
    std::vector<std::function<void()>> _sequenceOnComplete;
    bool _presenting = false;
};
