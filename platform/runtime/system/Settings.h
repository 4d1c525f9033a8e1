#pragma once
// The build's settings: named texts that a channel edition or a test run
// chooses without touching code (the operator SDK's set-up values, the local
// SDK's member). They come from a file of "name = value" lines ('#' starts a
// comment): $VELMORA_SETTINGS, else velmora.ini beside the executable, read on
// first use. Values may be secrets: nothing here ever writes one to a log.
#include <map>
#include <string>

namespace runtime {

class Settings {
public:
    static constexpr const char* FILE_NAME = "velmora.ini";
    static constexpr const char* PATH_VARIABLE = "VELMORA_SETTINGS";
    // A settings file is a few lines; anything larger is refused.
    static constexpr size_t MAX_FILE_BYTES = 64u * 1024u;

    // The value of `name`, or `fallback` when it is not set.
    static std::string get(const std::string& name, const std::string& fallback = "");
    static bool has(const std::string& name);
    static void set(const std::string& name, const std::string& value);

    // Adds the settings of one file over the current ones; false (with a trace
    // line naming the file, never a value) when it cannot be read.
    static bool loadFile(const std::string& path);
    // Reads the settings of text in the file format; malformed lines are skipped
    // with a trace line giving their number.
    static void parse(const std::string& text, std::map<std::string, std::string>& into);

    // Forgets everything; the next get reads the file again (tests).
    static void reset();
    // Forgets everything and reads no file until reset() (tests that set their own).
    static void clear();
};

}  // namespace runtime
