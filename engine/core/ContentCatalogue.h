#pragma once

#include <string>
#include <vector>

namespace engine {

// Everything the content has registered, for development checks that walk all of it.
class ContentCatalogue {
public:
    // The names of the scene builders, sorted.
    static std::vector<std::string> SceneNames();
    // The paths of the templates, sorted.
    static std::vector<std::string> TemplatePaths();
};

}  // namespace engine
