#pragma once

// Everything that nearly every component needs.
#include "engine/content/asset.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "engine/core/routine.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
