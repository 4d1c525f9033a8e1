#pragma once
// Compares a picture with a reference image under tests/fixtures/. Set
// VELMORA_UPDATE_GOLDEN=1 to write the references from the current output (look at
// them before committing).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "tests/support/TestEnv.h"

namespace testdisplay {

// Every channel within `tolerance`, except at most `allowedMisses` pixels.
inline void expectMatchesGolden(const runtime::BitmapData& actual, const std::string& fixture, int tolerance,
                                int allowedMisses) {
    const std::string path = testsupport::fixturePath(fixture);
    if (std::getenv("VELMORA_UPDATE_GOLDEN")) {
        std::vector<uint8_t> png = runtime::ImageCodec::encodePng(actual);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        GTEST_SKIP() << "wrote " << path;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing reference image " << path;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    runtime::ImageCodec::Result golden = runtime::ImageCodec::decode(bytes.data(), bytes.size());
    ASSERT_TRUE(golden) << golden.error;
    ASSERT_EQ(golden.bitmap->width(), actual.width());
    ASSERT_EQ(golden.bitmap->height(), actual.height());
    int misses = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            uint32_t a = actual.getPixel32(x, y), e = golden.bitmap->getPixel32(x, y);
            for (int shift : {24, 16, 8, 0}) {
                if (std::abs(int((a >> shift) & 0xFF) - int((e >> shift) & 0xFF)) > tolerance) {
                    ++misses;
                    break;
                }
            }
        }
    EXPECT_LE(misses, allowedMisses) << "pixels differing from " << path;
}

}  // namespace testdisplay
