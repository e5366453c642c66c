/*
 * Plays music and one-shot sounds through one source per channel and keeps the channel volumes.
 * Ini loads the sound table and connects the button sounds; Start then loads the saved volumes if
 * there is a mixer. Sounds asked for by id are looked up in the table, one match is drawn at
 * random, and it is passed to the overloads that play a clip. Volume changes go to both
 * AudioVolumes and the mixer, but reach the preferences only through Save.
 */
#include "game/presentation/audio/AudioManager.h"

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/serial/Xml.h"
#include "engine/tween/AudioTweens.h"
#include "game/presentation/widgets/ButtonSoundOutput.h"

namespace Quorvale::Audio {

namespace {
constexpr const char* kMasterVolumesKey = "MasterVolumes";
constexpr const char* kAudioVolumesKey = "AudioVolumes";
}  // namespace

void AudioManager::Ini() {
    engine::Resources::RegisterType<Quorvale::Audio::AudioInfo>();
    AudioInfo =
        engine::Resources::Load<Quorvale::Audio::AudioInfo>(std::string("Quorvale/") + FileName);
    // With an empty table, sounds asked for by id find no entry and stay silent, while those given
    // as clips still play.
    if (!AudioInfo) AudioInfo = Quorvale::Audio::AudioInfo::CreateEmpty();

    // Button sounds play through this service.
    UI::ButtonSoundOutput::PlayOneShot = [](const std::shared_ptr<engine::AudioClip>& clip,
                                            float volume, float pitch) {
        // The service is looked up at each call rather than captured, so the callback isn't tied
        // to the object that installed it.
        Instance()->PlayOneShot(clip, volume, SoundType::UI, pitch);
    };
    UI::ButtonSoundOutput::PlaySetting = [](const SoundClipSettings& settings, SoundType type) {
        Instance()->PlayOneShot(settings, type);
    };
}

void AudioManager::Start() {
    // Without a mixer the saved volumes aren't read; GetVolume then answers 1 for a channel that
    // has no entry.
    if (!MasterMixer) {
        engine::Log::Warning("--------Unable To Load MasterMixer-----------");
        return;
    }
    Load();
}

void AudioManager::OnDestroy() {
    // The sources sit on objects of their own, so they don't go with this one and are destroyed
    // here. Those that already ended with their scene test false and are skipped.
    for (auto& [type, source] : AudioSources)
        if (source) engine::Object::Destroy(source->gameObject());
    AudioSources.clear();
    // The cross-fade's completion step uses `this`, so it must not run after this point.
    _crossFadeTween.Kill();
    // Only the current instance clears the callbacks; another one going away must not silence the
    // buttons.
    if (UnSafeInstance() == this) {
        UI::ButtonSoundOutput::PlayOneShot = nullptr;
        UI::ButtonSoundOutput::PlaySetting = nullptr;
    }
    Singleton<AudioManager>::OnDestroy();
}

// ---- channels and volumes ----

engine::AudioSource* AudioManager::GetAudioSources(SoundType type) {
    // A channel's first use inserts an empty reference, and one whose source was destroyed tests
    // false too, so both cases build a new source and store it through this reference.
    engine::Ref<engine::AudioSource>& stored = AudioSources[type];
    if (!stored) stored = CreateAudioAudioSource(SoundTypeName(type));
    return stored.Get();
}

engine::AudioSource* AudioManager::CreateAudioAudioSource(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name + "_Audio");
    go->transform()->SetLocalPosition({0, 0, 0});
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    // A blend of 0 makes the sound fully 2D, so the object's position has no effect on it.
    source->SetSpatialBlend(0.0f);
    if (MasterMixer) {
        auto groups = MasterMixer->FindMatchingGroups(name);
        // The first match is used. With no match the source stays outside the named groups, and
        // the channel's mixer volume doesn't act on it.
        if (!groups.empty()) source->SetOutputAudioMixerGroup(groups.front());
    }
    return source;
}

std::shared_ptr<engine::AudioMixerGroup> AudioManager::GetAudioMixerGroup(SoundType type) const {
    if (!MasterMixer) return nullptr;
    auto groups = MasterMixer->FindMatchingGroups(SoundTypeName(type));
    return groups.empty() ? nullptr : groups.front();
}

AudioManager::AudioVolume* AudioManager::FindVolume(const std::string& name) {
    for (AudioVolume& entry : AudioVolumes)
        if (entry.Name == name) return &entry;
    return nullptr;
}

const AudioManager::AudioVolume* AudioManager::FindVolume(const std::string& name) const {
    for (const AudioVolume& entry : AudioVolumes)
        if (entry.Name == name) return &entry;
    return nullptr;
}

void AudioManager::SetVolume(const std::string& name, float volume) {
    volume = engine::Mathf::Clamp01(volume);
    AudioVolume* entry = FindVolume(name);
    // A name missing from the list is ignored: no entry is added and the mixer isn't touched. Load
    // therefore has to fill the list first.
    if (!entry) return;
    entry->Volume = volume;
    SetVolumeInMixer(name, volume);
}

void AudioManager::SetVolume(SoundType type, float volume) {
    SetVolume(SoundTypeName(type), volume);
}

float AudioManager::GetVolume(SoundType type) const {
    const AudioVolume* entry = FindVolume(SoundTypeName(type));
    return entry ? entry->Volume : 1.0f;
}

void AudioManager::SetMasterVolume(float volume) {
    masterVolumes = volume;
    // The master volume acts on the listener, not the mixer, so it scales all channels together
    // and works without a mixer.
    engine::AudioListener::SetVolume(volume);
}

void AudioManager::FadeVolume(const std::string& name, float endValue, float duration) {
    if (!MasterMixer) return;
    // Only the mixer parameter moves: AudioVolumes and GetVolume keep the old value, and the next
    // SetVolume for this name overwrites the faded level. The end value is in decibels, not 0 to
    // 1.
    engine::tween::MixerFloat(MasterMixer, name, endValue, duration).SetUpdate(true);
}

float AudioManager::EaseOut(float t, float b, float c, float d) {
    const float x = t / d - 1.0f;
    return b + c * (1.0f - x * x * x * x);
}

float AudioManager::VolumeToDecibels(float volume) {
    // For volume 0.5 the ease gives 1 - (-0.5)^4 = 0.9375, and the level is -80 + 80 x 0.9375 = -5
    // dB.
    return engine::Mathf::Lerp(-80.0f, 0.0f, EaseOut(volume, 0.0f, 1.0f, 1.0f));
}

void AudioManager::SetVolumeInMixer(const std::string& name, float volume) {
    if (!MasterMixer) return;
    MasterMixer->SetFloat(name, VolumeToDecibels(volume));
}

std::vector<AudioManager::AudioVolume> AudioManager::CreateDefaultAudioVolumes() {
    std::vector<AudioVolume> volumes;
    for (SoundType type : kSoundTypes) volumes.push_back(AudioVolume{SoundTypeName(type), 1.0f});
    return volumes;
}

void AudioManager::Load() {
    masterVolumes = engine::PlayerPrefs::GetFloat(kMasterVolumesKey, 1.0f);
    engine::AudioListener::SetVolume(masterVolumes);

    const std::string text = engine::PlayerPrefs::GetString(kAudioVolumesKey, "");
    auto parsed =
        text.empty() ? nullptr : engine::serial::FromXmlText<std::vector<AudioVolume>>(text);
    // Missing text, text that doesn't parse and an empty list all fall back to the defaults.
    if (parsed && !parsed->empty()) {
        AudioVolumes = std::move(*parsed);
        // A list saved before a channel existed (or edited by hand) still gets every channel,
        // or SetVolume could never change the missing ones.
        for (SoundType type : kSoundTypes)
            if (!FindVolume(SoundTypeName(type)))
                AudioVolumes.push_back(AudioVolume{SoundTypeName(type), 1.0f});
    } else {
        AudioVolumes = CreateDefaultAudioVolumes();
    }
    // The list is only a record; the loaded volumes become audible once they are written to the
    // mixer.
    for (const AudioVolume& entry : AudioVolumes) SetVolumeInMixer(entry.Name, entry.Volume);
}

void AudioManager::Save() {
    engine::PlayerPrefs::SetFloat(kMasterVolumesKey, masterVolumes);
    // An empty list, as when Start found no mixer, isn't written, so volumes saved earlier
    // survive.
    if (!AudioVolumes.empty())
        engine::PlayerPrefs::SetString(kAudioVolumesKey, engine::serial::ToXmlText(AudioVolumes));
}

// ---- one-shots ----

void AudioManager::PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip, float volume,
                               SoundType type, float pitch) {
    if (!clip) return;
    engine::AudioSource* source = GetAudioSources(type);
    source->SetPitch(pitch);
    source->PlayOneShot(clip, volume);
}

void AudioManager::PlayOneShot(const std::string& id, SoundType type) {
    const std::vector<SoundIdSettings> entries = GetAudioSettings(id, type);
    if (entries.empty()) return;
    // Entries sharing the id are equally likely. The index relies on the integer Range leaving out
    // its upper bound: three entries give 0, 1 or 2.
    PlayOneShot(entries[engine::Random::Range(0, static_cast<int>(entries.size()))], type);
}

void AudioManager::PlayOneShot(const SoundClipSettings& settings, SoundType type) {
    if (!settings.AudioClip) return;
    GetAudioSources(type)->PlayOneShot(settings.AudioClip, settings.volume);
}

void AudioManager::PlayRandomOneShot(const std::vector<std::shared_ptr<engine::AudioClip>>& clips,
                                     float volume, SoundType type) {
    if (clips.empty()) return;
    PlayOneShot(clips[engine::Random::Range(0, static_cast<int>(clips.size()))], volume, type,
                1.0f);
}

// ---- music ----

void AudioManager::PlayMusic(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    engine::AudioSource* source = GetAudioSources(SoundType::Music);
    if (source->clip() == clip) return;
    source->SetVolume(volume);
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
    // Only this overload sets the main music. CrossFadeMusic leaves it alone, which is how it
    // later recognises a return to it.
    CurrentMusic = clip;
}

void AudioManager::PlayMusic(float volume) {
    engine::AudioSource* source = GetAudioSources(SoundType::Music);
    source->SetLoop(true);
    source->SetVolume(volume);
    // Plays whatever clip the source already holds, leaving CurrentMusic as it is.
    source->Play();
}

void AudioManager::PlayMusic(const std::string& id) {
    const std::vector<SoundIdSettings> entries = GetAudioSettings(id, SoundType::Music);
    if (entries.empty()) return;
    PlayMusic(entries[engine::Random::Range(0, static_cast<int>(entries.size()))]);
}

void AudioManager::PlayMusic(const std::string& id, float volume) {
    const std::vector<SoundIdSettings> entries = GetAudioSettings(id, SoundType::Music);
    if (entries.empty()) return;
    // The caller's volume replaces the entry's own, unlike the overload without a volume.
    PlayMusic(entries[engine::Random::Range(0, static_cast<int>(entries.size()))].AudioClip,
              volume);
}

void AudioManager::PlayMusic(const SoundIdSettings& settings) {
    PlayMusic(settings.AudioClip, settings.volume);
}

void AudioManager::CrossFadeMusic(const std::shared_ptr<engine::AudioClip>& clip, float speed) {
    engine::AudioSource* source = GetAudioSources(SoundType::Music);
    // Killed first, so that an earlier fade can't finish later and swap in its own clip.
    _crossFadeTween.Kill();
    const float targetVolume = source->volume();
    const bool isCurrentMusic = clip == CurrentMusic;
    // If the main music is left at 42 s, 42 is kept here, and fading back to it sets the source to
    // 42 before playing.
    if (!isCurrentMusic) currentTime = source->time();
    // The source can end with its scene during the fade-out, so the completion step holds a Ref
    // and gives up if it is gone.
    engine::Ref<engine::AudioSource> music = source;
    _crossFadeTween =
        engine::tween::Fade(source, 0.0f, speed)
            .SetUpdate(true)
            .OnComplete([this, music, clip, isCurrentMusic, targetVolume, speed] {
                if (!music) return;
                music->SetClip(clip);
                if (isCurrentMusic) music->SetTime(currentTime);
                music->Play();
                // The fade-in takes over the same field, so a later cross-fade or OnDestroy can
                // stop it as well. With speed 2 the clip changes after 2 s and is at full level
                // after 4 s.
                _crossFadeTween =
                    engine::tween::Fade(music.Get(), targetVolume, speed).SetUpdate(true);
            });
}

void AudioManager::StopMusic() {
    GetAudioSources(SoundType::Music)->Stop();
}

void AudioManager::StopAllSounds(bool ignoreMusic) {
    engine::AudioSource* music = ignoreMusic ? GetAudioSources(SoundType::Music) : nullptr;
    // The search covers sources outside this service too. When music isn't spared, `music` is null
    // and matches none of them.
    for (engine::AudioSource* source : engine::Object::FindObjectsOfType<engine::AudioSource>())
        if (source != music) source->Stop();
}

std::vector<SoundIdSettings> AudioManager::GetAudioSettings(const std::string& id,
                                                            SoundType type) const {
    return AudioInfo ? AudioInfo->GetAudioSettings(id, type) : std::vector<SoundIdSettings>{};
}

}  // namespace Quorvale::Audio
