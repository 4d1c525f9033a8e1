/*
 * Translates program text into bytes, one instruction a line. assemble cuts comments and blank
 * lines and hands the rest to assembleLine, which looks up the opcode, parses the registers and
 * appends a token of fixed size. A fault inside a line travels as a LineError and leaves assemble
 * as an Error with the line's number and text. The finished bytes are decoded once more, and a
 * token that fails there is traced back to its source line.
 */
#include "platform/runtime/display3D/AGALMiniAssembler.h"

#include <cctype>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/display3D/ShaderBytecode.h"

namespace runtime {

namespace {

using namespace shader;

// The operand count includes the destination, so mov has 2 and add has 3.
struct OpcodeInfo {
    const char* name;
    uint32_t code;
    int operands;
};

constexpr OpcodeInfo kOpcodes[] = {
    {"mov", OP_MOV, 2}, {"add", OP_ADD, 3}, {"sub", OP_SUB, 3}, {"mul", OP_MUL, 3}, {"div", OP_DIV, 3},
    {"min", OP_MIN, 3}, {"max", OP_MAX, 3}, {"m44", OP_M44, 3}, {"tex", OP_TEX, 3},
};

// The suffix stays unparsed here because its meaning depends on the position: parseMask reads it
// for a destination, parseSwizzle for a source.
struct Register {
    uint8_t type;
    uint16_t index;
    std::string suffix;  // letters after the dot
    std::string text;
};

// Carries only the detail of a fault; assemble catches it and adds the line number, which the
// parsing functions do not know.
class LineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Commas and white space separate alike and empty words are dropped, so "mov vt0, va0" and "mov
// vt0 va0" both give three words.
std::vector<std::string> splitWords(std::string_view s) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == ',' || std::isspace(static_cast<unsigned char>(c))) {
            if (!cur.empty()) out.push_back(std::move(cur));
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    if (!cur.empty()) out.push_back(std::move(cur));
    return out;
}

// Splits a name such as "vt12.xy" into the letters "vt", the number "12" and the suffix "xy", then
// finds the letters in a table that says which kind of program may use them. The index is checked
// against the limit of that kind for this mode.
Register parseRegister(const std::string& text, ProgramType mode) {
    if (text.find('[') != std::string::npos) throw LineError("relative addressing is not supported: \"" + text + "\"");
    size_t dot = text.find('.');
    std::string base = text.substr(0, dot);
    Register r;
    r.text = text;
    if (dot != std::string::npos) {
        r.suffix = text.substr(dot + 1);
        if (r.suffix.empty()) throw LineError("empty mask or swizzle in \"" + text + "\"");
    }
    size_t letters = 0;
    while (letters < base.size() && std::isalpha(static_cast<unsigned char>(base[letters]))) ++letters;
    std::string name = base.substr(0, letters);
    std::string digits = base.substr(letters);
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) throw LineError("bad register \"" + text + "\"");
    }
    // At most four digits keep the number at 9999 or less, so neither stoi nor the cast to 16 bits
    // can overflow.
    if (digits.size() > 4) throw LineError("bad register \"" + text + "\"");
    bool vertex = mode == ProgramType::Vertex;
    struct Kind {
        const char* name;
        uint8_t type;
        bool vertex;
        bool fragment;
        bool numbered;
    };
    // Each row gives the letters, the register type, whether vertex and fragment programs may use
    // it, and whether a number must follow. Only v is open to both kinds of program.
    static constexpr Kind kKinds[] = {
        {"va", REG_ATTRIBUTE, true, false, true}, {"vc", REG_CONSTANT, true, false, true},
        {"vt", REG_TEMPORARY, true, false, true}, {"op", REG_OUTPUT, true, false, false},
        {"fc", REG_CONSTANT, false, true, true},  {"ft", REG_TEMPORARY, false, true, true},
        {"fs", REG_SAMPLER, false, true, true},   {"oc", REG_OUTPUT, false, true, false},
        {"v", REG_VARYING, true, true, true},
    };
    for (const Kind& k : kKinds) {
        if (name != k.name) continue;
        if (vertex ? !k.vertex : !k.fragment) {
            throw LineError("register \"" + text + "\" is not available in " + (vertex ? "vertex" : "fragment") +
                            " programs");
        }
        if (k.numbered && digits.empty()) throw LineError("register \"" + text + "\" needs a number");
        r.type = k.type;
        // The output registers may stand without a number and then get index 0. Since their limit
        // is 1, "op0" passes and "op1" is refused by the check below.
        r.index = digits.empty() ? 0 : static_cast<uint16_t>(std::stoi(digits));
        int limit = 0;
        switch (k.type) {
            case REG_ATTRIBUTE: limit = MAX_ATTRIBUTES; break;
            case REG_CONSTANT: limit = constantLimit(mode); break;
            case REG_TEMPORARY: limit = MAX_TEMPORARIES; break;
            case REG_OUTPUT: limit = 1; break;
            case REG_VARYING: limit = MAX_VARYINGS; break;
            case REG_SAMPLER: limit = MAX_SAMPLERS; break;
        }
        if (r.index >= limit) {
            throw LineError("register \"" + text + "\" is beyond the limit of " + std::to_string(limit) + " " +
                            name + " registers");
        }
        return r;
    }
    throw LineError("unknown register \"" + text + "\"");
}

// The xyzw and rgba letters are two names for the same four components. Any other letter gives -1,
// which the callers turn into an error.
int component(char c) {
    switch (c) {
        case 'x': case 'r': return 0;
        case 'y': case 'g': return 1;
        case 'z': case 'b': return 2;
        case 'w': case 'a': return 3;
        default: return -1;
    }
}

// Components must come in rising order without repeats: ".xz" sets bits 0 and 2, giving 5, while
// ".zx" and ".xx" are refused. No suffix means that all four are written.
uint8_t parseMask(const Register& r) {
    if (r.suffix.empty()) return MASK_XYZW;
    if (r.suffix.size() > 4) throw LineError("bad write mask in \"" + r.text + "\"");
    uint8_t mask = 0;
    int last = -1;
    for (char c : r.suffix) {
        int comp = component(c);
        if (comp < 0 || comp <= last) throw LineError("bad write mask in \"" + r.text + "\"");
        mask |= static_cast<uint8_t>(1u << comp);
        last = comp;
    }
    return mask;
}

// Packs four component numbers of two bits each, the first in the lowest bits. Order and repeats
// are free here. After a short suffix the last component carries on: ".xy" reads as x, y, y, y,
// which is 0 + 4 + 16 + 64 = 84.
uint8_t parseSwizzle(const Register& r) {
    if (r.suffix.empty()) return SWIZZLE_XYZW;
    if (r.suffix.size() > 4) throw LineError("bad swizzle in \"" + r.text + "\"");
    uint8_t swizzle = 0;
    int comp = 0;
    for (size_t i = 0; i < 4; ++i) {
        if (i < r.suffix.size()) {
            comp = component(r.suffix[i]);
            if (comp < 0) throw LineError("bad swizzle in \"" + r.text + "\"");
        }
        swizzle |= static_cast<uint8_t>(comp << (2 * i));
    }
    return swizzle;
}

Sampler parseSampler(const Register& r, std::string_view flags) {
    if (!r.suffix.empty()) throw LineError("a sampler takes no swizzle: \"" + r.text + "\"");
    Sampler s;
    s.index = r.index;
    std::optional<uint8_t> wrap, mip, filter, format;
    bool dimension = false;
    // Repeating a flag or its synonym is fine, as with "repeat, wrap"; two different values for
    // one setting, such as "linear, nearest", are an error.
    auto set = [](std::optional<uint8_t>& slot, uint8_t v, const std::string& flag) {
        if (slot && *slot != v) throw LineError("conflicting sampler flag \"" + flag + "\"");
        slot = v;
    };
    for (const std::string& f : splitWords(flags)) {
        if (f == "2d") dimension = true;
        else if (f == "cube" || f == "3d") throw LineError("only 2d samplers are supported, not \"" + f + "\"");
        else if (f == "clamp") set(wrap, WRAP_CLAMP, f);
        else if (f == "repeat" || f == "wrap") set(wrap, WRAP_REPEAT, f);
        else if (f == "nearest") set(filter, FILTER_NEAREST, f);
        else if (f == "linear") set(filter, FILTER_LINEAR, f);
        else if (f == "mipnone" || f == "nomip") set(mip, MIP_NONE, f);
        else if (f == "mipnearest") set(mip, MIP_NEAREST, f);
        else if (f == "miplinear") set(mip, MIP_LINEAR, f);
        else if (f == "rgba") set(format, FORMAT_RGBA, f);
        else if (f == "dxt1") set(format, FORMAT_DXT1, f);
        else if (f == "dxt5") set(format, FORMAT_DXT5, f);
        else throw LineError("unknown sampler flag \"" + f + "\"");
    }
    (void)dimension;
    // Settings that were not named fall back to clamp, no mip levels, nearest and rgba. So "<2d,
    // linear>" changes only the filter.
    s.wrap = wrap.value_or(WRAP_CLAMP);
    s.mip = mip.value_or(MIP_NONE);
    s.filter = filter.value_or(FILTER_NEAREST);
    s.format = format.value_or(FORMAT_RGBA);
    return s;
}

// Both writers put the low byte first, whatever the byte order of the machine: 0x0102 becomes 02
// 01.
void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// A source operand always takes 8 bytes, the same as the sampler form and the padding in
// assembleLine.
void putSource(std::vector<uint8_t>& out, uint16_t index, uint8_t swizzle, uint8_t type) {
    put16(out, index);
    out.push_back(0);  // indirect offset
    out.push_back(swizzle);
    out.push_back(type);
    out.push_back(0);  // index type
    out.push_back(0);  // index select
    out.push_back(0);  // direct
}

// Appends one token of 24 bytes: 4 for the opcode, 4 for the destination and 8 for each of two
// sources. A fault may leave part of a token in out; that does no harm because assemble then
// throws and drops the whole buffer.
void assembleLine(std::string_view line, ProgramType mode, std::vector<uint8_t>& out) {
    std::string_view flags;
    // The flags are cut off before the words are split, otherwise each flag would count as an
    // operand.
    size_t open = line.find('<');
    if (open != std::string_view::npos) {
        size_t close = line.find('>', open);
        if (close == std::string_view::npos) throw LineError("unterminated sampler flags");
        if (!trimSpace(line.substr(close + 1)).empty()) throw LineError("text after the sampler flags");
        flags = line.substr(open + 1, close - open - 1);
        line = line.substr(0, open);
    }
    std::vector<std::string> words = splitWords(line);
    const std::string& op = words.front();
    const OpcodeInfo* info = nullptr;
    for (const OpcodeInfo& o : kOpcodes) {
        if (op == o.name) info = &o;
    }
    if (!info) throw LineError("unknown opcode \"" + op + "\"");
    int given = static_cast<int>(words.size()) - 1;
    if (given != info->operands) {
        throw LineError(op + " takes " + std::to_string(info->operands) + " operands, got " + std::to_string(given));
    }
    bool tex = info->code == OP_TEX;
    // Testing open as well catches an empty "<>" on an instruction other than tex.
    if (!flags.empty() || open != std::string_view::npos) {
        if (!tex) throw LineError("sampler flags are allowed on tex only");
    }
    Register dest = parseRegister(words[1], mode);
    Register a = parseRegister(words[2], mode);
    put32(out, info->code);
    put16(out, dest.index);
    out.push_back(parseMask(dest));
    out.push_back(dest.type);
    putSource(out, a.index, parseSwizzle(a), a.type);
    if (tex) {
        Register sr = parseRegister(words[3], mode);
        if (sr.type != REG_SAMPLER) throw LineError("tex needs a sampler as its third operand, got \"" + sr.text + "\"");
        Sampler s = parseSampler(sr, flags);
        put16(out, s.index);
        out.push_back(0);  // lod bias
        out.push_back(0);
        // Type and format share a byte, the type in the low four bits and the format above it;
        // wrap and mip are packed the same way below.
        out.push_back(static_cast<uint8_t>(REG_SAMPLER | (s.format << 4)));
        out.push_back(0);  // 2d, no special flags
        out.push_back(static_cast<uint8_t>(s.wrap | (s.mip << 4)));
        out.push_back(s.filter);
    } else if (info->operands == 3) {
        Register b = parseRegister(words[3], mode);
        putSource(out, b.index, parseSwizzle(b), b.type);
    } else {
        // An instruction without a second source still fills its 8 bytes, so that every token has
        // the same length.
        for (int i = 0; i < 8; ++i) out.push_back(0);
    }
}

}  // namespace

ByteArray AGALMiniAssembler::assemble(const std::string& mode, const std::string& source, uint32_t version,
                                      bool ignoreLimits) {
    ProgramType type;
    if (mode == "vertex") {
        type = ProgramType::Vertex;
    } else if (mode == "fragment") {
        type = ProgramType::Fragment;
    } else {
        throw ArgumentError("Program type must be \"vertex\" or \"fragment\", not \"" + mode + "\"");
    }
    if (version != VERSION) throw Error("Unsupported program version " + std::to_string(version));

    // The header takes seven bytes, and the last one records the kind of program.
    std::vector<uint8_t> out = {0xA0, 0x01, 0x00, 0x00, 0x00, 0xA1, static_cast<uint8_t>(type)};
    std::vector<int> lineOfToken;
    std::vector<std::string> lines;
    size_t start = 0;
    int lineNo = 0;
    // The end of the text also ends a line, so the last instruction needs no newline. Without one,
    // start moves to size + 1 and the loop stops.
    while (start <= source.size()) {
        size_t end = source.find('\n', start);
        if (end == std::string::npos) end = source.size();
        std::string_view line(source.data() + start, end - start);
        ++lineNo;
        start = end + 1;
        size_t comment = line.find("//");
        if (comment != std::string_view::npos) line = line.substr(0, comment);
        line = trimSpace(line);
        if (line.empty()) continue;
        try {
            assembleLine(line, type, out);
        } catch (const LineError& e) {
            throw Error("Error at line " + std::to_string(lineNo) + " (\"" + std::string(line) + "\"): " + e.what());
        }
        lineOfToken.push_back(lineNo);
        lines.emplace_back(line);
        int limit = ignoreLimits ? MAX_TOKENS_UNCHECKED : MAX_TOKENS;
        if (static_cast<int>(lineOfToken.size()) > limit) {
            throw Error("Error at line " + std::to_string(lineNo) + ": more than " + std::to_string(limit) +
                        " instructions");
        }
    }
    if (lineOfToken.empty()) throw Error("Error: the " + mode + " program has no instructions");

    // The same checks the context makes on upload, reported against the source line.
    try {
        shader::decode(out.data(), out.size(), type);
    } catch (const DecodeError& e) {
        // A fault that belongs to no single token, or to one beyond the list, is reported without
        // a line.
        if (e.token() == DecodeError::npos || e.token() >= lineOfToken.size()) throw Error("Error: " + e.detail());
        throw Error("Error at line " + std::to_string(lineOfToken[e.token()]) + " (\"" + lines[e.token()] +
                    "\"): " + e.detail());
    }
    // Reached only after every check has passed, so a failed call leaves the bytes of the previous
    // assembly in place.
    mAgalcode = ByteArray(std::move(out));
    return mAgalcode;
}

}  // namespace runtime
