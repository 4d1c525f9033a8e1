/*
 * Turns a decoded program into shader source by joining strings. Each of the two public functions
 * first declares what the program's usage masks and counts call for, then appends the shared body,
 * and last copies the local op or oc to the real output. The body spells instructions one by one,
 * each operand passing through the same register and swizzle helpers. Only the text ties
 * declarations to uses, so a register name changed in one place must change in the other.
 */
#include "platform/runtime/display3D/GlslTranslator.h"

namespace runtime::shader {

namespace {

// Varyings get the same name in both stages because GLSL ES 3.00 matches vertex outputs to
// fragment inputs by name. The index is ignored for the output register, and a type not listed is
// spelled as a sampler.
std::string reg(uint8_t type, uint16_t index, ProgramType program) {
    bool v = program == ProgramType::Vertex;
    std::string n = std::to_string(index);
    switch (type) {
        case REG_ATTRIBUTE: return "va" + n;
        case REG_CONSTANT: return std::string(v ? "vc[" : "fc[") + n + "]";
        case REG_TEMPORARY: return (v ? "vt" : "ft") + n;
        case REG_OUTPUT: return v ? "op" : "oc";
        case REG_VARYING: return "v" + n;
        default: return "fs" + n;
    }
}

// Two bits select each component, the lowest pair first: 0x1B reads as 3, 2, 1, 0 and gives
// ".wzyx". The identity order gives no suffix.
std::string swizzle(uint8_t s) {
    static const char kLetters[] = "xyzw";
    if (s == SWIZZLE_XYZW) return "";
    std::string out = ".";
    for (int i = 0; i < 4; ++i) out.push_back(kLetters[(s >> (2 * i)) & 3]);
    return out;
}

// Bit 0 stands for x, so 0b0101 gives ".xz". At least one bit must be set, or the result is a lone
// dot.
std::string mask(uint8_t m) {
    static const char kLetters[] = "xyzw";
    std::string out = ".";
    for (int i = 0; i < 4; ++i) {
        if (m & (1 << i)) out.push_back(kLetters[i]);
    }
    return out;
}

std::string source(const Source& s, ProgramType p) { return reg(s.type, s.index, p) + swizzle(s.swizzle); }

std::string statement(const Instruction& ins, ProgramType p) {
    std::string a = source(ins.a, p);
    // These two opcodes have no second register operand; a texture read names its sampler in
    // ins.sampler instead.
    std::string b = ins.opcode == OP_TEX || ins.opcode == OP_MOV ? "" : source(ins.b, p);
    std::string t;
    switch (ins.opcode) {
        case OP_MOV: t = a; break;
        case OP_ADD: t = a + " + " + b; break;
        case OP_SUB: t = a + " - " + b; break;
        case OP_MUL: t = a + " * " + b; break;
        case OP_DIV: t = a + " / " + b; break;
        case OP_MIN: t = "min(" + a + ", " + b + ")"; break;
        case OP_MAX: t = "max(" + a + ", " + b + ")"; break;
        // The matrix lies in four consecutive registers from b, one row each: with b at vc[4], the
        // result is a dotted with vc[4], vc[5], vc[6] and vc[7].
        case OP_M44: {
            t = "vec4(";
            for (int row = 0; row < 4; ++row) {
                Source r = ins.b;
                r.index = static_cast<uint16_t>(r.index + row);
                t += (row ? ", dot(" : "dot(") + a + ", " + source(r, p) + ")";
            }
            t += ")";
            break;
        }
        case OP_TEX: t = "texture(fs" + std::to_string(ins.sampler.index) + ", (" + a + ").xy)"; break;
    }
    std::string d = reg(ins.dest.type, ins.dest.index, p);
    // A full write can skip the scratch value, since GLSL evaluates the right side before
    // assigning, even when the destination is also a source. A partial write puts the mask on both
    // sides so that the component counts match, as in "ft0.xz = t.xz".
    if (ins.dest.mask == MASK_XYZW) return "    " + d + " = " + t + ";\n";
    return "    t = " + t + ";\n    " + d + mask(ins.dest.mask) + " = t" + mask(ins.dest.mask) + ";\n";
}

std::string body(const Program& prog) {
    std::string out;
    // GLSL leaves locals undefined until they are written, so a temporary that is read early, or
    // written only in part, needs this start value.
    for (int i = 0; i < prog.temporariesUsed; ++i) {
        out += std::string("    vec4 ") + (prog.type == ProgramType::Vertex ? "vt" : "ft") + std::to_string(i) +
               " = vec4(0.0);\n";
    }
    out += "    vec4 t;\n";
    for (const Instruction& ins : prog.code) out += statement(ins, prog.type);
    return out;
}

}  // namespace

std::string vertexToGlsl(const Program& vertex) {
    std::string out = "#version 300 es\nprecision highp float;\n";
    for (int i = 0; i < MAX_ATTRIBUTES; ++i) {
        if (vertex.attributesRead & (1 << i)) {
            out += "layout(location = " + std::to_string(i) + ") in vec4 va" + std::to_string(i) + ";\n";
        }
    }
    // GLSL has no zero-sized arrays, so a program without constants must declare none.
    if (vertex.constantsUsed > 0) out += "uniform vec4 vc[" + std::to_string(vertex.constantsUsed) + "];\n";
    for (int i = 0; i < MAX_VARYINGS; ++i) {
        if (vertex.varyingsWritten & (1 << i)) out += "out vec4 v" + std::to_string(i) + ";\n";
    }
    out += "void main() {\n    vec4 op = vec4(0.0);\n";
    // Components that the program's masked writes leave out would otherwise reach the fragment
    // stage undefined.
    for (int i = 0; i < MAX_VARYINGS; ++i) {
        if (vertex.varyingsWritten & (1 << i)) out += "    v" + std::to_string(i) + " = vec4(0.0);\n";
    }
    out += body(vertex);
    // op is a local so that partial writes can gather before all four components are converted
    // together. With w = 1, z = 0 becomes -1 and z = 1 becomes 1.
    out += "    gl_Position = vec4(op.x, -op.y, 2.0 * op.z - op.w, op.w);\n}\n";
    return out;
}

std::string fragmentToGlsl(const Program& fragment) {
    std::string out = "#version 300 es\nprecision highp float;\n";
    if (fragment.constantsUsed > 0) out += "uniform vec4 fc[" + std::to_string(fragment.constantsUsed) + "];\n";
    for (int i = 0; i < MAX_SAMPLERS; ++i) {
        // The precision is spelled out because the default for sampler2D in GLSL ES is lowp,
        // whatever the float precision above.
        if (fragment.samplersUsed & (1 << i)) out += "uniform highp sampler2D fs" + std::to_string(i) + ";\n";
    }
    for (int i = 0; i < MAX_VARYINGS; ++i) {
        if (fragment.varyingsRead & (1 << i)) out += "in vec4 v" + std::to_string(i) + ";\n";
    }
    out += "layout(location = 0) out vec4 fragColor;\nvoid main() {\n    vec4 oc = vec4(0.0);\n";
    out += body(fragment);
    out += "    fragColor = oc;\n}\n";
    return out;
}

}  // namespace runtime::shader
