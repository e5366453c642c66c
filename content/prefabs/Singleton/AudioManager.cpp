// The audio manager's template: the service with the game's mixer ("audio/MasterMixer", one
// group and one exposed volume parameter per channel). Also names the animator state behaviour
// that plays a sound when its state is entered.
#include "game/presentation/audio/AudioManager.h"

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "game/presentation/audio/PlayAudioAnimation.h"

namespace {

const engine::RegisterTemplate kAudioManager(
    "Singleton/AudioManager", [](engine::GameObject& root) {
        auto* manager = root.AddComponent<Quorvale::Audio::AudioManager>();
        manager->MasterMixer = engine::Resources::Load<engine::AudioMixer>("audio/MasterMixer");
    });

const bool kStateBehaviours = [] {
    engine::StateMachineBehaviour::Register<Quorvale::Audio::PlayAudioAnimation>(
        "PlayAudioAnimation");
    return true;
}();

}  // namespace
