#pragma once
// Every reader of outside input as one function taking raw bytes. The libFuzzer
// targets (FuzzTarget.cpp, one executable started under each entry's name) and the replay test of the
// normal build (ReplayTest.cpp: seeds and saved crash inputs) run these same
// functions, so a crash input found by one is a regression case of the other.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/lang/Error.h"

namespace fuzz {

struct Entry {
    const char* name;  // also the folder of its seeds and regression inputs
    // True when the input was read as valid data, false when it was refused
    // with a runtime error (the expected outcome for most mutated inputs). A
    // broken invariant or an error of an unexpected kind stops the process.
    bool (*run)(const uint8_t* data, size_t size);
};

const std::vector<Entry>& entries();
// server_messages and typed_fields (MessageEntry.cpp), over one world.
bool serverMessages(const uint8_t* data, size_t size);
bool typedFields(const uint8_t* data, size_t size);
const Entry* findEntry(std::string_view name);

// Stops the process, naming the entry and the broken invariant.
[[noreturn]] void fail(const char* entry, const std::string& what);
// Drops the trace and uncaught-error lines: the readers' warnings are expected
// for hostile input, and printing them would only slow the run down.
void quiet();

// Runs a reader: true when it read the input, false when it refused it with the
// runtime's error. Anything else thrown is a fault of the reader (running out of
// memory included, which the fuzzer's own limit reports first).
template <class F>
bool readOrRefuse(const char* entry, F&& read) {
    quiet();
    try {
        read();
        return true;
    } catch (const runtime::Error& e) {
        if (std::getenv("VELMORA_FUZZ_VERBOSE")) std::fprintf(stderr, "fuzz %s: refused: %s\n", entry, e.what());
        return false;
    } catch (const std::bad_alloc&) {
        fail(entry, "out of memory");
    } catch (const std::exception& e) {
        fail(entry, std::string("unexpected exception: ") + e.what());
    }
}

// The entries of the start-up files, map files, settings, asset descriptors and
// the local server (ReaderEntries.cpp), part of entries().
const std::vector<Entry>& readerEntries();
// The local server's stored database and two roles playing at once (StoreEntries.cpp), part of entries().
const std::vector<Entry>& storeEntries();
// The display engine on a GPU context that records instead of drawing, made
// once for the process and shared by the entries that need one.
void startHeadlessEngine();

}  // namespace fuzz
