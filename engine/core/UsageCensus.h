#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

// What this run has actually used since the census was last cleared: the component classes
// attached to objects and the scenes asked for by a load. A development check reads it; the
// engine's reset leaves it alone, so that one check can span several resets.
class UsageCensus {
public:
    static void NoteComponent(const Component& component);
    static void NoteSceneRequest(std::string_view name);
    // Takes a request back out (a check that loads a scene itself does not count its own).
    static void ForgetSceneRequest(std::string_view name);
    // In no particular order.
    static std::vector<const std::type_info*> ComponentTypes();
    // Sorted.
    static std::vector<std::string> RequestedScenes();
    static void Clear();
};

}  // namespace engine
