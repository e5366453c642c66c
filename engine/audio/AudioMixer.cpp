/*
 * Turns the authored records into linked groups and a table of decibel defaults, then answers
 * lookups by name. The mixer and its groups share one state object, so a SetFloat shows in the
 * next Gain call of any group using that parameter. Lookups call EnsureBuilt first, which covers
 * mixers whose records were filled in code.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

const float* detail::MixerState::Find(std::string_view name) const {
    // An override hides the authored default. The pointer leads into the map, so read it before
    // the entry is erased.
    if (auto it = overrides.find(name); it != overrides.end()) return &it->second;
    if (auto it = defaults.find(name); it != defaults.end()) return &it->second;
    return nullptr;
}

float AudioMixerGroup::Gain() const {
    float gain = 1.0f;
    int depth = 0;
    // Gains multiply up the chain: a group at -20 dB under a parent at -20 dB gives 0.1 x 0.1 =
    // 0.01. Groups without a known parameter count as 1.
    for (const AudioMixerGroup* g = this; g && depth < 64; g = g->parent_.get(), ++depth) {
        if (!g->state_ || g->volumeParameter_.empty()) continue;
        if (const float* db = g->state_->Find(g->volumeParameter_)) {
            gain *= AudioMixer::DbToGain(*db);
        }
    }
    return gain;
}

AudioMixer::AudioMixer() : state_(std::make_shared<detail::MixerState>()) {}

float AudioMixer::DbToGain(float db) {
    // The formula would give 0.0001 at -80 dB; the cut makes it true silence.
    if (db <= -80.0f) return 0.0f;
    return std::pow(10.0f, db / 20.0f);
}

float AudioMixer::GainToDb(float gain) {
    // Mirrors the cut in DbToGain and keeps zero and negative gains out of log10.
    if (gain <= 0.0001f) return -80.0f;
    return 20.0f * std::log10(gain);
}

void AudioMixer::OnLoaded() {
    state_->defaults.clear();
    for (const ParameterRecord& p : exposedParameters) {
        if (p.name.empty()) continue;
        state_->defaults[p.name] = p.value;
    }
    // All groups are made before any is linked, so a child may be authored ahead of its parent.
    // Overrides are left alone and survive a rebuild.
    built_.clear();
    for (const GroupRecord& r : groups) {
        auto g = std::make_shared<AudioMixerGroup>();
        g->name_ = r.name;
        g->volumeParameter_ = r.volumeParameter;
        g->state_ = state_;
        built_.push_back(std::move(g));
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].parent.empty()) continue;
        for (std::size_t j = 0; j < built_.size(); ++j) {
            // A group never becomes its own ancestor (a looped file is cut at the loop).
            if (j == i || built_[j]->name_ != groups[i].parent) continue;
            bool loops = false;
            // Walks up from the candidate parent. If A names B and B names A, A is linked first;
            // then the walk from A reaches B, so B stays at the top. A cycle of shared pointers
            // would never be freed.
            for (auto* p = built_[j].get(); p; p = p->parent_.get()) {
                if (p == built_[i].get()) loops = true;
            }
            if (loops) {
                Log::Warning("AudioMixer " + name() + ": group " + groups[i].name +
                             " would be its own parent; left at the top");
            } else {
                built_[i]->parent_ = built_[j];
            }
            break;
        }
    }
}

void AudioMixer::EnsureBuilt() const {
    // Only counts are compared, so edits that keep them equal need an explicit OnLoaded. Defaults
    // may be fewer than the records, because empty names are skipped and duplicates merge.
    if (built_.size() != groups.size() || state_->defaults.size() > exposedParameters.size() ||
        (state_->defaults.empty() && !exposedParameters.empty())) {
        const_cast<AudioMixer*>(this)->OnLoaded();
    }
}

bool AudioMixer::SetFloat(std::string_view name, float valueDb) {
    EnsureBuilt();
    if (!state_->defaults.contains(name)) return false;
    state_->overrides[std::string(name)] = valueDb;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& valueDb) const {
    EnsureBuilt();
    const float* v = state_->Find(name);
    if (!v) return false;
    valueDb = *v;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    EnsureBuilt();
    if (!state_->defaults.contains(name)) return false;
    if (auto it = state_->overrides.find(name); it != state_->overrides.end()) {
        state_->overrides.erase(it);
    }
    return true;
}

std::string AudioMixer::PathOf(const AudioMixerGroup& group) const {
    std::string path = group.name_;
    int depth = 0;
    for (auto* p = group.parent_.get(); p && depth < 64; p = p->parent_.get(), ++depth) {
        path = p->name_ + "/" + path;
    }
    return path;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(
    std::string_view subPath) {
    EnsureBuilt();
    std::vector<std::shared_ptr<AudioMixerGroup>> out;
    for (const auto& g : built_) {
        // This is a plain substring test: "Mus" finds "Master/Music" and any group below it, and
        // an empty text matches every group.
        if (PathOf(*g).find(subPath) != std::string::npos) out.push_back(g);
    }
    return out;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) {
    EnsureBuilt();
    for (const auto& g : built_) {
        if (g->name_ == name) return g;
    }
    return nullptr;
}

}  // namespace engine
