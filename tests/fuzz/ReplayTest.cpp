// The fuzz entries on their saved inputs, in every build (no clang needed): each
// seed of tests/fuzz/corpus/<entry>/ must still be read as valid (or refused,
// when its name begins with "refused_"), and each saved
// crash input of tests/fuzz/regressions/<entry>/ must be handled. An entry stops
// the process on a fault, so a failing input shows as a crashed test whose
// output names it.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzEntries.h"
#include "tests/support/TestEnv.h"

#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_REPLAY_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_REPLAY_ASAN 1
#endif
#endif

namespace fuzz {
void PrintTo(const Entry& entry, std::ostream* os) { *os << entry.name; }
}  // namespace fuzz

namespace {

namespace fs = std::filesystem;

// Without the fuzzer's memory limit an input that wants gigabytes would take the
// machine's memory; here it fails its allocation instead (AddressSanitizer
// reserves its shadow as address space, so a sanitized build goes without).
[[maybe_unused]] const bool kMemoryCapped = [] {
#ifndef VELMORA_REPLAY_ASAN
    rlimit limit{3ull << 30, 3ull << 30};
    return setrlimit(RLIMIT_AS, &limit) == 0;
#else
    return false;
#endif
}();

std::vector<fs::path> inputsIn(const std::string& kind, const std::string& entry) {
    std::vector<fs::path> files;
    fs::path dir = fs::path(testsupport::sourceDir()) / "tests" / "fuzz" / kind / entry;
    if (fs::is_directory(dir))
        for (const auto& f : fs::directory_iterator(dir))
            if (f.is_regular_file()) files.push_back(f.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool runOn(const fuzz::Entry& entry, const fs::path& file) {
    std::string bytes = contentOf(file);
    return entry.run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

class FuzzReplay : public ::testing::TestWithParam<fuzz::Entry> {};

TEST_P(FuzzReplay, EverySeedIsReadOrRefusedAsItsNameSays) {
    auto seeds = inputsIn("corpus", GetParam().name);
    ASSERT_FALSE(seeds.empty()) << "no seeds for " << GetParam().name;
    for (const fs::path& seed : seeds) {
        bool refused = seed.filename().string().rfind("refused_", 0) == 0;
        EXPECT_EQ(runOn(GetParam(), seed), !refused) << seed;
    }
}

TEST_P(FuzzReplay, SavedCrashInputsAreHandled) {
    for (const fs::path& input : inputsIn("regressions", GetParam().name)) {
        SCOPED_TRACE(input.string());
        runOn(GetParam(), input);
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, FuzzReplay, ::testing::ValuesIn(fuzz::entries()),
                         [](const ::testing::TestParamInfo<fuzz::Entry>& info) { return std::string(info.param.name); });

}  // namespace
