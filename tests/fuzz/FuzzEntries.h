#pragma once
// Every reader of outside input as one function taking raw bytes. The libFuzzer
// targets (FuzzTarget.cpp, one executable started under each entry's name) and the replay test of the
// normal build (ReplayTest.cpp: seeds and saved crash inputs) run these same
// functions, so a crash input found by one is a regression case of the other.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fuzz {

struct Entry {
    const char* name;  // also the folder of its seeds and regression inputs
    // True when the input was read as valid data, false when it was refused
    // with a runtime error (the expected outcome for most mutated inputs). A
    // broken invariant or an error of an unexpected kind stops the process.
    bool (*run)(const uint8_t* data, size_t size);
};

const std::vector<Entry>& entries();
const Entry* findEntry(std::string_view name);

// The entries of the start-up files, map files, settings, asset descriptors and
// the local server (ReaderEntries.cpp), part of entries().
const std::vector<Entry>& readerEntries();
// The display engine on a GPU context that records instead of drawing, made
// once for the process and shared by the entries that need one.
void startHeadlessEngine();

}  // namespace fuzz
