#pragma once
// For benchmarks that write a small bundle of their own: a fresh temporary
// folder, files in it, layouts packed as the game reads them and tables
// written as objects.
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"

namespace benchsupport {

inline std::filesystem::path freshFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp");
    return tmpl;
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
