/*
 * Builds a ConfigDictionary from a table file: the file loader supplies the bytes, decodeTable()
 * makes the dictionary, and entries stay raw for GetItem() unless convertAll is set.
 */
#include "core/Config/ConfigProcessor.h"

#include "core/GameBase/LoadMgr/FileLoader.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/lang/Error.h"

namespace Config {

std::shared_ptr<runtime::Dictionary> ConfigProcessor::decodeTable(runtime::ByteArray& bytes, const std::string& name) {
    // Decoding must start at the first byte, wherever an earlier reader left the position.
    bytes.setPosition(0);
    runtime::Value decoded;
    try {
        decoded = runtime::readObject(bytes);
    } catch (const runtime::Error& e) {
        // Adds the table's name and keeps the error number, so callers can still tell errors apart
        // by it.
        throw runtime::Error("table " + name + " is damaged: " + e.what(), e.errorID());
    }
    auto dict = decoded.as<runtime::Dictionary>();
    if (!dict) throw runtime::TypeError("table " + name + " holds no dictionary", 1034);
    return dict;
}

std::shared_ptr<ConfigDictionary> ConfigProcessor::InitConfig(const std::string& path,
                                                              ConfigDictionary::DataClass dataClass, bool convertAll) {
    auto table = std::make_shared<ConfigDictionary>(std::move(dataClass));
    std::shared_ptr<runtime::ByteArray> bytes = GameBase::LoadMgr::FileLoader::getInstance()->readFile(path);
    table->setOriginalDict(decodeTable(*bytes, path));
    if (convertAll) table->Conver2ClassVo();
    return table;
}

}  // namespace Config
