// The one libFuzzer executable of every entry: it runs the entry its name
// gives, velmora_fuzz_<entry> (the build links each of those names to it), so
// the entries share one instrumented link instead of one each.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tests/fuzz/FuzzEntries.h"

namespace {

constexpr std::string_view kPrefix = "velmora_fuzz_";
const fuzz::Entry* gEntry = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    std::string_view name = *argc > 0 ? (*argv)[0] : "";
    if (auto slash = name.rfind('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    if (name.starts_with(kPrefix)) gEntry = fuzz::findEntry(name.substr(kPrefix.size()));
    if (!gEntry) {
        std::fprintf(stderr, "%.*s: start this program as velmora_fuzz_<entry>; the entries:", int(name.size()),
                     name.data());
        for (const auto& entry : fuzz::entries()) std::fprintf(stderr, " %s", entry.name);
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    if (gEntry->prepare) gEntry->prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gEntry->run(data, size);
    return 0;
}

// fontconfig keeps the configuration it loads for the first text drawn until the
// process ends; that is no leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
