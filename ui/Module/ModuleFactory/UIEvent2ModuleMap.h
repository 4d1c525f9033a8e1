#pragma once
// Which files make up each feature module, by the notification that asks for
// it, and the module id of each list. The first file of a list is the module
// itself; the others are what it needs (".swf" under MODULEBIN, the rest under
// the UI folder).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Module::ModuleFactory {

class UIEvent2ModuleMap {
public:
    using FileList = std::vector<std::string>;

    static constexpr const char* MODULEBIN = "Assets/ModuleBin/";

    // Notification name to its list (each row has a list of its own).
    static const std::map<std::string, std::shared_ptr<const FileList>>& EVENT_MAP();
    // A list of EVENT_MAP (by identity) to its module id; a list without one is absent.
    static const std::map<const FileList*, int32_t>& MODULEID_MAP();

    // The module id by notification name, else by module file name (the first
    // file of a list); 0 when neither names a module.
    static int32_t getModuleId(const std::string& key);
};

}  // namespace Module::ModuleFactory
