#pragma once
// The shader assembler: GPU program text (one instruction a line, "op dest, src1,
// src2 <sampler flags>") to program bytes of version 1 (layout in ShaderBytecode.h).
//
// Instructions: mov, add, sub, mul, div, min, max, m44, tex. Registers: va, vc, vt,
// op, v in vertex programs; fc, ft, fs, oc, v in fragment programs; write masks
// (.xyz) on destinations, swizzles (.www, a short swizzle repeats its last letter)
// on sources. Sampler flags: 2d; clamp, repeat (wrap); nearest, linear; mipnone
// (nomip), mipnearest, miplinear; rgba, dxt1, dxt5. Anything else is refused with
// an Error naming the line.
#include <cstdint>
#include <string>

#include "platform/runtime/utils/ByteArray.h"

namespace runtime {

class AGALMiniAssembler {
public:
    explicit AGALMiniAssembler(bool debugging = false) : mDebugging(debugging) {}

    // mode: "vertex" or "fragment". Register limits always hold; the instruction
    // limit of 200 is lifted by ignoreLimits. Throws Error on any fault.
    ByteArray assemble(const std::string& mode, const std::string& source, uint32_t version = 1,
                       bool ignoreLimits = false);

    // The bytes of the last successful assembly.
    const ByteArray& agalcode() const { return mAgalcode; }
    bool debugging() const { return mDebugging; }

private:
    bool mDebugging;
    ByteArray mAgalcode;
};

}  // namespace runtime
