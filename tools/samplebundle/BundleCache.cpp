/*
 * Hashes the inputs into a stamp of 16 hex digits and uses it as the name of a folder in the
 * cache. Restoring looks for that folder and storing creates it, so both must be given the same
 * stamp. Storing fills a folder of its own first and renames it when it is whole, which lets
 * restoring take the folder's existence as proof that its files are complete.
 */
#include "tools/samplebundle/BundleCache.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>
#include <elf.h>
#include <link.h>
#include <unistd.h>

namespace samplebundle {

namespace {

struct Hash {
    uint64_t value = 1469598103934665603ull;
    void add(const std::string& text) {
        for (unsigned char c : text) value = (value ^ c) * 1099511628211ull;
        // Without it, adding "ab" then "c" would give the same value as "a" then "bc".
        value = (value ^ 0xFF) * 1099511628211ull;  // ends the field
    }
    // A word at a time: the inputs are tens of megabytes, read on every run.
    void addBytes(const char* bytes, size_t size) {
        // Words are read in the machine's byte order, so the same files may give another stamp on
        // another kind of machine.
        size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            uint64_t word;
            std::memcpy(&word, bytes + i, 8);
            value = (value ^ word) * 0x9E3779B97F4A7C15ull;
            // Multiplying carries changes only towards the high bits; the shift brings them back
            // down to the low ones.
            value ^= value >> 29;
        }
        for (; i < size; ++i) value = (value ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ull;
    }
};

// By content, not by time of change: a copy that keeps the old time (cp -p, an
// archive, a checkout) changes the stamp as well.
void addFile(Hash& hash, const fs::path& file, std::vector<char>& buffer) {
    // The path is hashed with the content, so a renamed or moved file changes the stamp.
    hash.add(file.generic_string());
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        hash.add("unreadable");
        return;
    }
    uint64_t size = 0;
    // The last read comes up short and fails the stream, yet its bytes are still counted by gcount
    // and hashed before the loop ends.
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const auto got = static_cast<size_t>(in.gcount());
        hash.addBytes(buffer.data(), got);
        size += got;
    }
    // addBytes puts no end mark after the content; the size does that here.
    hash.add(std::to_string(size));
}

}  // namespace

std::string inputStamp(const std::vector<fs::path>& inputs, const std::string& identity) {
    Hash hash;
    hash.add(identity);
    std::vector<char> buffer(1 << 16);
    std::vector<fs::path> seen;
    for (const fs::path& input : inputs) {
        // The features folder is an input of its own and one of the client's folders.
        const fs::path normal = input.lexically_normal();
        // Compares the paths as text, without following links: "a/../b" and "b" are one input.
        // Files reached through two nested folders are still hashed twice.
        if (std::find(seen.begin(), seen.end(), normal) != seen.end()) continue;
        seen.push_back(normal);
        std::error_code error;
        if (fs::is_regular_file(input, error)) {
            addFile(hash, input, buffer);
            continue;
        }
        if (!fs::is_directory(input, error)) {
            // Leaves a mark, so the stamp changes once the input appears.
            hash.add("missing " + input.generic_string());
            continue;
        }
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(input, error))
            if (entry.is_regular_file()) files.push_back(entry.path());
        // A directory is listed in no fixed order, and the hash depends on order.
        std::sort(files.begin(), files.end());
        hash.add(input.generic_string() + " " + std::to_string(files.size()));
        for (const fs::path& file : files) addFile(hash, file, buffer);
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash.value));
    return text;
}

std::string programBuildId() {
    std::string id;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            // The program itself comes first, with an empty name.
            for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                if (segment.p_type != PT_NOTE) continue;
                // Segment addresses are relative to where the program was loaded, which dlpi_addr
                // gives.
                const auto* at = reinterpret_cast<const unsigned char*>(info->dlpi_addr + segment.p_vaddr);
                const unsigned char* end = at + segment.p_memsz;
                while (at + sizeof(ElfW(Nhdr)) <= end) {
                    ElfW(Nhdr) note;
                    std::memcpy(&note, at, sizeof note);
                    const unsigned char* name = at + sizeof note;
                    // Name and descriptor are each padded to a multiple of four bytes: a length of
                    // 5 takes 8, a length of 4 stays 4.
                    const unsigned char* desc = name + ((note.n_namesz + 3) & ~3u);
                    const unsigned char* next = desc + ((note.n_descsz + 3) & ~3u);
                    if (next > end) break;
                    if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
                        auto& text = *static_cast<std::string*>(out);
                        for (ElfW(Word) b = 0; b < note.n_descsz; ++b) {
                            char hex[3];
                            std::snprintf(hex, sizeof hex, "%02x", desc[b]);
                            text += hex;
                        }
                        return 1;
                    }
                    at = next;
                }
            }
            // A nonzero result ends the walk, so the id of a shared library is never taken for the
            // program's.
            return 1;
        },
        &id);
    return id;
}

// Linked files share their storage with the cache: writing into one in place would change the kept
// copy too.
bool restoreFromCache(const fs::path& cache, const std::string& stamp, const fs::path& bundle) {
    const fs::path kept = cache / stamp;
    std::error_code error;
    if (!fs::is_directory(kept, error)) return false;
    fs::create_directories(bundle, error);
    // Linked, not copied (hundreds of files on every run); copied where the two
    // folders cannot share files.
    fs::copy(kept, bundle, fs::copy_options::recursive | fs::copy_options::create_hard_links, error);
    if (!error) return true;
    error.clear();
    fs::copy(kept, bundle, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    return !error;
}

void storeInCache(const fs::path& cache, const std::string& stamp, const Files& files) {
    std::error_code error;
    fs::create_directories(cache, error);
    // The process id keeps runs side by side out of each other's unfinished folders.
    const fs::path partial = cache / ("partial-" + std::to_string(::getpid()));
    fs::remove_all(partial, error);
    for (const auto& [path, bytes] : files) writeFile(partial / path, bytes);
    // Another run may have kept the same stamp meanwhile: then this copy goes.
    fs::rename(partial, cache / stamp, error);
    if (error) fs::remove_all(partial, error);
    // Drops the other stamps but spares the "partial-" folders, which another run may still be
    // filling.
    for (const auto& entry : fs::directory_iterator(cache, error)) {
        const std::string name = entry.path().filename().string();
        if (name != stamp && name.rfind("partial-", 0) != 0) fs::remove_all(entry.path(), error);
    }
}

}  // namespace samplebundle
