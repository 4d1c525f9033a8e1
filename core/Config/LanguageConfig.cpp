#include "core/Config/LanguageConfig.h"

#include "core/Config/ConfigManager.h"
#include "core/Config/ConfigProcessor.h"
#include "core/Config/LanguageCfg.h"
#include "platform/runtime/ByteArray.h"
#include "platform/runtime/File.h"
#include "services/common/File/FileUtil.h"

namespace Config {

using runtime::Value;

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
    if (!record) return " ";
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

namespace {
// Replaces every `placeholder` in `text` by `replacement` read as an ECMAScript
// replacement pattern.
std::string replaceAll(const std::string& text, const std::string& placeholder, const std::string& replacement) {
    std::string out;
    size_t from = 0;
    for (;;) {
        size_t at = text.find(placeholder, from);
        if (at == std::string::npos) break;
        out.append(text, from, at - from);
        for (size_t i = 0; i < replacement.size(); ++i) {
            char c = replacement[i];
            if (c != '$' || i + 1 >= replacement.size()) {
                out += c;
                continue;
            }
            char n = replacement[i + 1];
            if (n == '$') out += '$';
            else if (n == '&') out += placeholder;
            else if (n == '`') out.append(text, 0, at);
            else if (n == '\'') out.append(text, at + placeholder.size(), std::string::npos);
            else {
                out += c;
                continue;
            }
            ++i;
        }
        from = at + placeholder.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}
}  // namespace

std::string LanguageConfig::substitute(int32_t number, const runtime::Array& args) {
    if (!_langCfgDic) Init();
    auto record = _langCfgDic->GetItemAs<LanguageCfg>(number);
    if (record && !record->name) return "";
    std::string text = record ? *record->name : " ";
    const runtime::Array* list = &args;
    std::shared_ptr<runtime::Array> expanded;
    if (args.size() == 1 && args[0].isArray()) {
        expanded = args[0].getArray();
        list = expanded.get();
    }
    for (size_t i = 0; i < list->size(); ++i)
        text = replaceAll(text, getRegExp(static_cast<int32_t>(i)), (*list)[i].toString());
    return text;
}

}  // namespace Config
