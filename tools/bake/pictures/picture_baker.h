#pragma once

#include "bake/baker.h"

namespace dawdle::bake {

/// Emits the pictures of an SVG file, as docs/pictures.md describes them; with `wanted`, only those it accepts.
void BakePictures(BakeJob& job, const std::function<bool(const std::string&)>& wanted = {});

} // namespace dawdle::bake
