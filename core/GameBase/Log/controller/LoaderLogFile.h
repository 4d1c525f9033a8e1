#pragma once
// The loader log file "VelmoraLog/GameLoader.log": one UTF-8 line per entry,
// rewritten at every start, below the documents folder on Android-type devices
// and the cache directory elsewhere. The boot entry opens it; the game log
// writes through it. A log that cannot be opened drops its lines with one trace
// line instead of failing its callers; past MAX_BYTES it stops growing.
#include <cstddef>
#include <string>

namespace GameBase::Log::controller {

class LoaderLogFile {
public:
    static constexpr const char* LOADER_LOG_PATH = "VelmoraLog/GameLoader.log";
    static constexpr size_t MAX_BYTES = 32u * 1024u * 1024u;

    // (Re)opens and empties the file; creates its folder.
    static void open();
    static void close();
    static bool isOpen();
    // Appends text + "\n".
    static void write(const std::string& text);
    // The file's native path (empty until opened).
    static const std::string& path();
};

}  // namespace GameBase::Log::controller
