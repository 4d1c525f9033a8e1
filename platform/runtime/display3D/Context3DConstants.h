/*
 * Gives compile-time names for the choices that Context3D's calls take as text, plus the bit mask
 * for clear(). The structs hold no state and need no instance, since each member is a static
 * constant. Callers pass a name to the matching setter or create call as a string. Compare such
 * names by their text, for example through std::string_view: an equal literal elsewhere may have
 * another address.
 */
#pragma once
// The runtime's name classes of the GPU context: string (or mask) constants passed
// to Context3D and its objects.
#include <cstdint>

namespace runtime {

// The source factor scales the new colour, the destination factor the stored one, and the two are
// added. With premultiplied pixels, ONE and ONE_MINUS_SOURCE_ALPHA lay a half-transparent 0.5 over
// 1.0 as 0.5 + 1.0 * (1 - 0.5) = 1.0.
struct Context3DBlendFactor {
    static constexpr const char* DESTINATION_ALPHA = "destinationAlpha";
    static constexpr const char* DESTINATION_COLOR = "destinationColor";
    static constexpr const char* ONE = "one";
    static constexpr const char* ONE_MINUS_DESTINATION_ALPHA = "oneMinusDestinationAlpha";
    static constexpr const char* ONE_MINUS_DESTINATION_COLOR = "oneMinusDestinationColor";
    static constexpr const char* ONE_MINUS_SOURCE_ALPHA = "oneMinusSourceAlpha";
    static constexpr const char* ONE_MINUS_SOURCE_COLOR = "oneMinusSourceColor";
    static constexpr const char* SOURCE_ALPHA = "sourceAlpha";
    static constexpr const char* SOURCE_COLOR = "sourceColor";
    static constexpr const char* ZERO = "zero";
};

// Selects the constant bank: 128 vertex or 28 fragment registers. A matrix fills four, so the last
// first register with room for it is 124 or 24.
struct Context3DProgramType {
    static constexpr const char* VERTEX = "vertex";
    static constexpr const char* FRAGMENT = "fragment";
};

struct Context3DVertexBufferFormat {
    static constexpr const char* FLOAT_1 = "float1";
    static constexpr const char* FLOAT_2 = "float2";
    static constexpr const char* FLOAT_3 = "float3";
    static constexpr const char* FLOAT_4 = "float4";
};

// "bgraPacked4444" and "bgrPacked565" are accepted and stored as "bgra" pixels. There
// is deliberately no BGRA_PACKED member: the platform reports that constant absent
// (HAS_BGRA_PACKED), so device-font text uses "bgra".
struct Context3DTextureFormat {
    static constexpr const char* BGRA = "bgra";
    static constexpr const char* BGR_PACKED = "bgrPacked565";
    static constexpr const char* COMPRESSED = "compressed";
    static constexpr const char* COMPRESSED_ALPHA = "compressedAlpha";
    static constexpr bool HAS_BGRA_PACKED = false;
};

// Names the side that is dropped, not the one kept: NONE draws both.
struct Context3DTriangleFace {
    static constexpr const char* BACK = "back";
    static constexpr const char* FRONT = "front";
    static constexpr const char* FRONT_AND_BACK = "frontAndBack";
    static constexpr const char* NONE = "none";
};

// The new depth is the left operand: against a buffer cleared to 1, a fragment at exactly 1 fails
// LESS but passes LESS_EQUAL.
struct Context3DCompareMode {
    static constexpr const char* ALWAYS = "always";
    static constexpr const char* EQUAL = "equal";
    static constexpr const char* GREATER = "greater";
    static constexpr const char* GREATER_EQUAL = "greaterEqual";
    static constexpr const char* LESS = "less";
    static constexpr const char* LESS_EQUAL = "lessEqual";
    static constexpr const char* NEVER = "never";
    static constexpr const char* NOT_EQUAL = "notEqual";
};

struct Context3DBufferUsage {
    static constexpr const char* STATIC_DRAW = "staticDraw";
    static constexpr const char* DYNAMIC_DRAW = "dynamicDraw";
};

// Bits to combine with |: COLOR | STENCIL is 5 and leaves depth alone.
struct Context3DClearMask {
    static constexpr uint32_t COLOR = 1;
    static constexpr uint32_t DEPTH = 2;
    static constexpr uint32_t STENCIL = 4;
    static constexpr uint32_t ALL = 7;
};

struct Context3DRenderMode {
    static constexpr const char* AUTO = "auto";
    static constexpr const char* SOFTWARE = "software";
};

struct Context3DProfile {
    static constexpr const char* BASELINE = "baseline";
    static constexpr const char* BASELINE_CONSTRAINED = "baselineConstrained";
    static constexpr const char* BASELINE_EXTENDED = "baselineExtended";
    static constexpr const char* STANDARD = "standard";
    static constexpr const char* STANDARD_CONSTRAINED = "standardConstrained";
    static constexpr const char* STANDARD_EXTENDED = "standardExtended";
};

}  // namespace runtime
