#pragma once
// Shader bodies (no version line: GlProgram adds the one for the build). Only what GLSL 3.30 and
// GLSL ES 3.00 share: in/out, layout locations on vertex inputs, plain uniforms, one output.
namespace engine::desktop::shaders
{

// Meshes, lines and billboards. Attributes: 0 position, 1 normal. Lambert lighting with ambient
// light when u_Lit is 1, flat colour otherwise; linear fog by distance from the camera.
extern const char* const SCENE_VERTEX;
extern const char* const SCENE_FRAGMENT;

// Particles: round camera-facing discs. Attributes: 0 position (world), 1 corner (-1..1 across
// the disc), 2 colour. Fogged like the scene.
extern const char* const PARTICLE_VERTEX;
extern const char* const PARTICLE_FRAGMENT;

// Screen-space overlay in engine pixels (origin top-left). Attributes: 0 position, 1 colour,
// 2 a point of the font atlas whose coverage scales the alpha (negative: flat colour).
extern const char* const OVERLAY_VERTEX;
extern const char* const OVERLAY_FRAGMENT;

// Full-screen image effects: a triangle that covers the screen, sampling the scene's picture.
// Attributes: none (the corners come from gl_VertexID).
extern const char* const IMAGE_EFFECT_VERTEX;
// The picture in shades of grey (its luminance).
extern const char* const GRAYSCALE_FRAGMENT;

} // namespace engine::desktop::shaders
