#pragma once

// What nearly every game and toy uses of the engine, in one include: objects, components and their registration,
// refs, routines, time, random numbers and logging (core.h), tweens, the pointer and the keys, tilt and shake, sounds,
// text, and UI rectangles and images. Physics, cameras, sprites, meshes, particles and the rest are rarer: include
// those where they are used.
#include "engine/audio/sound_source.h"
#include "engine/audio/sound_takes.h"
#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/render/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"
