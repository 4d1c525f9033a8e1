#include "tests/support/ScopedTexts.h"

#include "core/Config/ConfigDictionary.h"
#include "core/Config/LanguageCfg.h"
#include "core/Config/LanguageConfig.h"
#include "platform/runtime/lang/Dictionary.h"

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

ScopedTexts::~ScopedTexts() {
    Config::LanguageConfig::_langCfgDic.reset();
    Config::LanguageConfig::forgetMissing();
}

}  // namespace testsupport
