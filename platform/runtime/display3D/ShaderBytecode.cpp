/*
 * Turns the bytes of a GPU program into a Program, or throws a DecodeError that names the fault.
 * decode() runs a fresh Decoder, which checks the header and then hands the 24-byte tokens in
 * order to token(), where fields are split, sources checked and the destination recorded. The
 * Decoder carries state from one token to the next, namely which components of the temporaries
 * have been written and whether the output has, so the order of the tokens matters. checkPair
 * comes later and compares the varying masks that two decoded programs have gathered.
 */
#include "platform/runtime/display3D/ShaderBytecode.h"

#include <algorithm>

namespace runtime::shader {

namespace {

uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// Tokens start 7 bytes into the data, so their fields are not aligned; reading byte by byte avoids
// that and gives the same value on any host. Each byte is widened before its shift, because a top
// byte of 0x80 or more would reach the sign bit of an int.
uint32_t u32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

const char* typeName(ProgramType t) { return t == ProgramType::Vertex ? "vertex" : "fragment"; }

// Builds names for error messages. readSource and writeDestination call it before they have
// checked the type or the index, so it has to give some text for any input.
std::string registerName(uint8_t type, ProgramType program, uint16_t index) {
    bool v = program == ProgramType::Vertex;
    switch (type) {
        case REG_ATTRIBUTE: return "va" + std::to_string(index);
        case REG_CONSTANT: return (v ? "vc" : "fc") + std::to_string(index);
        case REG_TEMPORARY: return (v ? "vt" : "ft") + std::to_string(index);
        case REG_OUTPUT: return v ? "op" : "oc";
        case REG_VARYING: return "v" + std::to_string(index);
        case REG_SAMPLER: return "fs" + std::to_string(index);
        default: return "register of type " + std::to_string(type);
    }
}

// Being noreturn, this lets the switches below end a case with fail() and no break. The exception
// carries the text twice, with the token position in the message and without it in the detail.
[[noreturn]] void fail(size_t token, const std::string& what) {
    throw DecodeError("Invalid program at token " + std::to_string(token) + ": " + what, token, what);
}

// Good for one run: mProgram is moved out at the end, and the record of written registers is not
// reset.
class Decoder {
public:
    Decoder(ProgramType type) { mProgram.type = type; }

    Program run(const uint8_t* bytes, size_t size) {
        if (!bytes || size < HEADER_SIZE) throw DecodeError("Invalid program: shorter than its header");
        if (bytes[0] != 0xA0 || bytes[5] != 0xA1) throw DecodeError("Invalid program: bad header");
        if (u32(bytes + 1) != VERSION) throw DecodeError("Invalid program: unsupported version " + std::to_string(u32(bytes + 1)));
        if (bytes[6] > 1) throw DecodeError("Invalid program: unknown program type " + std::to_string(bytes[6]));
        if (static_cast<ProgramType>(bytes[6]) != mProgram.type) {
            throw DecodeError(std::string("Invalid program: expected a ") + typeName(mProgram.type) + " program, got a " +
                        typeName(static_cast<ProgramType>(bytes[6])) + " program");
        }
        size_t body = size - HEADER_SIZE;
        // A single instruction makes 7 + 24 = 31 bytes; 32 bytes leave a remainder of 1 and are
        // refused. A bare header passes here and fails on the count of 0 below.
        if (body % TOKEN_SIZE != 0) throw DecodeError("Invalid program: truncated token");
        size_t count = body / TOKEN_SIZE;
        if (count == 0) throw DecodeError("Invalid program: no instructions");
        // Checked before the reserve, so the input size cannot ask for more than 4096
        // instructions. The smaller MAX_TOKENS is not applied here.
        if (count > static_cast<size_t>(MAX_TOKENS_UNCHECKED)) throw DecodeError("Invalid program: too many instructions");
        mProgram.code.reserve(count);
        for (size_t i = 0; i < count; ++i) token(i, bytes + HEADER_SIZE + i * TOKEN_SIZE);
        // Can be told only after the last token, which is why the error carries npos instead of a
        // token index. One write with any valid mask counts.
        if (!mOutputWritten) {
            std::string what = std::string("the ") + typeName(mProgram.type) + " program never writes " +
                               (vertex() ? "op" : "oc");
            throw DecodeError("Invalid program: " + what, DecodeError::npos, what);
        }
        // The move is needed because mProgram is a member: returning it plainly would copy the
        // code vector.
        return std::move(mProgram);
    }

private:
    bool vertex() const { return mProgram.type == ProgramType::Vertex; }

    // An unknown type has limit 0, so no index passes for it. The output has limit 1, so op and oc
    // exist as register 0 alone.
    int limitOf(uint8_t type) const {
        switch (type) {
            case REG_ATTRIBUTE: return MAX_ATTRIBUTES;
            case REG_CONSTANT: return constantLimit(mProgram.type);
            case REG_TEMPORARY: return MAX_TEMPORARIES;
            case REG_OUTPUT: return 1;
            case REG_VARYING: return MAX_VARYINGS;
            case REG_SAMPLER: return MAX_SAMPLERS;
            default: return 0;
        }
    }

    // Has to run before an index serves as a shift count or array subscript: it comes from 16 bits
    // of input and may be 65535, while the masks hold 8 bits and mWritten 8 entries.
    void checkIndex(size_t t, uint8_t type, uint16_t index) const {
        if (index >= limitOf(type)) {
            fail(t, registerName(type, mProgram.type, index) + " is beyond the register limit of " +
                        std::to_string(limitOf(type)));
        }
    }

    // Decodes the token starting at p and folds it into mProgram. Sources are checked before the
    // destination is recorded, so an instruction that reads a temporary it is itself the first to
    // write, such as add vt0, vt0, vc0, is refused.
    void token(size_t t, const uint8_t* p) {
        Instruction ins;
        ins.opcode = u32(p);
        if (!opcodeName(ins.opcode)) fail(t, "unknown opcode " + std::to_string(ins.opcode));
        ins.dest = {u16(p + 4), p[6], p[7]};
        ins.a = {u16(p + 8), p[11], p[12]};
        if (p[15] != 0) fail(t, "relative addressing is not supported");
        bool tex = ins.opcode == OP_TEX;
        bool unary = ins.opcode == OP_MOV;
        if (tex) {
            // For tex the second source slot holds a sampler, whose bytes pack two fields each.
            // With s[4] = 0x25 the type is 5 and the format 2; with s[6] = 0x21 the wrap is 1 and
            // the mip mode 2.
            const uint8_t* s = p + 16;
            if ((s[4] & 0xF) != REG_SAMPLER) fail(t, "tex needs a sampler register as its second source");
            ins.sampler.index = u16(s);
            ins.sampler.format = s[4] >> 4;
            uint8_t dimension = s[5] & 0xF;
            ins.sampler.wrap = s[6] & 0xF;
            ins.sampler.mip = s[6] >> 4;
            ins.sampler.filter = s[7] & 0xF;
            if (dimension != 0) fail(t, "only 2d samplers are supported");
            if (ins.sampler.format > FORMAT_DXT5 || ins.sampler.wrap > WRAP_REPEAT || ins.sampler.mip > MIP_LINEAR ||
                ins.sampler.filter > FILTER_LINEAR) {
                fail(t, "bad sampler flags");
            }
        } else if (!unary) {
            ins.b = {u16(p + 16), p[19], p[20]};
            if (p[23] != 0) fail(t, "relative addressing is not supported");
        }

        if (tex && vertex()) fail(t, "tex is allowed in fragment programs only");
        readSource(t, ins, ins.a, true);
        // The matrix takes four constant registers in a row, of which the token names the first.
        // With 128 vertex constants the last usable start is 124, which covers 124 to 127 and
        // raises constantsUsed to 128.
        if (ins.opcode == OP_M44) {
            if (ins.b.type != REG_CONSTANT) fail(t, "m44 needs constant registers as its matrix");
            if (ins.b.index + 3 >= constantLimit(mProgram.type)) {
                fail(t, "the matrix " + registerName(REG_CONSTANT, mProgram.type, ins.b.index) +
                            " to +3 is beyond the register limit of " + std::to_string(constantLimit(mProgram.type)));
            }
            mProgram.constantsUsed = std::max(mProgram.constantsUsed, ins.b.index + 4);
        } else if (!tex && !unary) {
            readSource(t, ins, ins.b, false);
        }
        if (tex) {
            const Sampler& s = ins.sampler;
            checkIndex(t, REG_SAMPLER, s.index);
            uint8_t bit = static_cast<uint8_t>(1u << s.index);
            // Program keeps one set of flags per sampler register, so a register may be sampled
            // repeatedly but with the same flags each time.
            if ((mProgram.samplersUsed & bit) && !(mProgram.samplers[s.index] == s)) {
                fail(t, "fs" + std::to_string(s.index) + " is used with different sampler flags");
            }
            mProgram.samplersUsed |= bit;
            mProgram.samplers[s.index] = s;
        }
        writeDestination(t, ins.dest);
        mProgram.code.push_back(ins);
    }

    // Components of `src` that the instruction reads, as a mask.
    uint8_t componentsRead(const Instruction& ins, const Source& src, bool first) const {
        uint8_t lanes;
        if (ins.opcode == OP_TEX) {
            lanes = 0x3;
        } else if (ins.opcode == OP_M44 && first) {
            lanes = 0xF;
        } else {
            lanes = ins.dest.mask;
        }
        uint8_t read = 0;
        for (int i = 0; i < 4; ++i) {
            // Each lane takes two swizzle bits that name the component it reads. Mask 0x3 with
            // swizzle 0xE4 reads x and y, giving 0x3; mask 0x1 with swizzle 0xFF reads w, giving
            // 0x8.
            if (lanes & (1 << i)) read |= static_cast<uint8_t>(1u << ((src.swizzle >> (2 * i)) & 3));
        }
        return read;
    }

    // Checks that the register may be read in this kind of program and notes the use in mProgram.
    // The flag first tells componentsRead which operand of the instruction src is.
    void readSource(size_t t, const Instruction& ins, const Source& src, bool first) {
        std::string name = registerName(src.type, mProgram.type, src.index);
        switch (src.type) {
            case REG_ATTRIBUTE:
                if (!vertex()) fail(t, name + " cannot be read in a fragment program");
                checkIndex(t, src.type, src.index);
                mProgram.attributesRead |= static_cast<uint8_t>(1u << src.index);
                break;
            case REG_CONSTANT:
                checkIndex(t, src.type, src.index);
                mProgram.constantsUsed = std::max<int>(mProgram.constantsUsed, src.index + 1);
                break;
            case REG_TEMPORARY: {
                checkIndex(t, src.type, src.index);
                uint8_t need = componentsRead(ins, src, first);
                // Compares components, not whole registers: after a write to vt0.xy, reading vt0.z
                // still fails. One pass is enough because no opcode jumps.
                if ((mWritten[src.index] & need) != need) fail(t, name + " is read before it is written");
                break;
            }
            case REG_VARYING:
                if (vertex()) fail(t, name + " cannot be read in a vertex program");
                checkIndex(t, src.type, src.index);
                mProgram.varyingsRead |= static_cast<uint8_t>(1u << src.index);
                break;
            case REG_OUTPUT: fail(t, std::string(vertex() ? "op" : "oc") + " cannot be read");
            case REG_SAMPLER: fail(t, name + " can only be sampled with tex");
            default: fail(t, "unknown register type " + std::to_string(src.type));
        }
    }

    void writeDestination(size_t t, const Destination& d) {
        // Sources were checked with this mask already, before it was validated. That does no harm,
        // as componentsRead looks at the low four bits and a bad mask still ends here.
        if (d.mask == 0 || d.mask > MASK_XYZW) fail(t, "bad write mask");
        std::string name = registerName(d.type, mProgram.type, d.index);
        switch (d.type) {
            case REG_TEMPORARY:
                checkIndex(t, d.type, d.index);
                // Masks add up over instructions, so a register may be filled in several partial
                // writes.
                mWritten[d.index] |= d.mask;
                mProgram.temporariesUsed = std::max<int>(mProgram.temporariesUsed, d.index + 1);
                break;
            case REG_OUTPUT:
                checkIndex(t, d.type, d.index);
                mOutputWritten = true;
                break;
            case REG_VARYING:
                if (!vertex()) fail(t, name + " cannot be written in a fragment program");
                checkIndex(t, d.type, d.index);
                mProgram.varyingsWritten |= static_cast<uint8_t>(1u << d.index);
                break;
            case REG_ATTRIBUTE:
            case REG_CONSTANT:
            case REG_SAMPLER: fail(t, name + " cannot be written");
            default: fail(t, "unknown register type " + std::to_string(d.type));
        }
    }

    Program mProgram;
    std::array<uint8_t, MAX_TEMPORARIES> mWritten{};
    bool mOutputWritten = false;
};

}  // namespace

// The null answer is how token() recognises an unknown opcode, so a new opcode needs a case here.
// Unless token() treats it specially, it is decoded with two ordinary sources.
const char* opcodeName(uint32_t opcode) {
    switch (opcode) {
        case OP_MOV: return "mov";
        case OP_ADD: return "add";
        case OP_SUB: return "sub";
        case OP_MUL: return "mul";
        case OP_DIV: return "div";
        case OP_MIN: return "min";
        case OP_MAX: return "max";
        case OP_M44: return "m44";
        case OP_TEX: return "tex";
        default: return nullptr;
    }
}

int constantLimit(ProgramType type) {
    return type == ProgramType::Vertex ? MAX_VERTEX_CONSTANTS : MAX_FRAGMENT_CONSTANTS;
}

Program decode(const uint8_t* bytes, size_t size, ProgramType expected) { return Decoder(expected).run(bytes, size); }

void checkPair(const Program& vertex, const Program& fragment) {
    // A fragment mask of 0x05 (v0 and v2) against a vertex mask of 0x03 (v0 and v1) leaves 0x04,
    // and the error names v2. Varyings written but not read are accepted, and if several are
    // missing the lowest is named.
    uint8_t missing = fragment.varyingsRead & ~vertex.varyingsWritten;
    for (int i = 0; i < MAX_VARYINGS; ++i) {
        if (missing & (1 << i)) {
            throw DecodeError("Invalid program pair: the fragment program reads v" + std::to_string(i) +
                        ", which the vertex program never writes");
        }
    }
}

}  // namespace runtime::shader
