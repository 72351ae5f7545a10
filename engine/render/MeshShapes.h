#pragma once
// Generators for the basic closed shapes and a flat plane, centred on the origin.
// Counts are fixed by the arguments (tests rely on them):
//   box      24 vertices, 36 indices (four vertices per face, so faces keep flat normals)
//   sphere   (rings + 1) * (segments + 1) vertices, 6 * segments * (rings - 1) indices
//   capsule  (2 * capRings + 2) * (segments + 1) vertices, 12 * segments * capRings indices
//            (6 * segments fewer when the height is just the two caps: no cylinder band)
//   plane    (subdivisions + 1)^2 vertices, 6 * subdivisions^2 indices, facing +Y
// A column of vertices is repeated at the uv seam (and at the poles), with the same position
// and normal, so textures wrap without a stretched strip.
#include "engine/render/Mesh.h"

namespace engine
{

Mesh MakeBox(const glm::vec3& size = glm::vec3(1.0f));
// segments >= 3 around the Y axis, rings >= 2 from pole to pole (smaller values are raised).
Mesh MakeSphere(float radius = 0.5f, int segments = 24, int rings = 16);
// Along Y; `height` is the full height, caps included (at least 2 * radius, else it is raised).
// capRings >= 1 bands per cap.
Mesh MakeCapsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int capRings = 8);
// In the XZ plane; subdivisions >= 1 per side.
Mesh MakePlane(float width = 10.0f, float depth = 10.0f, int subdivisions = 10);

} // namespace engine
