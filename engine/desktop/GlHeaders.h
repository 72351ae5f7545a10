#pragma once
// The one place OpenGL is included from. Desktop builds use OpenGL 3.3 core; defining TARVIX_GLES
// builds against OpenGL ES 3.0 (WebGL 2). The renderer sticks to what the two have in common.
#ifdef TARVIX_GLES
#include <GLES3/gl3.h>
#else
#include <GL/gl.h>
#include <GL/glext.h>
#endif
