#pragma once
// A binary data table: record id -> raw entry (an open object, or an array of
// them) as decoded, turned into typed records the first time an id is asked for;
// the record then replaces the raw entry. Raw entries are never changed in place:
// the decoder shares an array met twice between all its holders.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Record.h"
#include "platform/runtime/lang/Value.h"

namespace Config {

class ConfigDictionary {
public:
    // The record type: makes a new record with its defaults, and tells its instances.
    struct DataClass {
        const runtime::FieldTable* table = nullptr;
        std::shared_ptr<runtime::Record> create() const { return table->make(); }
        bool isInstance(const runtime::Object* o) const {
            auto* record = dynamic_cast<const runtime::Record*>(o);
            return record && table->describes(record->fields());
        }
    };
    template <class T>
    static DataClass classOf() {
        return DataClass{&T::describe()};
    }

    explicit ConfigDictionary(DataClass dataClass);

    const std::shared_ptr<runtime::Dictionary>& OriginalDict() const { return _OriginalDict; }
    void setOriginalDict(std::shared_ptr<runtime::Dictionary> dict) { _OriginalDict = std::move(dict); }

    // Converts every entry now.
    void Conver2ClassVo();
    // The record, or the array of records, of the id; null when absent or a false value.
    runtime::Value GetItem(int32_t id);
    template <class T>
    std::shared_ptr<T> GetItemAs(int32_t id) {
        return GetItem(id).as<T>();
    }
    runtime::Value ReplaceArray(int32_t id, const runtime::Value& raw);
    runtime::Value ReplaceObject(int32_t id, const runtime::Value& raw);
    // A new record filled from the members of `raw`; members the record lacks are dropped.
    std::shared_ptr<runtime::Record> ConvertVO(const runtime::Value& raw);

private:
    std::shared_ptr<runtime::Dictionary> _OriginalDict = std::make_shared<runtime::Dictionary>();
    DataClass _DataClass;
};

}  // namespace Config
