/*
 * Keeps settings in two layers: raw file bytes cached by path, and the values decoded from them.
 * Reads go through fileBytes and writes through saveFile, so later reads see the cache and not the
 * disk. The six device-wide values load on the first get or change, the account record on the
 * first headId. A change updates the cached bytes, then the decoded value, and is announced last.
 */
#include "features/settings/Module/setting/model/SettingManager.h"

#include <exception>
#include <optional>
#include <utility>

#include "features/settings/Module/setting/model/SettingFiles.h"
#include "net/Socket/loginCmd/CCMD104.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/MVCBase/ISocket.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"

namespace Module::setting::model {

namespace {
// A record holds one small member; anything bigger is not ours.
runtime::Amf3Limits recordLimits() {
    // decodeInfo and encodeRecord share these limits, so a record is saved only if it can be
    // loaded again. Tightening them makes larger records already on disk count as no record.
    runtime::Amf3Limits limits;
    limits.maxDepth = 4;
    limits.maxReferences = 64;
    limits.maxNodes = 256;
    limits.maxBytes = 4096;
    limits.anonymousOnly = true;
    return limits;
}

// The record's bytes, when they read back as the record under its limits.
std::optional<std::vector<uint8_t>> encodeRecord(const runtime::Value& record) {
    // Reading the bytes back before the save keeps a record that decodeInfo would reject from
    // replacing a good file. A throw in either direction gives nullopt.
    try {
        runtime::ByteArray writer;
        runtime::writeObject(writer, record);
        runtime::ByteArray reader(writer.data());
        runtime::readObject(reader, recordLimits());
        return writer.data();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

int32_t byteAt(const std::vector<uint8_t>& bytes, size_t index) {
    // The cast restores the sign: byte 0xFF reads as -1, where the plain unsigned byte would give
    // 255. Index 4 of a three-byte file gives 1.
    return index < bytes.size() ? static_cast<int8_t>(bytes[index]) : SettingDefine::DEFAULT_VALUE;
}
}  // namespace

SettingManager::SettingManager() : mFiles(std::make_shared<SettingFiles>()) {}

void SettingManager::setFiles(std::shared_ptr<SettingFiles> files) {
    // Null brings back the default files. All that was read through the previous ones is dropped
    // with them; _valueDic needs no reset because mLoaded = false makes the next use refill it.
    mFiles = files ? std::move(files) : std::make_shared<SettingFiles>();
    mFileBytes.clear();
    mLoaded = false;
    mOtherValues.clear();
    _settingInfo = runtime::Value::null();
    mInfoPath.clear();
}

// The returned reference points into mFileBytes. Adding other paths leaves it valid, but saveFile
// on the same path changes what it shows and setFiles destroys it.
const std::vector<uint8_t>& SettingManager::fileBytes(const std::string& path) {
    auto it = mFileBytes.find(path);
    if (it != mFileBytes.end()) return it->second;
    std::vector<uint8_t> bytes;
    // A failed read is cached as empty bytes, just like a missing file, so it is not tried again
    // and the caller sees no exception.
    try {
        bytes = mFiles->read(path);
    } catch (const std::exception& e) {
        runtime::trace("[WARNING] settings: " + path + " could not be read (" + e.what() + "); defaults apply");
    }
    return mFileBytes.emplace(path, std::move(bytes)).first->second;
}

void SettingManager::saveFile(const std::string& path, std::vector<uint8_t> bytes) {
    auto& kept = mFileBytes[path];
    if (kept == bytes) return;  // the file already holds exactly these bytes
    // The cache takes the bytes before the disk does, so this process keeps the new setting even
    // when the write throws.
    kept = std::move(bytes);
    try {
        mFiles->save(path, kept);
    } catch (const std::exception& e) {
        runtime::trace("[WARNING] settings: " + path + " could not be written (" + e.what() + ")");
    }
}

void SettingManager::announce(const std::string& key, const runtime::Value& value) {
    common::Events::GameDispatcher::sendNotify(common::Events::MGEvents::EVENT_SYSTEM_SET_CHANGE,
                                               runtime::Value::object({{"key", key}, {"value", value}}));
}

int32_t SettingManager::getSettingValue(std::string_view key) {
    if (!mLoaded) initSettingValue();
    int index = SettingDefine::indexOf(key);
    if (index >= 0) return _valueDic[static_cast<size_t>(index)];
    auto it = mOtherValues.find(key);
    return it == mOtherValues.end() ? 0 : it->second;
}

int32_t SettingManager::getHardSettingValue(std::string_view key) {
    int index = SettingDefine::indexOf(key);
    // A key outside the six has no byte and gets 1 here, while getSettingValue gives 0 for such a
    // key until it is changed.
    if (index < 0) return SettingDefine::DEFAULT_VALUE;
    return byteAt(fileBytes(SettingDefine::SOPATH), static_cast<size_t>(index));
}

void SettingManager::initSettingValue() {
    mLoaded = true;
    for (size_t i = 0; i < SettingDefine::K_VALUES.size(); ++i) {
        _valueDic[i] = getHardSettingValue(SettingDefine::K_VALUES[i]);
        runtime::trace(std::string(SettingDefine::K_VALUES[i]) + ":" + std::to_string(_valueDic[i]));
    }
}

void SettingManager::changeSettingData(const std::string& key, int32_t value) {
    if (!mLoaded) initSettingValue();
    const auto& old = fileBytes(SettingDefine::SOPATH);
    int index = SettingDefine::indexOf(key);
    // The whole file is rebuilt, with missing bytes filled in as 1. With old bytes 01 FF, setting
    // "t" (index 2) to -1 gives 01 FF FF 01 01 01. For a key outside the six, index is -1 and
    // matches no place, so the existing values are kept.
    std::vector<uint8_t> bytes(SettingDefine::K_VALUES.size());
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(static_cast<int>(i) == index ? value : byteAt(old, i));
    // old refers to the cache entry that this call overwrites, so it must not be read after this
    // line.
    saveFile(SettingDefine::SOPATH, std::move(bytes));
    if (index >= 0)
        _valueDic[static_cast<size_t>(index)] = value;
    else
        mOtherValues[key] = value;
    announce(key, runtime::Value(value));
}

runtime::Value SettingManager::decodeInfo(const std::string& path) {
    const auto& bytes = fileBytes(path);
    if (bytes.empty()) return runtime::Value::null();
    runtime::ByteArray reader(bytes);
    try {
        runtime::Value record = runtime::readObject(reader, recordLimits());
        // Callers fetch members by key, so a value that decodes but is no map is treated like
        // bytes that do not decode.
        if (record.isMap()) return record;
        runtime::trace("[WARNING] settings: " + path + " holds no record object; taken as no record");
    } catch (const std::exception& e) {
        runtime::trace("[WARNING] settings: " + path + " does not decode (" + e.what() + "); taken as no record");
    }
    return runtime::Value::null();
}

runtime::Value SettingManager::getHardInfoValue(const std::string& key) {
    runtime::Value record = decodeInfo(SettingDefine::SOBJPATH());
    // With no record, an empty key returns null and stores nothing, while a named key is given
    // defaultHeadId, which is stored and announced before it is returned.
    if (!record.isNull()) return key.empty() ? record : record.get(key);
    if (key.empty()) return runtime::Value::null();
    int32_t head = defaultHeadId();
    changeSettingInfo(key, runtime::Value(head));
    return runtime::Value(head);
}

void SettingManager::changeSettingInfo(const std::string& key, const runtime::Value& value) {
    const std::string path = SettingDefine::SOBJPATH();
    runtime::Value record = decodeInfo(path);
    // A fresh copy: the record read before stays as it was for whoever holds it.
    auto members = record.isNull() ? runtime::Map{} : *record.getMap();
    members[key] = value;
    runtime::Value updated = runtime::Value::object(std::move(members));
    auto bytes = encodeRecord(updated);
    if (!bytes) {
        // Members of someone else fill the record's budget: keeping them would
        // make the next start find no record at all.
        runtime::trace("[WARNING] settings: " + path + " would not read back with its other members; only " + key +
                       " is kept");
        updated = runtime::Value::object({{key, value}});
        bytes = encodeRecord(updated);
    }
    if (bytes)
        saveFile(path, std::move(*bytes));
    else
        runtime::trace("[WARNING] settings: " + path + " not written: the value of " + key + " has no record form");
    // Record and path are set together and before the announcement: a listener that calls headId
    // then finds the record of this account and does not start initInfoValue again.
    _settingInfo = updated;
    mInfoPath = path;
    announce(key, value);
}

void SettingManager::initInfoValue() {
    _settingInfo = getHardInfoValue("");
    mInfoPath = SettingDefine::SOBJPATH();
    // For an account with no record, the inner read already stores the default id. setHeadId then
    // encodes the same record, which saveFile skips as unchanged, and sends the id to the server.
    setHeadId(getHardInfoValue(SettingDefine::HEAD_ID).toInt());
}

int32_t SettingManager::headId() {
    // The path contains the account id, so a differing path means the record in memory belongs to
    // another account and must go before the null test below.
    if (!_settingInfo.isNull() && mInfoPath != SettingDefine::SOBJPATH()) clearPrivateInfo();
    if (_settingInfo.isNull()) initInfoValue();
    return _settingInfo.isNull() ? 0 : _settingInfo.get(SettingDefine::HEAD_ID).toInt();
}

void SettingManager::setHeadId(int32_t id) {
    changeSettingInfo(SettingDefine::HEAD_ID, runtime::Value(id));
    auto message = std::make_shared<Socket::loginCmd::CCMD104>();
    message->a_headId = Socket::Int16(id);
    // The id is stored by now, so a failed send is only traced and the local choice stays.
    try {
        MVCBase::ISocket::shared()->send(message);
    } catch (const std::exception& e) {
        runtime::trace(std::string("[WARNING] settings: the head picture was not sent (") + e.what() + ")");
    }
}

int32_t SettingManager::defaultHeadId() { return Config::AccountInfo::headIcon; }

void SettingManager::clearPrivateInfo() {
    // The cached file bytes stay, so loading the same account again decodes them without touching
    // the disk.
    _settingInfo = runtime::Value::null();
    mInfoPath.clear();
}

}  // namespace Module::setting::model
