#include "core/Config/LanguageConfig.h"

#include "core/Config/ConfigManager.h"
#include "core/Config/ConfigProcessor.h"
#include "core/Config/LanguageCfg.h"
#include "display/utils/formatString.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Trace.h"
#include "services/common/File/FileUtil.h"

namespace Config {

using runtime::Value;

namespace {

std::set<int32_t>& missing() {
    static std::set<int32_t> numbers;
    return numbers;
}

// A text asked for every frame is reported once.
void noteMissing(int32_t number) {
    if (missing().insert(number).second) runtime::trace("[Lang] No text " + std::to_string(number) + " in lang.cfg");
}

}  // namespace

const std::set<int32_t>& LanguageConfig::missingNumbers() { return missing(); }

void LanguageConfig::forgetMissing() { missing().clear(); }

void LanguageConfig::Init() { _langCfgDic = InitCfg(); }

std::shared_ptr<ConfigDictionary> LanguageConfig::InitCfg() {
    auto table = std::make_shared<ConfigDictionary>(ConfigDictionary::classOf<LanguageCfg>());
    std::shared_ptr<runtime::ByteArray> bytes = readLangCfg();
    table->setOriginalDict(ConfigProcessor::decodeTable(*bytes, "lang.cfg"));
    return table;
}

std::shared_ptr<runtime::ByteArray> LanguageConfig::readLangCfg() {
    ConfigManager::InitOSInfo();
    std::string base = ConfigManager::OSType == ConfigManager::OS_ANDROID
                           ? runtime::File::applicationStorageDirectory().nativePath()
                           : runtime::File::cacheDirectory().nativePath() + runtime::File::separator + "qtrvlocalstore";
    runtime::File local(base + runtime::File::separator + LANG_PATH);
    if (local.exists()) return common::File::FileUtil::readToByteArray(&local, 0, 2147483647u);
    runtime::File bundle(std::string("app:/") + LANG_PATH);
    return common::File::FileUtil::readToByteArray(&bundle, 0, 2147483647u);
}

std::string LanguageConfig::Get(int32_t number) {
    if (!_langCfgDic) Init();
    auto record = _langCfgDic->GetItemAs<LanguageCfg>(number);
    if (!record) {
        noteMissing(number);
        return " ";
    }
    return record->name.value_or("");
}

std::string LanguageConfig::textOrNumber(int32_t number) {
    try {
        return Get(number);
    } catch (const std::exception&) {
        return "[" + std::to_string(number) + "]";
    }
}

std::string LanguageConfig::getRegExp(int32_t index) { return "{" + std::to_string(index) + "}"; }

std::string LanguageConfig::substitute(int32_t number, const runtime::Array& args) {
    if (!_langCfgDic) Init();
    auto record = _langCfgDic->GetItemAs<LanguageCfg>(number);
    if (!record) noteMissing(number);
    if (record && !record->name) return "";
    std::string text = record ? *record->name : " ";
    const runtime::Array* list = &args;
    std::shared_ptr<runtime::Array> expanded;
    if (args.size() == 1 && args[0].isArray()) {
        expanded = args[0].getArray();
        list = expanded.get();
    }
    return engine::utils::formatString(text, *list);
}

}  // namespace Config
