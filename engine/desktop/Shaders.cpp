/*
 * GLSL sources for the scene, particles, overlay and full-screen effects, paired as vertex and
 * fragment stages. The out names of a vertex stage must match the in names of its fragment stage,
 * and the uniform names are looked up as strings by the drawing code, so a rename has to be made
 * on both sides.
 */
#include "engine/desktop/Shaders.h"

namespace engine::desktop::shaders
{

const char* const SCENE_VERTEX = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
uniform mat4 u_Model;
uniform mat4 u_ViewProjection;
uniform mat3 u_NormalMatrix;
out vec3 v_WorldPosition;
out vec3 v_Normal;
void main()
{
    vec4 world = u_Model * vec4(a_Position, 1.0);
    v_WorldPosition = world.xyz;
    v_Normal = u_NormalMatrix * a_Normal;
    gl_Position = u_ViewProjection * world;
}
)";

// Interpolation shortens normals, so they are normalised here; u_LightDirection is not, and must
// arrive with unit length. Fog with range 10 to 50 at distance 20 gives (50 - 20) / 40 = 0.75, so
// three quarters of the surface colour remains. The 0.0001 floor avoids a division by zero when
// start equals end.
const char* const SCENE_FRAGMENT = R"(
in vec3 v_WorldPosition;
in vec3 v_Normal;
uniform vec4 u_Color;
uniform int u_Lit;
uniform vec3 u_Ambient;
uniform vec3 u_LightDirection; // the way the light travels
uniform vec3 u_LightColor;
uniform vec3 u_CameraPosition;
uniform int u_Fog;
uniform vec3 u_FogColor;
uniform vec2 u_FogRange; // start, end
out vec4 o_Color;
void main()
{
    vec3 color = u_Color.rgb;
    if (u_Lit != 0)
    {
        vec3 n = normalize(v_Normal);
        float diffuse = max(dot(n, -u_LightDirection), 0.0);
        color *= min(u_Ambient + u_LightColor * diffuse, vec3(1.0));
    }
    if (u_Fog != 0)
    {
        float d = distance(v_WorldPosition, u_CameraPosition);
        float visibility = clamp((u_FogRange.y - d) / max(u_FogRange.y - u_FogRange.x, 0.0001), 0.0, 1.0);
        color = mix(u_FogColor, color, visibility);
    }
    o_Color = vec4(color, u_Color.a);
}
)";

// No model matrix: the positions arrive with each quad's corners already placed in the world.
const char* const PARTICLE_VERTEX = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_Corner;
layout(location = 2) in vec4 a_Color;
uniform mat4 u_ViewProjection;
out vec3 v_WorldPosition;
out vec2 v_Corner;
out vec4 v_Color;
void main()
{
    v_WorldPosition = a_Position;
    v_Corner = a_Corner;
    v_Color = a_Color;
    gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
)";

// Cuts the quad to a disc and softens its rim: alpha is full up to r = 0.8, half at 0.9 and zero
// at 1.
const char* const PARTICLE_FRAGMENT = R"(
in vec3 v_WorldPosition;
in vec2 v_Corner;
in vec4 v_Color;
uniform vec3 u_CameraPosition;
uniform int u_Fog;
uniform vec3 u_FogColor;
uniform vec2 u_FogRange;
out vec4 o_Color;
void main()
{
    float r = length(v_Corner);
    if (r > 1.0)
        discard;
    vec3 color = v_Color.rgb;
    if (u_Fog != 0)
    {
        float d = distance(v_WorldPosition, u_CameraPosition);
        float visibility = clamp((u_FogRange.y - d) / max(u_FogRange.y - u_FogRange.x, 0.0001), 0.0, 1.0);
        color = mix(u_FogColor, color, visibility);
    }
    o_Color = vec4(color, v_Color.a * (1.0 - smoothstep(0.8, 1.0, r)));
}
)";

// Flips y, since clip space points up: on a 200 x 100 screen (0, 0) becomes (-1, 1) and (200, 100)
// becomes (1, -1).
const char* const OVERLAY_VERTEX = R"(
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec4 a_Color;
layout(location = 2) in vec2 a_Uv;
uniform vec2 u_ScreenSize;
out vec4 v_Color;
out vec2 v_Uv;
void main()
{
    vec2 ndc = vec2(a_Position.x / u_ScreenSize.x * 2.0 - 1.0, 1.0 - a_Position.y / u_ScreenSize.y * 2.0);
    v_Color = a_Color;
    v_Uv = a_Uv;
    gl_Position = vec4(ndc, 0.0, 1.0);
}
)";

// Sampled for every fragment and then chosen: no texture read under a branch that differs
// between neighbouring fragments.
const char* const OVERLAY_FRAGMENT = R"(
in vec4 v_Color;
in vec2 v_Uv;
uniform sampler2D u_Atlas;
out vec4 o_Color;
void main()
{
    float coverage = texture(u_Atlas, max(v_Uv, vec2(0.0))).r;
    o_Color = vec4(v_Color.rgb, v_Color.a * (v_Uv.x < 0.0 ? 1.0 : coverage));
}
)";

// Vertex ids 0, 1, 2 give corners (0, 0), (2, 0), (0, 2), so positions (-1, -1), (3, -1), (-1, 3).
// The part inside the screen has v_Uv from 0 to 1. It must be drawn as three vertices starting at
// 0.
const char* const IMAGE_EFFECT_VERTEX = R"(
out vec2 v_Uv;
void main()
{
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_Uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The weights add up to 1, so white stays white and black stays black.
const char* const GRAYSCALE_FRAGMENT = R"(
in vec2 v_Uv;
uniform sampler2D u_Picture;
out vec4 o_Color;
void main()
{
    vec3 color = texture(u_Picture, v_Uv).rgb;
    float grey = dot(color, vec3(0.299, 0.587, 0.114));
    o_Color = vec4(vec3(grey), 1.0);
}
)";

} // namespace engine::desktop::shaders
