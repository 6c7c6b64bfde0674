#pragma once

namespace dawdle {

class DrawList;
class MeshRenderer;

/// Draws a see-through or masked mesh at once. Opaque ones are gathered, and drawn together after the opaque pass.
void DrawMesh(const MeshRenderer& renderer, DrawList& list);

} // namespace dawdle
