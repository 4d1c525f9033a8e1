#pragma once
// For benchmarks that write a small bundle of their own: a temporary folder
// that goes with its owner, files in it, layouts packed as the game reads them,
// tables written as objects, and the game reading from the folder.
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "core/Config/ConfigManager.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"

namespace benchsupport {

inline std::filesystem::path freshFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp");
    return tmpl;
}

// A fresh temporary folder, removed with its owner.
struct BundleFolder {
    std::filesystem::path root = freshFolder();
    BundleFolder() = default;
    BundleFolder(const BundleFolder&) = delete;
    BundleFolder& operator=(const BundleFolder&) = delete;
    ~BundleFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

// The game reads its bundle and keeps its user files in `root`, and traces nothing.
inline void readFromBundle(const std::filesystem::path& root) {
    runtime::setTraceHandler([](const std::string&) {});
    runtime::File::setApplicationRoot(root.string());
    runtime::File::setUserRoot((root / "user").string());
    Config::ConfigManager::RUN_TIME_HOME_DIR = Config::ConfigManager::localStoreFolder();
    Config::ConfigManager::EXTERNAL_SD_CARD = Config::ConfigManager::dataFolder();
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A layout's XML as the game's layout files hold it.
inline std::string packedLayout(const char* xml) {
    runtime::ByteArray bytes;
    bytes.writeUTFBytes(xml);
    bytes.compress();
    return bytes.toString();
}

// Rows as a table file holds them.
inline std::string packedTable(const std::shared_ptr<runtime::Dictionary>& rows) {
    runtime::ByteArray bytes;
    runtime::writeObject(bytes, runtime::Value(rows));
    return bytes.toString();
}

}  // namespace benchsupport
