/*
 * Replaces LanguageConfig's static text table with one built from id and text pairs, and drops it
 * when the guard ends. ofBundle reads a bundle's table file into the same kind of pairs, which can
 * be handed to the constructor. The table is shared by all guards: a second one replaces the first
 * one's texts, and whichever ends first clears the table for both.
 */
#include "tests/support/ScopedTexts.h"

#include <fstream>
#include <sstream>

#include "core/Config/ConfigDictionary.h"
#include "core/Config/ConfigProcessor.h"
#include "core/Config/LanguageCfg.h"
#include "core/Config/LanguageConfig.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/utils/ByteArray.h"

namespace testsupport {

ScopedTexts::ScopedTexts(std::initializer_list<std::pair<int32_t, std::string>> texts)
    : ScopedTexts(std::vector<std::pair<int32_t, std::string>>(texts)) {}

ScopedTexts::ScopedTexts(const std::vector<std::pair<int32_t, std::string>>& texts) {
    using Config::ConfigDictionary;
    auto table = std::make_shared<ConfigDictionary>(ConfigDictionary::classOf<Config::LanguageCfg>());
    for (const auto& [id, text] : texts)
        table->OriginalDict()->set(runtime::Value(id), runtime::Value::object({{"id", id}, {"name", text}}));
    Config::LanguageConfig::_langCfgDic = table;
    Config::LanguageConfig::forgetMissing();
}

std::vector<std::pair<int32_t, std::string>> ScopedTexts::ofBundle(const std::string& bundleDir) {
    std::ifstream in(bundleDir + "/" + Config::LanguageConfig::LANG_PATH, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const std::string bytes = s.str();
    runtime::ByteArray data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    std::vector<std::pair<int32_t, std::string>> texts;
    // Covers a missing file as well as an empty one, since both leave no bytes to decode.
    if (bytes.empty()) return texts;
    auto table = Config::ConfigProcessor::decodeTable(data, "lang.cfg");
    if (!table) return texts;
    for (const runtime::Value& key : table->keys()) texts.emplace_back(key.toInt(), table->get(key).get("name").toString());
    return texts;
}

ScopedTexts::~ScopedTexts() {
    // Leaves no table at all; one that was set before the guard does not come back.
    Config::LanguageConfig::_langCfgDic.reset();
    Config::LanguageConfig::forgetMissing();
}

}  // namespace testsupport
