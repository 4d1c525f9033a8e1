/*
 * Keeps one log stream for the whole process behind static calls. open() closes an earlier stream
 * and starts the file anew, write() appends lines and counts their bytes, and close() lets the
 * stream go. Without a stream, or once the full flag is set, write() returns at once, so callers
 * need not ask isOpen() first.
 */
#include "core/GameBase/Log/controller/LoaderLogFile.h"

#include <memory>

#include "core/Config/ConfigManager.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/filesystem/FileStream.h"
#include "platform/runtime/lang/Trace.h"

namespace GameBase::Log::controller {

namespace {
struct State {
    // Opened through the runtime's checks: never through a link out of its folder.
    std::unique_ptr<runtime::FileStream> file;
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
    // Also resets the byte count and the full flag, so a reopened log has its whole size budget
    // again.
    close();
    State& s = state();
    // Comes before OSType is read, because the choice of base folder depends on it.
    Config::ConfigManager::InitOSInfo();
    try {
        runtime::File base = Config::ConfigManager::OSType == Config::ConfigManager::OS_ANDROID
                                 ? runtime::File::documentsDirectory()
                                 : runtime::File::cacheDirectory();
        s.path = base.nativePath() + runtime::File::separator + LOADER_LOG_PATH;
        runtime::File target(s.path);
        target.parent().createDirectory();
        auto stream = std::make_unique<runtime::FileStream>();
        stream->open(target, runtime::FileMode::WRITE);
        // Handed over only after open() succeeded: an exception on the way leaves the file null,
        // which the check at the end reports.
        s.file = std::move(stream);
    } catch (const std::exception& e) {
        runtime::trace(std::string("loader log: ") + e.what());
    }
    if (!s.file) runtime::trace("loader log: cannot open " + s.path + "; its lines are dropped");
}

// Keeps the path, so path() still names the last file after closing.
void LoaderLogFile::close() {
    State& s = state();
    if (s.file) s.file->close();
    s.file.reset();
    s.written = 0;
    s.full = false;
}

bool LoaderLogFile::isOpen() { return state().file != nullptr; }

const std::string& LoaderLogFile::path() { return state().path; }

void LoaderLogFile::write(const std::string& text) {
    State& s = state();
    if (!s.file || s.full) return;
    try {
        // The 1 is the line feed. With 33554430 bytes written, a one-byte line just reaches the
        // limit of 33554432 and is kept; a two-byte line would pass it, so the notice is written
        // in its place, once and uncounted.
        if (s.written + text.size() + 1 > MAX_BYTES) {
            s.full = true;
            s.file->writeUTFBytes("(log full: later lines are dropped)\n");
            return;
        }
        s.file->writeUTFBytes(text);
        s.file->writeUTFBytes("\n");
        s.written += text.size() + 1;
    } catch (const std::exception& e) {
        // A full or vanished storage must not stop the game for the sake of its log.
        s.full = true;
        runtime::trace(std::string("loader log: ") + e.what() + "; later lines are dropped");
    }
}

}  // namespace GameBase::Log::controller
