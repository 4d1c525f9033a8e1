#include "tools/samplebundle/BundleCache.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <system_error>
#include <unistd.h>

namespace samplebundle {

namespace {

struct Hash {
    uint64_t value = 1469598103934665603ull;
    void add(const std::string& text) {
        for (unsigned char c : text) value = (value ^ c) * 1099511628211ull;
        value = (value ^ 0xFF) * 1099511628211ull;  // ends the field
    }
};

void addFile(Hash& hash, const fs::path& file) {
    std::error_code error;
    auto size = fs::file_size(file, error);
    auto changed = fs::last_write_time(file, error);
    hash.add(file.generic_string());
    hash.add(std::to_string(error ? 0 : size));
    hash.add(std::to_string(error ? 0 : changed.time_since_epoch().count()));
}

}  // namespace

std::string inputStamp(const std::vector<fs::path>& inputs) {
    Hash hash;
    for (const fs::path& input : inputs) {
        std::error_code error;
        if (fs::is_regular_file(input, error)) {
            addFile(hash, input);
            continue;
        }
        if (!fs::is_directory(input, error)) {
            hash.add("missing " + input.generic_string());
            continue;
        }
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(input, error))
            if (entry.is_regular_file()) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        hash.add(input.generic_string() + " " + std::to_string(files.size()));
        for (const fs::path& file : files) addFile(hash, file);
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash.value));
    return text;
}

bool restoreFromCache(const fs::path& cache, const std::string& stamp, const fs::path& bundle) {
    const fs::path kept = cache / stamp;
    std::error_code error;
    if (!fs::is_directory(kept, error)) return false;
    fs::create_directories(bundle, error);
    fs::copy(kept, bundle, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    return !error;
}

void storeInCache(const fs::path& cache, const std::string& stamp, const Files& files) {
    std::error_code error;
    fs::create_directories(cache, error);
    const fs::path partial = cache / ("partial-" + std::to_string(::getpid()));
    fs::remove_all(partial, error);
    for (const auto& [path, bytes] : files) writeFile(partial / path, bytes);
    // Another run may have kept the same stamp meanwhile: then this copy goes.
    fs::rename(partial, cache / stamp, error);
    if (error) fs::remove_all(partial, error);
    for (const auto& entry : fs::directory_iterator(cache, error)) {
        const std::string name = entry.path().filename().string();
        if (name != stamp && name.rfind("partial-", 0) != 0) fs::remove_all(entry.path(), error);
    }
}

}  // namespace samplebundle
