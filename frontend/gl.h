#pragma once
// OpenGL ES 3.0, the one drawing interface the frontend uses.
#include <GLES3/gl3.h>
