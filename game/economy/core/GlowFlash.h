#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

// The glow of a reward card or milestone button: shown white at alpha 0, up to 0.7 in 0.1 s,
// down to 0 in 0.75 s, then hidden; on real time. None without an image.
engine::tween::Tween GlowFlash(engine::Image* glow);
