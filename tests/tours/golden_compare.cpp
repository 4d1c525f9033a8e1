// Compares one picture with its reference PNG for the tour picture tests, through
// the picture tests' shared comparison (VELMORA_UPDATE_GOLDEN=1 writes the
// reference instead). Status 0 when they match, 1 when they differ, 2 on bad use.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/GoldenCompare.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: velmora_golden_compare [--tolerance T] [--allow N] [--mask X,Y,W,H]... PICTURE REFERENCE\n");
    return 2;
}

// The whole text must be one number of zero or more: "12px" stops after two of its four characters
// and is refused, while empty or overflowing text makes stoi throw. The value may already be
// written when this returns false, so callers must not use it then.
bool parseInt(const std::string& text, int& value) {
    try {
        size_t used = 0;
        value = std::stoi(text, &used);
        return used == text.size() && value >= 0;
    } catch (...) {
        return false;
    }
}

// The first three fields end at a comma and the fourth takes all that is left. For "10,20,30,40"
// the fields start at 0, 3, 6 and 9. Too few commas end the search with npos, and a fifth number
// leaves "40,5" for the last field, which parseInt refuses.
bool parseMask(const std::string& text, testdisplay::GoldenMask& mask) {
    int* fields[] = {&mask.x, &mask.y, &mask.width, &mask.height};
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        size_t end = i < 3 ? text.find(',', start) : text.size();
        if (end == std::string::npos || !parseInt(text.substr(start, end - start), *fields[i])) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int tolerance = 0, allowed = 0;
    std::vector<testdisplay::GoldenMask> masks;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--tolerance" && hasValue) {
            if (!parseInt(argv[++i], tolerance)) return usage();
        } else if (arg == "--allow" && hasValue) {
            if (!parseInt(argv[++i], allowed)) return usage();
        } else if (arg == "--mask" && hasValue) {
            // The mask is added first and filled in place. A bad one ends the program, so a
            // half-filled mask never reaches the comparison.
            masks.emplace_back();
            if (!parseMask(argv[++i], masks.back())) return usage();
        } else if (arg.rfind("--", 0) == 0) {
            // An option given as the last argument, without its value, fails the hasValue tests
            // above and lands here instead of being taken for a path.
            return usage();
        } else {
            paths.push_back(arg);
        }
    }
    if (paths.size() != 2) return usage();
    std::ifstream in(paths[0], std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    runtime::ImageCodec::Result picture = runtime::ImageCodec::decode(bytes.data(), bytes.size());
    if (!picture) {
        // Reading through stream buffer iterators does not set the stream's state, so a failed
        // stream here still means the file could not be opened. That case reaches the decoder as
        // zero bytes and gets its own message.
        std::printf("%s: %s\n", paths[0].c_str(), in ? picture.error.c_str() : "cannot be read");
        return 1;
    }
    testdisplay::GoldenResult result = testdisplay::compareWithGolden(*picture.bitmap, paths[1], tolerance, masks);
    if (result.written) {
        std::printf("wrote %s\n", paths[1].c_str());
        return 0;
    }
    if (!result.error.empty()) {
        std::printf("%s\n", result.error.c_str());
        return 1;
    }
    const testdisplay::GoldenMask& box = result.missed;
    std::printf("%s: %d pixels differ from %s (%d allowed), within x=%d y=%d %dx%d\n", paths[0].c_str(), result.misses,
                paths[1].c_str(), allowed, box.x, box.y, box.width, box.height);
    // The tolerance went into the comparison itself, while the allowed count is applied only here:
    // with --allow 5, five differing pixels still give status 0 and six give 1.
    return result.misses <= allowed ? 0 : 1;
}
