#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector4.h"

namespace engine {
class Animator;
class AudioClip;
class Camera;
class GameObject;
class Image;
class Material;
class Text;
}  // namespace engine
namespace Quorvale::UI {
class MeshUI;
class UIButton;
}  // namespace Quorvale::UI
class SpriteAsset;
class TreasureItem;

namespace Quorvale::MiniGames::Treasury {

// One content card of the treasure room: dealt face down, flipped once by a tap (or by the
// room's open-all), its title, amount, icon and glow shown only while its front faces the room's
// camera. The glow is a mesh drawn in the interface (GlowMeshUI); its first material, the
// card's own copy, carries "_Color" and "_scale", the card material "_Mask", "_MainTex" and
// "_BackTex".
class Cardfx : public engine::Behaviour {
public:
    engine::Ref<engine::Text> TitleText, AmountText;
    engine::Ref<engine::Image> IconImage, CardImage;
    engine::Ref<UI::MeshUI> GlowMeshUI;  // the card's glow, a mesh drawn in the interface
    engine::Ref<UI::UIButton> CardButton;
    engine::Ref<engine::Camera> Camera;  // set by the room's director
    engine::Ref<engine::Animator> Animator;
    std::shared_ptr<engine::AudioClip> OpenSound, IntroSound;
    std::shared_ptr<SpriteAsset> FrontTexture, BackTexture, Mask;
    std::shared_ptr<engine::Material> CardMaterial;  // shared source
    float CardGlow = 0.0f;

    engine::Event<> OnCardOpen;

    bool IsOpen() const { return _isOpen; }
    bool FacingCamera() const { return _faceCamera; }
    const std::shared_ptr<engine::Material>& cardMat() const { return _cardMat; }
    const std::shared_ptr<engine::Material>& glowMat() const { return _glowMat; }

    virtual void PlayCardIntro();
    virtual void OnOpenCard();
    // Fills the card from its content; the plain card takes nothing more (true).
    virtual bool SetItem(const TreasureItem& item);
    void SetCardColor(const engine::Vector4& color);
    void SetTitle(const std::string& title);
    void SetIcon(const std::shared_ptr<SpriteAsset>& icon);
    void SetAmount(int value);
    void SetAmountText(const std::string& value);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowFace(bool facing);

    bool _faceCamera = true;
    bool _isOpen = false;
    std::shared_ptr<engine::Material> _cardMat, _glowMat;
};

}  // namespace Quorvale::MiniGames::Treasury
