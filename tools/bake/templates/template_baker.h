#pragma once

#include "bake/baker.h"

namespace dawdle::bake {

/// The job's source as a template, with its variables, repeats, includes and patches worked in.
Value ExpandTemplate(BakeJob& job);

} // namespace dawdle::bake
