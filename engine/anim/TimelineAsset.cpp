/*
 * Works out a timeline's length and finds tracks; the returned pointers lead into `tracks`, so
 * resizing that vector can invalidate them.
 */
#include "engine/anim/TimelineAsset.h"

#include <algorithm>

namespace engine {

float TimelineAsset::Length() const {
    if (duration > 0.0f) return duration;
    float end = 0.0f;
    for (const Track& t : tracks) {
        // Muted tracks count too. A clip from 2 to 5 and a marker at 6 give 6.
        for (const Clip& c : t.clips) end = std::max(end, c.end());
        for (const Marker& m : t.markers) end = std::max(end, m.time);
    }
    return end;
}

const TimelineAsset::Track* TimelineAsset::GetOutputTrack(int index) const {
    if (index < 0 || index >= outputTrackCount()) return nullptr;
    return &tracks[static_cast<std::size_t>(index)];
}

const TimelineAsset::Track* TimelineAsset::FindTrack(std::string_view name) const {
    for (const Track& t : tracks) {
        if (t.name == name) return &t;
    }
    return nullptr;
}

}  // namespace engine
