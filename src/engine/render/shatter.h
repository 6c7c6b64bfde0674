#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace dawdle {

/// Marks an object whose mesh may be broken into flying pieces.
class Shatterable : public Component {
public:
    int pieces = 4;       ///< along each side of the mesh's widest face
    float speed = 2.5f;   ///< the most with which a piece flies off, in units a second
    float seconds = 1.6f; ///< from the break until the last piece has gone
};

/// Breaks meshes into pieces that fly apart, tumble, fall and fade.
namespace Shatter {

/// Whether the object carries a `Shatterable`.
bool Accepts(const Ref<Object>& object);
/// Hides the object's mesh and colliders and throws pieces of it from where it was. `done` is called once the last
/// piece has gone; nothing happens for an object that is not accepted, or has no mesh.
void Explode(const Ref<Object>& object, std::function<void()> done = {});

} // namespace Shatter
} // namespace dawdle
