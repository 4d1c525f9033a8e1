#pragma once
// The binary form of GPU programs (version 1), shared by the assembler, the
// contexts and the GLSL translation.
//
// Layout, little-endian:
//   header   7 bytes: 0xA0, version (uint32), 0xA1, program type (0 vertex, 1 fragment)
//   token   24 bytes: opcode (uint32), destination (4 bytes), source a (8), source b (8)
//   destination: register index (uint16), write mask (x=1 y=2 z=4 w=8), register type
//   source:      register index (uint16), indirect offset (0), swizzle (2 bits a lane,
//                lane 0 lowest; 0xE4 = xyzw), register type, index type (0),
//                index select (0), indirect flag (0 = direct)
//   sampler:     register index (uint16), lod bias (int8, 0), 0, register type 5 in the
//                low nibble and format (0 rgba, 1 dxt1, 2 dxt5) in the high nibble,
//                dimension (0 = 2d) in the low nibble, wrap (0 clamp, 1 repeat) and
//                mip mode (0 none, 1 nearest, 2 linear) as nibbles, filter (0 nearest,
//                1 linear)
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/lang/Error.h"

namespace runtime::shader {

enum class ProgramType : uint8_t { Vertex = 0, Fragment = 1 };

enum Opcode : uint32_t {
    OP_MOV = 0x00,
    OP_ADD = 0x01,
    OP_SUB = 0x02,
    OP_MUL = 0x03,
    OP_DIV = 0x04,
    OP_MIN = 0x06,
    OP_MAX = 0x07,
    OP_M44 = 0x18,
    OP_TEX = 0x28,
};

enum RegisterType : uint8_t {
    REG_ATTRIBUTE = 0,  // va
    REG_CONSTANT = 1,   // vc, fc
    REG_TEMPORARY = 2,  // vt, ft
    REG_OUTPUT = 3,     // op, oc
    REG_VARYING = 4,    // v
    REG_SAMPLER = 5,    // fs
};

enum SamplerWrap : uint8_t { WRAP_CLAMP = 0, WRAP_REPEAT = 1 };
enum SamplerMip : uint8_t { MIP_NONE = 0, MIP_NEAREST = 1, MIP_LINEAR = 2 };
enum SamplerFilter : uint8_t { FILTER_NEAREST = 0, FILTER_LINEAR = 1 };
enum SamplerFormat : uint8_t { FORMAT_RGBA = 0, FORMAT_DXT1 = 1, FORMAT_DXT5 = 2 };

constexpr uint32_t VERSION = 1;
constexpr size_t HEADER_SIZE = 7;
constexpr size_t TOKEN_SIZE = 24;
constexpr uint8_t SWIZZLE_XYZW = 0xE4;
constexpr uint8_t MASK_XYZW = 0xF;

// Limits of version 1.
constexpr int MAX_TOKENS = 200;
constexpr int MAX_ATTRIBUTES = 8;
constexpr int MAX_VERTEX_CONSTANTS = 128;
constexpr int MAX_FRAGMENT_CONSTANTS = 28;
constexpr int MAX_TEMPORARIES = 8;
constexpr int MAX_VARYINGS = 8;
constexpr int MAX_SAMPLERS = 8;
// Decoding never accepts more tokens than this, limits enforced or not.
constexpr int MAX_TOKENS_UNCHECKED = 4096;

struct Destination {
    uint16_t index = 0;
    uint8_t mask = MASK_XYZW;
    uint8_t type = REG_TEMPORARY;
};

struct Source {
    uint16_t index = 0;
    uint8_t swizzle = SWIZZLE_XYZW;
    uint8_t type = REG_TEMPORARY;
};

struct Sampler {
    uint16_t index = 0;
    uint8_t format = FORMAT_RGBA;
    uint8_t wrap = WRAP_CLAMP;
    uint8_t mip = MIP_NONE;
    uint8_t filter = FILTER_NEAREST;
    bool operator==(const Sampler&) const = default;
};

struct Instruction {
    uint32_t opcode = OP_MOV;
    Destination dest;
    Source a;
    Source b;         // unused by mov and tex
    Sampler sampler;  // tex only
};

// A decoded, validated program and what it touches.
struct Program {
    ProgramType type = ProgramType::Vertex;
    std::vector<Instruction> code;
    uint8_t attributesRead = 0;  // bit per va register
    uint8_t varyingsWritten = 0; // vertex programs
    uint8_t varyingsRead = 0;    // fragment programs
    uint8_t samplersUsed = 0;    // bit per fs register
    int constantsUsed = 0;       // highest constant register read + 1
    int temporariesUsed = 0;     // highest temporary register + 1
    std::array<Sampler, MAX_SAMPLERS> samplers{};  // flags of each used sampler
};

const char* opcodeName(uint32_t opcode);
int constantLimit(ProgramType type);

// A fault in program bytes; token() is the index of the offending instruction, or
// npos when the fault is not in one instruction.
class DecodeError : public Error {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);
    DecodeError(const std::string& message, size_t token = npos, const std::string& detail = "")
        : Error(message), mToken(token), mDetail(detail.empty() ? message : detail) {}
    size_t token() const { return mToken; }
    // The fault without the token position.
    const std::string& detail() const { return mDetail; }

private:
    size_t mToken;
    std::string mDetail;
};

// Decodes and validates program bytes of the expected type. Throws runtime::Error
// with a message that names the fault (bad header, unknown opcode, register out of
// range, register used where its kind is not allowed, read before write, missing
// output). Never reads past `size`.
Program decode(const uint8_t* bytes, size_t size, ProgramType expected);

// Checks that the fragment program reads only varyings the vertex program writes.
void checkPair(const Program& vertex, const Program& fragment);

}  // namespace runtime::shader
