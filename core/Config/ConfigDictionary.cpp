/*
 * Turns raw table entries into typed records on demand, with the dictionary itself as the cache.
 * GetItem() chooses by the entry's shape between ReplaceObject() and ReplaceArray(); both build
 * records through ConvertVO() and store the result under the same id, so later lookups find it
 * ready.
 */
#include "core/Config/ConfigDictionary.h"

#include "core/GameBase/Log/controller/Log.h"

namespace Config {

using runtime::Value;
using GameBase::Log::controller::Log;

ConfigDictionary::ConfigDictionary(DataClass dataClass) : _DataClass(std::move(dataClass)) {}

void ConfigDictionary::Conver2ClassVo() {
    for (const Value& key : _OriginalDict->keys()) GetItem(key.toInt());
}

Value ConfigDictionary::GetItem(int32_t id) {
    Value entry = _OriginalDict->get(Value(id));
    if (!entry.toBoolean()) return Value(nullptr);
    if (entry.isArray()) return ReplaceArray(id, entry);
    return ReplaceObject(id, entry);
}

Value ConfigDictionary::ReplaceObject(int32_t id, const Value& raw) {
    // Already converted by an earlier lookup.
    if (_DataClass.isInstance(raw.getObject().get())) return raw;
    Value record(ConvertVO(raw));
    _OriginalDict->set(Value(id), record);
    return record;
}

Value ConfigDictionary::ReplaceArray(int32_t id, const Value& raw) {
    auto items = raw.getArray();
    // The first element speaks for the whole array, since arrays are converted in one go and never
    // in part.
    if (!items->empty() && _DataClass.isInstance((*items)[0].getObject().get())) return raw;
    runtime::Array converted;
    converted.reserve(items->size());
    for (const Value& item : *items) converted.push_back(Value(ConvertVO(item)));
    Value result = Value::array(std::move(converted));
    // Dropping the table's reference frees the raw objects; the raw array is not
    // emptied, because another id or record of the table may share it.
    _OriginalDict->set(Value(id), result);
    return result;
}

std::shared_ptr<runtime::Record> ConfigDictionary::ConvertVO(const Value& raw) {
    std::shared_ptr<runtime::Record> record = _DataClass.create();
    // When the entry has no members to copy, the record keeps its defaults.
    if (auto members = raw.getMap()) {
        for (const auto& [name, value] : *members) {
            if (record->setField(name, value)) Log::Add(name + ":'" + value.toString() + "'", Log::INFO);
        }
    }
    return record;
}

}  // namespace Config
