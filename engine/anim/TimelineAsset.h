#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/ContentRecord.h"
#include "engine/core/JsonRecordFwd.h"

namespace engine {

// A timeline for PlayableDirector, authored as content (content/data/anim/<name>.json):
//
//   {"$type": "TimelineAsset", "duration": 4,
//    "tracks": [{"name": "Cameras", "kind": "Camera", "clips": [{"name": "Shot1", "start": 0,
//                "duration": 2}]},
//               {"name": "Signals", "kind": "Signal",
//                "markers": [{"time": 1.5, "operation": "ShowBars"}]}]}
//
// A track's binding (PlayableDirector::SetGenericBinding) is the object it acts on: signal
// markers call their operation by name on the components of the bound object (the director's
// own object when unbound). A camera track is bound to a CameraBrain (the first live one when
// unbound); while one of its clips plays, the clip's virtual camera is shown on that brain.
// A duration of 0 means "up to the end of the last clip or marker".
class TimelineAsset : public ContentRecord {
public:
    struct Clip {
        std::string name;
        float start = 0.0f;     // seconds
        float duration = 0.0f;  // seconds
        // Camera clips: the virtual camera to show, by the name of a director reference
        // (PlayableDirector::SetReferenceValue), else of an object; the clip's name when empty.
        std::string virtualCamera{};
        float end() const { return start + duration; }
        SALTREIGN_RECORD("Clip", name, start, duration, virtualCamera)
    };
    struct Marker : AuthoredArgument {
        float time = 0.0f;  // seconds
        std::string operation;
        SALTREIGN_RECORD_DERIVED("Marker", AuthoredArgument, time, operation)
    };
    struct Track {
        std::string name;
        std::string kind;  // "Signal", "Camera", "Animation", "Activation"...
        bool muted = false;
        std::vector<Clip> clips;
        std::vector<Marker> markers;
        SALTREIGN_RECORD("Track", name, kind, muted, clips, markers)
    };

    float duration = 0.0f;
    std::vector<Track> tracks;

    // The timeline's length: `duration`, or the end of its last clip or marker.
    float Length() const;
    int outputTrackCount() const { return static_cast<int>(tracks.size()); }
    const Track* GetOutputTrack(int index) const;
    const Track* FindTrack(std::string_view name) const;

    SALTREIGN_RECORD("TimelineAsset", duration, tracks)
};

}  // namespace engine
