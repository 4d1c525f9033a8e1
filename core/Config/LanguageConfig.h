#pragma once
// User-visible texts by number, from the text table "lang.cfg" (loaded on first use).
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "core/Config/ConfigDictionary.h"
#include "platform/runtime/lang/Value.h"

namespace runtime {
class ByteArray;
}

namespace Config {

class LanguageConfig {
public:
    static constexpr const char* LANG_PATH = "Assets/Config/BIN/LoadJIT/lang.cfg";
    // Far above any text table the game ships: a bigger file is refused, not read.
    static constexpr uint32_t MAX_FILE_BYTES = 16u << 20;

    static inline std::shared_ptr<ConfigDictionary> _langCfgDic;

    static void Init();
    static std::shared_ptr<ConfigDictionary> InitCfg();
    static std::shared_ptr<runtime::ByteArray> readLangCfg();
    // Lets the next lookup read a table that could not be read (new files arrived).
    static void forgetFailure();
    // The text of the number; " " when the table lacks it (traced the first time
    // and kept in missingNumbers()), "" when its entry has no text. Throws when the
    // table cannot be read: the failure is traced once and kept, and later calls
    // throw it again without reading, until Init() loads the table again.
    static std::string Get(int32_t number);
    // The numbers asked for that the table lacks, since the start or forgetMissing().
    static const std::set<int32_t>& missingNumbers();
    static void forgetMissing();
    // The text with {0}, {1} ... replaced by the arguments in order; a single array
    // argument stands for the list. "$" in an argument follows the ECMAScript
    // replacement rules ("$$" -> "$", "$&" -> the placeholder).
    static std::string substitute(int32_t number, const runtime::Array& args = {});
    // The placeholder of that index, matched literally: "{i}".
    static std::string getRegExp(int32_t index);
    // Get() for log lines and error texts: never throws (the number in brackets
    // when the table cannot be read).
    static std::string textOrNumber(int32_t number);
    // textOrNumber() appended to `into`: no text copied on the way (report
    // lines built every action).
    static void appendText(std::string& into, int32_t number);
};

}  // namespace Config
