#pragma once
// Where the settings store reads and writes its files: the data folder through
// the file loader. Tests put a counting or failing one in its place.
#include <cstdint>
#include <string>
#include <vector>

namespace Module::setting::model {

class SettingFiles {
public:
    virtual ~SettingFiles() = default;
    // The file's bytes, empty when there is none.
    virtual std::vector<uint8_t> read(const std::string& path);
    // Replaces the whole file, creating its folder.
    virtual void save(const std::string& path, const std::vector<uint8_t>& bytes);
};

}  // namespace Module::setting::model
