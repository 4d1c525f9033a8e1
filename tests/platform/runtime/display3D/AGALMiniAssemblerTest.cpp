/*
 * Assembles AGAL source text into bytecode and checks the exact bytes, the error messages and the
 * limits. The expected layout is a 7-byte header followed by 24 bytes per instruction, and the
 * helpers cut out one instruction as hex text for comparison. The last test goes the other way: it
 * takes assembled bytes, damages one spot at a time and expects shader::decode to refuse them.
 * Most refusals are matched by a piece of the message, so rewording an error in the assembler or
 * decoder can break these tests.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/runtime/display3D/AGALMiniAssembler.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/display3D/ShaderBytecode.h"

using namespace runtime;

namespace {

// Prints two lowercase digits per byte with single spaces between them, the form used in the
// expected strings. buf has room for a space, two digits and the terminating zero.
std::string hex(const uint8_t* p, size_t n) {
    std::string out;
    char buf[4];
    for (size_t i = 0; i < n; ++i) {
        std::snprintf(buf, sizeof buf, i ? " %02x" : "%02x", p[i]);
        out += buf;
    }
    return out;
}

// index counts instructions from 0, so index 2 starts at byte 7 + 2 * 24 = 55. The code must hold
// that many instructions, as no bound is checked here.
std::string token(const ByteArray& code, size_t index) {
    return hex(code.data().data() + shader::HEADER_SIZE + index * shader::TOKEN_SIZE, shader::TOKEN_SIZE);
}

// Divides the colour by alpha, applies a 4 by 4 matrix from fc0 to fc3 and an offset from fc4,
// then multiplies by alpha again. The max with fc5 comes before the division to put a floor under
// the divisor. Tests pick lines by index: 0 is tex, 2 is div and 3 is m44.
const char* kColorMatrixFragment =
    "tex ft0, v0,  fs0 <2d, clamp, linear, mipnone>  \n"
    "max ft0, ft0, fc5              \n"
    "div ft0.xyz, ft0.xyz, ft0.www  \n"
    "m44 ft0, ft0, fc0              \n"
    "add ft0, ft0, fc4              \n"
    "mul ft0.xyz, ft0.xyz, ft0.www  \n"
    "mov oc, ft0                    \n";

}  // namespace

TEST(AGALMiniAssembler, HeaderNamesVersionAndProgramType) {
    AGALMiniAssembler assembler;
    ByteArray v = assembler.assemble("vertex", "m44 op, va0, vc1 \nmul v0, va1, vc0 \n");
    // The last of the seven bytes tells the program types apart: 00 for vertex here and 01 for
    // fragment below.
    EXPECT_EQ(hex(v.data().data(), 7), "a0 01 00 00 00 a1 00");
    EXPECT_EQ(v.length(), 7u + 2 * 24);
    ByteArray f = assembler.assemble("fragment", "mov oc, v0       \n");
    EXPECT_EQ(hex(f.data().data(), 7), "a0 01 00 00 00 a1 01");
    // agalcode() gives the result of the latest assemble call, here the fragment program.
    EXPECT_EQ(assembler.agalcode().data(), f.data());
}

TEST(AGALMiniAssembler, EncodesTheQuadAndFilterLines) {
    // index selects the instruction to compare, so one source can appear in several rows. bytes
    // must match in full, spacing and lowercase included.
    struct Case {
        const char* mode;
        const char* source;
        size_t index;
        const char* bytes;
    };
    const Case cases[] = {
        {"vertex", "m44 op, va0, vc1 \nmul v0, va1, vc0 \n", 0,
         "18 00 00 00 00 00 0f 03 00 00 00 e4 00 00 00 00 01 00 00 e4 01 00 00 00"},
        {"vertex", "m44 op, va0, vc1 \nmul v0, va1, vc0 \n", 1,
         "03 00 00 00 00 00 0f 04 01 00 00 e4 00 00 00 00 00 00 00 e4 01 00 00 00"},
        {"vertex", "m44 op, va0, vc1 \nmov v1, va2      \n", 1,
         "00 00 00 00 01 00 0f 04 02 00 00 e4 00 00 00 00 00 00 00 00 00 00 00 00"},
        {"fragment", "tex ft1,  v1, fs0 <2d,clamp,linear,mipnearest> \nmul  oc, ft1,  v0       \n", 0,
         "28 00 00 00 01 00 0f 02 01 00 00 e4 04 00 00 00 00 00 00 00 05 00 10 01"},
        {"fragment", "tex  oc,  v1, fs0 <2d,repeat,dxt5,nearest,mipnone> \n", 0,
         "28 00 00 00 00 00 0f 03 01 00 00 e4 04 00 00 00 00 00 00 00 25 00 01 00"},
        {"fragment", "tex  oc,  v1, fs0 <2d,clamp,dxt1,linear,miplinear> \n", 0,
         "28 00 00 00 00 00 0f 03 01 00 00 e4 04 00 00 00 00 00 00 00 15 00 20 01"},
        {"fragment", kColorMatrixFragment, 0,
         "28 00 00 00 00 00 0f 02 00 00 00 e4 04 00 00 00 00 00 00 00 05 00 00 01"},
        // Masks and swizzles: .xyz writes x, y, z; as a source it reads x, y, z, z.
        {"fragment", kColorMatrixFragment, 2,
         "04 00 00 00 00 00 07 02 00 00 00 a4 02 00 00 00 00 00 00 ff 02 00 00 00"},
        {"fragment", kColorMatrixFragment, 3,
         "18 00 00 00 00 00 0f 02 00 00 00 e4 02 00 00 00 00 00 00 e4 01 00 00 00"},
    };
    // One assembler serves the whole table, so state left from one program must not leak into the
    // next.
    AGALMiniAssembler assembler;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        ByteArray code = assembler.assemble(c.mode, c.source);
        EXPECT_EQ(token(code, c.index), c.bytes);
    }
}

TEST(AGALMiniAssembler, AcceptsTheOtherArithmeticAndTheFilterVertexProgram) {
    AGALMiniAssembler assembler;
    EXPECT_NO_THROW(assembler.assemble("vertex", "m44 op, va0, vc0 \nmov v0, va1      \n"));
    EXPECT_NO_THROW(assembler.assemble("fragment", "tex oc, v0, fs0 <2d, clamp, linear, mipnone>"));
    // The first line writes the whole of ft0, which makes the later reads of ft0.x and ft0 legal.
    ByteArray code = assembler.assemble(
        "fragment", "sub ft0, v0, fc0\nmin ft0.x, ft0.x, fc1.y\nmax ft0, ft0, fc2\nmov oc, ft0\n");
    // The first two hex digits are the low byte of the opcode.
    EXPECT_EQ(token(code, 0).substr(0, 2), "02");
    EXPECT_EQ(token(code, 1).substr(0, 2), "06");
}

TEST(AGALMiniAssembler, RefusesBadTextWithTheLine) {
    // message is a piece of the expected text. Rows that include the line number and the quoted
    // source also check that the fault is pinned to the right line.
    struct Case {
        const char* mode;
        std::string source;
        const char* message;
    };
    // Register numbers start at 0, so ft8 is the first one past a limit of 8. m44 reads four
    // registers in a row, so vc125 would reach vc128 although vc125 itself exists. Writes are
    // tracked per component: after writing ft0.x, reading ft0.y is still refused. The escaped
    // question marks keep the compiler from reading a trigraph.
    const Case cases[] = {
        {"fragment", "mov oc, v0\nfoo ft0, v0", "line 2 (\"foo ft0, v0\"): unknown opcode \"foo\""},
        {"fragment", "rcp ft0, v0\nmov oc, ft0", "unknown opcode \"rcp\""},
        {"fragment", "mov oc, v0 \nmov ft8, v0", "register \"ft8\" is beyond the limit of 8 ft registers"},
        {"fragment", "mov oc, fc28", "register \"fc28\" is beyond the limit of 28 fc registers"},
        {"vertex", "mov op, vc128", "register \"vc128\" is beyond the limit of 128 vc registers"},
        {"vertex", "mov op, va8", "register \"va8\" is beyond the limit of 8 va registers"},
        {"vertex", "m44 op, va0, vc125", "beyond the register limit of 128"},
        {"vertex", "m44 op, va0, va1", "m44 needs constant registers"},
        {"fragment", "mov oc, va0", "register \"va0\" is not available in fragment programs"},
        {"vertex", "tex op, va0, fs0 <2d>", "register \"fs0\" is not available in vertex programs"},
        {"fragment", "mov oc, q0", "unknown register \"q0\""},
        {"fragment", "mov oc, v0.q", "bad swizzle"},
        {"fragment", "mov oc.yx, v0", "bad write mask"},
        {"fragment", "mov oc, vc[va0.x+1]", "relative addressing"},
        {"fragment", "mov oc", "mov takes 2 operands, got 1"},
        {"fragment", "mov oc, v0 <2d>", "sampler flags are allowed on tex only"},
        {"fragment", "tex oc, v0, fs0 <\?\?\?>", "unknown sampler flag \"???\""},
        {"fragment", "tex oc, v0, fs0 <cube,linear>", "only 2d samplers"},
        {"fragment", "tex oc, v0, fs0 <2d,clamp,repeat>", "conflicting sampler flag \"repeat\""},
        {"fragment", "tex oc, v0, fc0 <2d>", "needs a sampler as its third operand"},
        {"fragment", "tex oc, v0, fs8 <2d>", "beyond the limit of 8 fs registers"},
        {"fragment", "mov oc, ft0", "line 1 (\"mov oc, ft0\"): ft0 is read before it is written"},
        {"fragment", "mov ft0.x, v0\nmov oc, ft0.y", "line 2 (\"mov oc, ft0.y\"): ft0 is read before it is written"},
        {"fragment", "mov ft0, v0", "never writes oc"},
        {"fragment", "mov v0, fc0\nmov oc, v0", "v0 cannot be written in a fragment program"},
        {"fragment", "mov oc, oc", "oc cannot be read"},
        {"fragment", "tex ft0, v0, fs0 <2d,linear>\ntex ft1, v0, fs0 <2d,nearest>\nmov oc, ft1",
         "fs0 is used with different sampler flags"},
        {"fragment", "", "has no instructions"},
    };
    AGALMiniAssembler assembler;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // A try block is used in place of EXPECT_THROW because the message has to be examined.
        // ADD_FAILURE does not throw, so the remaining rows still run.
        try {
            assembler.assemble(c.mode, c.source);
            ADD_FAILURE() << "accepted";
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(AGALMiniAssembler, EnforcesTheInstructionLimitUnlessAskedNotTo) {
    std::string source;
    // 201 is one more than the limit of 200. Writing oc repeatedly is legal, so the count is the
    // only thing wrong with the program.
    for (int i = 0; i < 201; ++i) source += "mov oc, v0\n";
    AGALMiniAssembler assembler;
    try {
        assembler.assemble("fragment", source);
        ADD_FAILURE() << "accepted 201 instructions";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("more than 200 instructions"), std::string::npos) << e.what();
    }
    // The fourth argument lifts the limit, and the length of 7 + 201 * 24 = 4831 bytes shows that
    // no instruction was dropped.
    EXPECT_EQ(assembler.assemble("fragment", source, 1, true).length(), 7u + 201 * 24);
    // An unknown program type and, below, version 2 are refused even though the source itself is
    // valid.
    EXPECT_THROW(assembler.assemble("geometry", "mov oc, v0"), ArgumentError);
    EXPECT_THROW(assembler.assemble("fragment", "mov oc, v0", 2), Error);
}

TEST(ShaderBytecode, DecodingRefusesDamagedBytes) {
    AGALMiniAssembler assembler;
    const std::vector<uint8_t> good =
        assembler.assemble("fragment", "tex ft0, v0, fs0 <2d,linear>\nmov oc, ft0\n").data();
    // The undamaged bytes must decode first; otherwise the rows below could fail for a reason
    // other than their own change.
    ASSERT_NO_THROW(shader::decode(good.data(), good.size(), shader::ProgramType::Fragment));
    // value replaces the byte at offset and is ignored when truncating.
    struct Case {
        const char* what;
        size_t offset;  // byte to change, or npos to truncate by one
        uint8_t value;
        const char* message;
    };
    constexpr size_t T0 = shader::HEADER_SIZE;
    // Start of the second instruction, 7 + 24 = 31. The sampler rows use T0 because the tex comes
    // first, while the opcode, destination and source rows damage the mov. Its write mask, for
    // example, is byte 31 + 6 = 37.
    constexpr size_t T1 = T0 + shader::TOKEN_SIZE;
    const Case cases[] = {
        {"magic", 0, 0xA1, "bad header"},
        {"version", 1, 2, "unsupported version 2"},
        {"program type", 6, 0, "expected a fragment program"},
        {"truncated", std::string::npos, 0, "truncated token"},
        {"opcode", T1, 0x05, "unknown opcode 5"},
        {"destination type", T1 + 7, 9, "unknown register type 9"},
        {"source register", T1 + 8, 8, "ft8 is beyond the register limit of 8"},
        {"indirect source", T1 + 15, 0x80, "relative addressing"},
        {"sampler dimension", T0 + 21, 1, "only 2d samplers"},
        {"sampler filter", T0 + 23, 7, "bad sampler flags"},
        {"write mask", T1 + 6, 0, "bad write mask"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from a fresh copy per row, so damage does not add up.
        std::vector<uint8_t> bytes = good;
        if (c.offset == std::string::npos) {
            // Two instructions make 55 bytes; dropping one leaves the last instruction a byte
            // short.
            bytes.pop_back();
        } else {
            bytes[c.offset] = c.value;
        }
        try {
            shader::decode(bytes.data(), bytes.size(), shader::ProgramType::Fragment);
            ADD_FAILURE() << "accepted";
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // Three bytes do not even fill the header, and a null pointer with length 0 has to be refused
    // as well.
    EXPECT_THROW(shader::decode(good.data(), 3, shader::ProgramType::Fragment), Error);
    EXPECT_THROW(shader::decode(nullptr, 0, shader::ProgramType::Fragment), Error);
}
