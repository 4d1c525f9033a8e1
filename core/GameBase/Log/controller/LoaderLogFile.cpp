#include "core/GameBase/Log/controller/LoaderLogFile.h"

#include <cstdio>
#include <filesystem>

#include "core/Config/ConfigManager.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Trace.h"

namespace GameBase::Log::controller {

namespace {
struct State {
    std::FILE* file = nullptr;
    std::string path;
    size_t written = 0;
    bool full = false;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void LoaderLogFile::open() {
    close();
    State& s = state();
    Config::ConfigManager::InitOSInfo();
    try {
        runtime::File base = Config::ConfigManager::OSType == Config::ConfigManager::OS_ANDROID
                                 ? runtime::File::documentsDirectory()
                                 : runtime::File::cacheDirectory();
        s.path = base.nativePath() + runtime::File::separator + LOADER_LOG_PATH;
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(s.path).parent_path(), ec);
        s.file = std::fopen(s.path.c_str(), "wb");
    } catch (const std::exception& e) {
        runtime::trace(std::string("loader log: ") + e.what());
    }
    if (!s.file) runtime::trace("loader log: cannot open " + s.path + "; its lines are dropped");
}

void LoaderLogFile::close() {
    State& s = state();
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.written = 0;
    s.full = false;
}

bool LoaderLogFile::isOpen() { return state().file != nullptr; }

const std::string& LoaderLogFile::path() { return state().path; }

void LoaderLogFile::write(const std::string& text) {
    State& s = state();
    if (!s.file || s.full) return;
    if (s.written + text.size() + 1 > MAX_BYTES) {
        s.full = true;
        std::fputs("(log full: later lines are dropped)\n", s.file);
        std::fflush(s.file);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), s.file);
    std::fputc('\n', s.file);
    std::fflush(s.file);
    s.written += text.size() + 1;
}

}  // namespace GameBase::Log::controller
