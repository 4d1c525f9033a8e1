/*
 * Serves texts by number from one table shared through _langCfgDic. Lookups go through table(),
 * which loads on first use and repeats a remembered failure. Get() and substitute() let that error
 * out, while textOrNumber() and appendText() turn it into a bracketed number. Numbers the table
 * lacks gather in a set that is separate from the failure state.
 */
#include "core/Config/LanguageConfig.h"

#include <charconv>
#include <exception>

#include "core/Config/ConfigManager.h"
#include "core/Config/ConfigProcessor.h"
#include "core/Config/LanguageCfg.h"
#include "display/utils/formatString.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"
#include "services/common/File/FileUtil.h"

namespace Config {

using runtime::Value;

namespace {

// Built on first use, so a lookup during static initialisation finds it ready.
std::set<int32_t>& missing() {
    static std::set<int32_t> numbers;
    return numbers;
}

// A text asked for every frame is reported once.
void noteMissing(int32_t number) {
    if (missing().insert(number).second) runtime::trace("[Lang] No text " + std::to_string(number) + " in lang.cfg");
}

// A table that could not be read stands in as an empty one with the error of its
// read, so later lookups repeat the error without reading the file again.
struct Unreadable {
    std::shared_ptr<ConfigDictionary> table;
    std::exception_ptr error;
};

Unreadable& unreadable() {
    static Unreadable failure;
    return failure;
}

bool tableUnreadable() {
    return LanguageConfig::_langCfgDic && LanguageConfig::_langCfgDic == unreadable().table;
}

// The loaded table; the read's error again while it could not be read.
ConfigDictionary& table() {
    // Init() throws by itself on the first failure; the check below serves the calls after it.
    if (!LanguageConfig::_langCfgDic) LanguageConfig::Init();
    if (tableUnreadable()) std::rethrow_exception(unreadable().error);
    return *LanguageConfig::_langCfgDic;
}

}  // namespace

const std::set<int32_t>& LanguageConfig::missingNumbers() { return missing(); }

void LanguageConfig::forgetMissing() { missing().clear(); }

void LanguageConfig::Init() {
    try {
        _langCfgDic = InitCfg();
        // Reached only when the load succeeded, so an older failure is dropped no earlier than
        // that.
        unreadable() = {};
    } catch (const std::exception& e) {
        auto& failure = unreadable();
        failure.table = std::make_shared<ConfigDictionary>(ConfigDictionary::classOf<LanguageCfg>());
        failure.error = std::current_exception();
        _langCfgDic = failure.table;
        runtime::trace(std::string("[Lang] lang.cfg cannot be read: ") + e.what());
        throw;
    }
}

std::shared_ptr<ConfigDictionary> LanguageConfig::InitCfg() {
    auto table = std::make_shared<ConfigDictionary>(ConfigDictionary::classOf<LanguageCfg>());
    std::shared_ptr<runtime::ByteArray> bytes = readLangCfg();
    table->setOriginalDict(ConfigProcessor::decodeTable(*bytes, "lang.cfg"));
    return table;
}

void LanguageConfig::forgetFailure() {
    if (tableUnreadable()) _langCfgDic.reset();
    unreadable() = {};
}

std::shared_ptr<runtime::ByteArray> LanguageConfig::readLangCfg() {
    // Must come before the OSType test, since the type is -1 until then and Android would get the
    // wrong folder. Repeated calls do nothing.
    ConfigManager::InitOSInfo();
    std::string base = ConfigManager::OSType == ConfigManager::OS_ANDROID
                           ? runtime::File::applicationStorageDirectory().nativePath()
                           : runtime::File::cacheDirectory().nativePath() + runtime::File::separator + "qtrvlocalstore";
    runtime::File local(base + runtime::File::separator + LANG_PATH);
    runtime::File bundle(std::string("app:/") + LANG_PATH);
    // A copy in local storage takes precedence over the one bundled with the application.
    runtime::File& file = local.exists() ? local : bundle;
    // Checked before reading, so an oversized file never gets loaded. A missing file skips the
    // check and is left to the read below.
    if (file.exists() && file.size() > MAX_FILE_BYTES)
        throw runtime::RangeError("lang.cfg is larger than " + std::to_string(MAX_FILE_BYTES) + " bytes");
    return common::File::FileUtil::readToByteArray(&file, 0, MAX_FILE_BYTES);
}

std::string LanguageConfig::Get(int32_t number) {
    auto record = table().GetItemAs<LanguageCfg>(number);
    if (!record) {
        noteMissing(number);
        return " ";
    }
    return record->name.value_or("");
}

std::string LanguageConfig::textOrNumber(int32_t number) {
    std::string text;
    appendText(text, number);
    return text;
}

void LanguageConfig::appendText(std::string& into, int32_t number) {
    // Skips the lookup after a known failure, which would otherwise throw and catch an exception
    // on every call.
    if (!tableUnreadable()) {
        try {
            auto record = table().GetItemAs<LanguageCfg>(number);
            if (!record) {
                noteMissing(number);
                into += ' ';
            } else if (record->name) {
                into += *record->name;
            }
            return;
        } catch (const std::exception&) {}
    }
    // The longest int32_t, -2147483648, takes 11 characters, so 16 always suffice. Number 205
    // comes out as "[205]".
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    into += '[';
    into.append(digits, end);
    into += ']';
}

std::string LanguageConfig::getRegExp(int32_t index) { return "{" + std::to_string(index) + "}"; }

// With the text "{0} of {1}", the arguments 3 and 5 give "3 of 5". A missing number is noted and
// formats " " instead.
std::string LanguageConfig::substitute(int32_t number, const runtime::Array& args) {
    auto record = table().GetItemAs<LanguageCfg>(number);
    if (!record) noteMissing(number);
    if (record && !record->name) return "";
    std::string text = record ? *record->name : " ";
    const runtime::Array* list = &args;
    // Holds the inner array alive while `list` points into it. A single argument [3, 5] thus works
    // like the two arguments 3 and 5.
    std::shared_ptr<runtime::Array> expanded;
    if (args.size() == 1 && args[0].isArray()) {
        expanded = args[0].getArray();
        list = expanded.get();
    }
    return engine::utils::formatString(text, *list);
}

}  // namespace Config
