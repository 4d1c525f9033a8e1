#pragma once
// Program bytes to GLSL ES 3.00. Every instruction computes a full vector into a
// scratch value and writes it through the destination's mask. The vertex stage
// turns the position into GL clip space: y negated, so that row 0 of every render
// target is the top of the image (textures are uploaded top row first), and z from
// 0..w to -w..w. Constants are uniform arrays `vc`/`fc`, samplers `fs<n>`,
// attribute va<n> at location n.
#include <string>

#include "platform/runtime/display3D/ShaderBytecode.h"

namespace runtime::shader {

std::string vertexToGlsl(const Program& vertex);
std::string fragmentToGlsl(const Program& fragment);

}  // namespace runtime::shader
