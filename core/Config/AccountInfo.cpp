/*
 * Loads, stores and forgets the account record behind the static fields. Reading goes from file
 * through inflating and AMF3 decoding into the fields, and saving runs the same way back. The
 * password travels apart from it, through the credential storage. ConfigManager::EXTERNAL_SD_CARD
 * must be set before any of this, because the record's path is built from it on each call.
 */
#include "core/Config/AccountInfo.h"

#include "core/Config/ConfigManager.h"
#include "core/GameBase/Log/controller/Log.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/system/CredentialStore.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Value.h"
#include "services/common/File/FileUtil.h"

namespace Config {

using common::File::FileUtil;
using GameBase::Log::controller::Log;
using runtime::ByteArray;
using runtime::Value;

namespace {

// The record is a handful of names and numbers.
constexpr size_t kMaxRecordBytes = 64 * 1024;

// Empty text is stored as null, and textOf() turns null back into empty text, so the round trip
// loses nothing.
Value text(const std::string& s) { return s.empty() ? Value(nullptr) : Value(s); }

std::string textOf(const Value& v) { return v.isNullish() ? std::string() : v.toString(); }

// A value already set in memory wins over the stored one.
void fillText(std::string& field, const Value& record, const char* name) {
    if (field.empty()) field = textOf(record.get(name));
}

void fillInt(int32_t& field, const Value& record, const char* name) {
    if (field == 0) field = record.get(name).toInt();
}

// Exceptions pass through; both callers run it inside a try block and log them.
void writeRecord(const Value& record) {
    ByteArray bytes;
    runtime::writeObject(bytes, record);
    bytes.compress();
    FileUtil::quietSave(bytes, AccountInfo::cookiePath());
}

}  // namespace

std::string AccountInfo::cookiePath() { return ConfigManager::EXTERNAL_SD_CARD + COOKIE_FILE; }

void AccountInfo::readSDCard() {
    if (_hasInit) return;
    std::string path = cookiePath();
    if (FileUtil::exist(path)) {
        try {
            runtime::File file(path);
            auto bytes = FileUtil::readToByteArray(&file);
            // The size is limited twice: here for the compressed file, and in uncompress() for the
            // inflated data, since a small file can inflate to a huge one.
            if (bytes->length() > kMaxRecordBytes) throw runtime::RangeError("record too large", 2006);
            bytes->uncompress(kMaxRecordBytes);
            // Six names and numbers: anything nested or shared far beyond that is damage.
            runtime::Amf3Limits limits;
            limits.maxDepth = 4;
            limits.maxNodes = 1024;
            limits.maxBytes = kMaxRecordBytes;
            Value record = runtime::readObject(*bytes, limits);
            if (!record.isMap()) throw runtime::TypeError("record is no object", 1034);
            // Taken from the record itself, because fillText() keeps a passWord that is already
            // set and the field may then differ from the stored one.
            Value legacyPassword = record.get("passWord");
            fillText(passWord, record, "passWord");
            fillText(userName, record, "userName");
            fillInt(profession, record, "profession");
            fillText(nickName, record, "nickName");
            fillInt(serverId, record, "serverId");
            fillInt(sex, record, "sex");
            fillText(phone, record, "phone");
            if (record.has("passWord")) {
                // An old record kept the password: move it to the credential storage
                // and rewrite the record without it now.
                if (!textOf(legacyPassword).empty()) runtime::CredentialStore::set(PASSWORD_ENTRY, textOf(legacyPassword));
                // Must follow the credential storage call: if that throws, the old record stays on
                // disk with its password and the move is tried again at the next start.
                record.getMap()->erase("passWord");
                writeRecord(record);
            }
        } catch (const std::exception& e) {
            Log::Add(std::string("cookie.data not read: ") + e.what(), Log::ERROR);
        }
    }
    // Last source in line: a password in memory comes first, then one from an old record.
    if (passWord.empty()) passWord = runtime::CredentialStore::get(PASSWORD_ENTRY).value_or("");
    // Set even when the file was absent or damaged, so there is no second attempt until clear().
    _hasInit = true;
}

void AccountInfo::save() {
    phone = "12345678";
    Value record = Value::object({{"nickName", text(nickName)},
                                  {"userName", text(userName)},
                                  {"phone", text(phone)},
                                  {"serverId", serverId},
                                  {"profession", profession},
                                  {"sex", sex}});
    try {
        writeRecord(record);
    } catch (const std::exception& e) {
        Log::Add(std::string("cookie.data not saved: ") + e.what(), Log::ERROR);
    }
    // An empty password removes the entry; otherwise readSDCard() would bring the old one back at
    // the next start.
    if (passWord.empty())
        runtime::CredentialStore::remove(PASSWORD_ENTRY);
    else
        runtime::CredentialStore::set(PASSWORD_ENTRY, passWord);
}

void AccountInfo::clear() {
    try {
        FileUtil::delFile(cookiePath());
    } catch (const std::exception& e) {
        Log::Add(std::string("cookie.data not deleted: ") + e.what(), Log::ERROR);
    }
    // Stands outside the try block, so the password is removed even when deleting the file fails.
    runtime::CredentialStore::remove(PASSWORD_ENTRY);
    _hasInit = false;
    isLogout = 1;
    bindAccount.clear();
    suid.clear();
}

}  // namespace Config
