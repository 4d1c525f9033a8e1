#pragma once
#include <memory>
#include <string>

#include "core/Config/ConfigDictionary.h"

namespace runtime {
class ByteArray;
}

namespace Config {

class ConfigProcessor {
public:
    // Reads the table at `path` (a folder constant + file name) through the file
    // loader and decodes its one AMF3 dictionary. Throws when the file cannot be
    // read or holds anything but a dictionary.
    static std::shared_ptr<ConfigDictionary> InitConfig(const std::string& path, ConfigDictionary::DataClass dataClass,
                                                        bool convertAll);
    template <class T>
    static std::shared_ptr<ConfigDictionary> InitConfig(const std::string& path, bool convertAll = false) {
        return InitConfig(path, ConfigDictionary::classOf<T>(), convertAll);
    }
    // Decodes the one dictionary of a table file's bytes; throws when it is anything else.
    static std::shared_ptr<runtime::Dictionary> decodeTable(runtime::ByteArray& bytes, const std::string& name);
};

}  // namespace Config
