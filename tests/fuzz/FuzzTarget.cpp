// The libFuzzer executable of one entry, named at build time (VELMORA_FUZZ_ENTRY).
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Entry* entry = [] {
        const fuzz::Entry* e = fuzz::findEntry(VELMORA_FUZZ_ENTRY);
        if (!e) {
            std::fprintf(stderr, "no fuzz entry named %s\n", VELMORA_FUZZ_ENTRY);
            std::abort();
        }
        return e;
    }();
    entry->run(data, size);
    return 0;
}
