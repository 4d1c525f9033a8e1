/*
 * Passes whole files between the settings store and the shared FileLoader, whose one call reads
 * when given only a path and writes when bytes come with it.
 */
#include "features/settings/Module/setting/model/SettingFiles.h"

#include <memory>

#include "core/GameBase/LoadMgr/FileLoader.h"
#include "platform/runtime/utils/ByteArray.h"

namespace Module::setting::model {

using GameBase::LoadMgr::FileLoader;

std::vector<uint8_t> SettingFiles::read(const std::string& path) {
    auto bytes = FileLoader::getInstance()->ReadOrSaveSDFile(path);
    // A null result becomes an empty vector.
    return bytes ? bytes->data() : std::vector<uint8_t>{};
}

void SettingFiles::save(const std::string& path, const std::vector<uint8_t>& bytes) {
    FileLoader::getInstance()->ReadOrSaveSDFile(path, std::make_shared<runtime::ByteArray>(bytes));
}

}  // namespace Module::setting::model
