/*
 * Keeps a single texture limit for the whole program in a function-local static, which exists from
 * its first use on.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

namespace engine {

namespace {

int& TextureLimit() {
    static int limit = 0;
    return limit;
}

}  // namespace

int QualitySettings::masterTextureLimit() {
    return TextureLimit();
}

void QualitySettings::SetMasterTextureLimit(int limit) {
    TextureLimit() = std::max(limit, 0);
}

void QualitySettings::Reset() {
    TextureLimit() = 0;
}

}  // namespace engine
