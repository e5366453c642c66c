/*
 * Runs one card of the treasure room from its intro to its flip. Awake gives the card its own
 * material copies, and SetCardColor and Update write to the glow copy, so a colour set before
 * Awake has no effect. A tap on CardButton reaches OnOpenCard, which marks the card open, starts
 * the animation and the sound and raises OnCardOpen. Update compares the card's direction with the
 * camera's and switches the front parts through ShowFace. OnDisable resets the card so that it can
 * be opened again.
 */
#include "game/economy/chests/Cardfx.h"

#include "engine/anim/Animator.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/api/TreasureItem.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/widgets/MeshUI.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::MiniGames::Treasury {

using Utility::UtilityFunctions;

namespace {

void PlayFx(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    if (auto* audio = Audio::AudioManager::UnSafeInstance())
        audio->PlayOneShot(clip, 1.0f, Audio::SoundType::FX, 1.0f);
}

template <class T>
void Show(const engine::Ref<T>& part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}

}  // namespace

// Points the copy's references at its own parts. Sounds, textures and CardMaterial are not
// remapped, so copies keep sharing them; Awake copies the materials that a card writes to.
void Cardfx::RemapReferences(const engine::CloneMap& map) {
    TitleText = map.Remap(TitleText);
    AmountText = map.Remap(AmountText);
    IconImage = map.Remap(IconImage);
    CardImage = map.Remap(CardImage);
    GlowMeshUI = map.Remap(GlowMeshUI);
    CardButton = map.Remap(CardButton);
    Camera = map.Remap(Camera);
    Animator = map.Remap(Animator);
}

void Cardfx::Awake() {
    // Each card draws with its own copies of the glow and card materials.
    if (GlowMeshUI && !GlowMeshUI->Materials().empty() && GlowMeshUI->Materials().front()) {
        // Works on a copy of the list and replaces the first entry only; further materials of the
        // glow mesh stay shared.
        std::vector<std::shared_ptr<engine::Material>> materials = GlowMeshUI->Materials();
        _glowMat = std::make_shared<engine::Material>(*materials.front());
        materials.front() = _glowMat;
        GlowMeshUI->SetMaterials(std::move(materials));
    }
    if (CardImage) {
        _cardMat = CardMaterial ? std::make_shared<engine::Material>(*CardMaterial)
                                : std::make_shared<engine::Material>("UI/Card");
        auto put = [this](std::string_view name, const std::shared_ptr<SpriteAsset>& sprite) {
            if (sprite && sprite->Sprite())
                UtilityFunctions::SetSprite(_cardMat.get(), name, sprite->Sprite().get());
        };
        put("_Mask", Mask);
        put("_MainTex", FrontTexture);
        put("_BackTex", BackTexture);
        // The image gets no sprite of its own because the card material carries the front, back
        // and mask textures.
        CardImage->SetSprite(nullptr);
        CardImage->SetMaterial(_cardMat);
    }
}

void Cardfx::OnEnable() {
    if (CardButton) CardButton->onClick.AddListener(this, &Cardfx::OnOpenCard);
}

void Cardfx::OnDisable() {
    if (CardButton) CardButton->onClick.RemoveListener(this, &Cardfx::OnOpenCard);
    // Without this reset OnOpenCard would return at once after the card is enabled again, although
    // OnEnable has put the listener back.
    _isOpen = false;
    if (Animator) {
        Animator->SetBool("Open", false);
        Animator->SetBool("Intro", false);
    }
}

void Cardfx::Update() {
    if (Camera) {
        const engine::Vector3 eye = Camera->transform()->forward();
        const engine::Vector3 card = transform()->forward();
        // For unit vectors the product is 1 when card and camera point the same way, 0 at a right
        // angle and -1 when opposed. The limit of -0.6 lies near 127 degrees, so a card turned by
        // 90 degrees still counts as facing and one turned by 180 does not.
        const bool facing = engine::Vector3::Dot(eye, card) > -0.6f;
        if (facing != _faceCamera) ShowFace(facing);
    }
    if (_glowMat) _glowMat->SetFloat("_scale", CardGlow);
}

void Cardfx::ShowFace(bool facing) {
    _faceCamera = facing;
    Show(TitleText, facing);
    Show(AmountText, facing);
    Show(IconImage, facing);
    Show(GlowMeshUI, facing);
}

void Cardfx::PlayCardIntro() {
    PlayFx(IntroSound);
    if (Animator) Animator->SetBool("Intro", true);
}

void Cardfx::OnOpenCard() {
    if (_isOpen) return;
    _isOpen = true;
    if (Animator) Animator->SetBool("Open", true);
    // A card flips face up: its front turns to the camera.
    ShowFace(true);
    if (OpenSound) {
        // The delayed call holds the clip and not the card, so the sound still plays if the card
        // is destroyed meanwhile.
        auto clip = OpenSound;
        engine::tween::Tweens::DelayedCall(
            0.3f, [clip] { PlayFx(clip); }, true);
    }
    // A card opens once.
    if (CardButton) CardButton->onClick.RemoveListener(this, &Cardfx::OnOpenCard);
    // Raised last, so listeners already find IsOpen() true.
    OnCardOpen.Invoke();
}

bool Cardfx::SetItem(const TreasureItem&) {
    return true;
}

void Cardfx::SetCardColor(const engine::Vector4& c) {
    if (_glowMat) _glowMat->SetColor("_Color", {c.x, c.y, c.z, c.w});
}

void Cardfx::SetTitle(const std::string& title) {
    if (TitleText) TitleText->SetText(title);
}

void Cardfx::SetIcon(const std::shared_ptr<SpriteAsset>& icon) {
    if (IconImage) IconImage->SetSprite(icon ? icon->Sprite() : nullptr);
}

void Cardfx::SetAmount(int value) {
    if (!AmountText) return;
    // Zero hides the text.
    Show(AmountText, value != 0);
    AmountText->SetText(std::to_string(value));
}

void Cardfx::SetAmountText(const std::string& value) {
    if (!AmountText) return;
    Show(AmountText, !value.empty());
    AmountText->SetText(value);
}

}  // namespace Quorvale::MiniGames::Treasury
