#pragma once
// A throw-away application folder for benchmarks that read game files: made under
// the system's temporary folder, named as the application and user roots, and
// removed when the benchmark ends.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/filesystem/File.h"

namespace benchsupport {

class AppFolder {
public:
    explicit AppFolder(const std::string& name)
        : mRoot(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(mRoot);
        runtime::File::setApplicationRoot(mRoot.string());
        runtime::File::setUserRoot((mRoot / "user").string());
    }
    ~AppFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(mRoot, ignored);
    }
    AppFolder(const AppFolder&) = delete;
    AppFolder& operator=(const AppFolder&) = delete;

    void write(const std::string& name, const std::string& bytes) const {
        auto path = mRoot / name;
        std::filesystem::create_directories(path.parent_path());
        FILE* f = std::fopen(path.string().c_str(), "wb");
        if (!f) return;
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }

    void remove(const std::string& name) const {
        std::error_code ignored;
        std::filesystem::remove(mRoot / name, ignored);
    }

    // A PNG of one colour.
    static std::string png(int w, int h, uint32_t argb) {
        runtime::BitmapData pixels(w, h, true, argb);
        std::vector<uint8_t> bytes = runtime::ImageCodec::encodePng(pixels);
        return std::string(bytes.begin(), bytes.end());
    }

private:
    std::filesystem::path mRoot;
};

}  // namespace benchsupport
