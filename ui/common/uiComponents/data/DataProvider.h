#pragma once
// An observable, ordered list of loosely typed items behind the lists. Every
// change raises one ListEvent on the provider after it is made. Items compare
// by identity (records) or by value (strings, numbers); they are shared, not owned.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/events/EventDispatcher.h"
#include <functional>
#include "platform/runtime/lang/Value.h"

namespace common::uiComponents::data {

class DataProvider : public engine::events::EventDispatcher {
public:
    // Options of sort and sortOn.
    static constexpr uint32_t CASEINSENSITIVE = 1;
    static constexpr uint32_t DESCENDING = 2;
    static constexpr uint32_t NUMERIC = 16;
    // Orders two items: negative, 0 or positive.
    using Compare = std::function<int(const runtime::Value&, const runtime::Value&)>;

    // Null gives an empty provider; anything else goes through the input conversion.
    explicit DataProvider(const runtime::Value& value = runtime::Value::null());

    virtual uint32_t length() const { return static_cast<uint32_t>(data->size()); }
    virtual void invalidateItemAt(int32_t index);
    virtual void invalidateItem(const runtime::Value& item);
    virtual void invalidate();
    virtual void addItemAt(const runtime::Value& item, int32_t index);
    virtual void addItem(const runtime::Value& item);
    virtual void addItemsAt(const runtime::Value& items, int32_t index);
    virtual void addItems(const runtime::Value& items);
    virtual void concat(const runtime::Value& items);
    virtual void merge(const runtime::Value& newData);
    virtual void update(const runtime::Value& newData);
    virtual runtime::Value getItemAt(int32_t index) const;
    virtual int32_t getItemIndex(const runtime::Value& item) const;
    virtual runtime::Value removeItemAt(int32_t index);
    virtual runtime::Value removeItem(const runtime::Value& item);
    virtual void removeAll();
    virtual runtime::Value replaceItem(const runtime::Value& newItem, const runtime::Value& oldItem);
    virtual runtime::Value replaceItemAt(const runtime::Value& newItem, int32_t index);
    // Without a compare function items order by their text (or number, with NUMERIC).
    virtual runtime::Value sort(const Compare* compare = nullptr, uint32_t options = 0);
    // fieldName is one name or an array of names, compared in turn.
    virtual runtime::Value sortOn(const runtime::Value& fieldName, uint32_t options = 0);
    virtual std::shared_ptr<DataProvider> clone() const;
    virtual runtime::Array toArray() const { return *data; }
    virtual std::string toString() const;
    // Arrays (strings and numbers wrapped as label/data records), providers and
    // XML become an array; anything else throws TypeError.
    virtual runtime::Array getDataFromObject(const runtime::Value& obj) const;
    // Throws RangeError unless 0 <= index <= maximum.
    virtual void checkIndex(int64_t index, int64_t maximum) const;
    virtual void dispatchChangeEvent(const std::string& evtType, runtime::Array items, int32_t startIndex,
                                     int32_t endIndex);
    virtual void dispatchPreChangeEvent(const std::string& evtType, runtime::Array items, int32_t startIndex,
                                        int32_t endIndex);

    std::string className() const override { return "DataProvider"; }

    std::shared_ptr<runtime::Array> data;

private:
    void sortWith(const std::vector<std::string>& fields, const Compare* compare, uint32_t options);
};

}  // namespace common::uiComponents::data
