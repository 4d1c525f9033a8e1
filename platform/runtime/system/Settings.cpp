/*
 * Keeps one process-wide table of named texts, filled from a file the first time it is needed.
 * Reads and writes all go through the same lazy load, so the file's values are in place before the
 * first change and cannot overwrite it later.
 */
#include "platform/runtime/system/Settings.h"

#include <cstdlib>

#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/filesystem/FileStream.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"

namespace runtime {
namespace {

struct Store {
    std::map<std::string, std::string> values;
    bool loaded = false;
};

Store& store() {
    static Store s;
    return s;
}

std::string trimmed(const std::string& text, size_t from, size_t to) {
    while (from < to && (text[from] == ' ' || text[from] == '\t')) ++from;
    while (to > from && (text[to - 1] == ' ' || text[to - 1] == '\t' || text[to - 1] == '\r')) --to;
    return text.substr(from, to - from);
}

// Reading comes before parsing, so a file that cannot be read leaves the table as it was.
bool readInto(const std::string& path, std::map<std::string, std::string>& into) {
    try {
        ByteArray bytes = FileStream::readAll(File(path), Settings::MAX_FILE_BYTES);
        Settings::parse(bytes.toString(), into);
        return true;
    } catch (const Error& e) {
        trace("[Settings] cannot read " + path + ": " + e.what());
        return false;
    }
}

Store& loaded() {
    Store& s = store();
    if (s.loaded) return s;
    // Set before reading, so a failed read is not tried again on every lookup.
    s.loaded = true;
    const char* chosen = std::getenv(Settings::PATH_VARIABLE);
    // A file chosen by the variable replaces the default one, even when it cannot be read.
    if (chosen && *chosen) {
        readInto(chosen, s.values);
        return s;
    }
    std::string beside = File::executableDirectory().nativePath() + "/" + Settings::FILE_NAME;
    if (File(beside).exists()) readInto(beside, s.values);
    return s;
}

}  // namespace

std::string Settings::get(const std::string& name, const std::string& fallback) {
    const auto& values = loaded().values;
    auto it = values.find(name);
    return it == values.end() ? fallback : it->second;
}

bool Settings::has(const std::string& name) { return loaded().values.count(name) != 0; }

void Settings::set(const std::string& name, const std::string& value) { loaded().values[name] = value; }

bool Settings::loadFile(const std::string& path) { return readInto(path, loaded().values); }

void Settings::parse(const std::string& text, std::map<std::string, std::string>& into) {
    size_t lineNumber = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        ++lineNumber;
        std::string line = trimmed(text, start, end);
        start = end + 1;
        if (line.empty() || line[0] == '#') continue;
        // Splits at the first '=', so "a = b = c" sets a to "b = c". A '#' later in the line
        // belongs to the value.
        size_t equals = line.find('=');
        std::string name = equals == std::string::npos ? "" : trimmed(line, 0, equals);
        if (name.empty()) {
            trace("[Settings] line " + std::to_string(lineNumber) + " is not \"name = value\"; skipped");
            continue;
        }
        // A name given twice keeps its last value.
        into[name] = trimmed(line, equals + 1, line.size());
    }
}

void Settings::reset() { store() = Store{}; }

void Settings::clear() {
    store() = Store{};
    // Marking the empty table as loaded keeps later lookups away from the file.
    store().loaded = true;
}

}  // namespace runtime
