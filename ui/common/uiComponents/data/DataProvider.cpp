/*
 * Holds an ordered list of items and announces each change to it with a list event. Input in
 * several forms passes through getDataFromObject, which turns it into one array. The mutators
 * check the index, change the list and then dispatch, so listeners see the list as it is after the
 * change. Items are looked up by strict equality, and the first match counts.
 */
#include "ui/common/uiComponents/data/DataProvider.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <pugixml.hpp>

#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/XML.h"
#include "ui/common/uiComponents/events/ListEvent.h"

namespace common::uiComponents::data {

using events::ListEvent;
using runtime::Array;
using runtime::Value;

namespace {

// Drops a namespace prefix: "a:b" becomes "b", and a name without a colon stays whole.
std::string localName(const char* name) {
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}


int compareText(std::string a, std::string b, bool caseInsensitive) {
    if (caseInsensitive) {
        // The strings are passed by value, so lowering them leaves the items untouched. The cast
        // to unsigned char is needed because tolower is undefined for negative values.
        for (auto& c : a) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (auto& c : b) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return a < b ? -1 : (b < a ? 1 : 0);
}

int compareValues(const Value& a, const Value& b, uint32_t options) {
    // NUMERIC takes precedence: when it is set, the case option plays no part.
    if (options & DataProvider::NUMERIC) {
        double x = a.toNumber(), y = b.toNumber();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    return compareText(a.toString(), b.toString(), (options & DataProvider::CASEINSENSITIVE) != 0);
}

}  // namespace

DataProvider::DataProvider(const Value& value)
    : data(std::make_shared<Array>(value.isNullish() ? Array{} : getDataFromObject(value))) {}

Array DataProvider::getDataFromObject(const Value& obj) const {
    if (obj.isArray()) {
        const Array& in = *obj.getArray();
        // The first element decides for the whole array. If it is a string or number, every
        // element is wrapped, so "a" becomes a record with label "a" and data "a"; otherwise the
        // array is returned as it is.
        if (in.empty() || !(in.front().isString() || in.front().isNumeric())) return in;
        Array out;
        out.reserve(in.size());
        for (const Value& e : in) out.push_back(Value::object({{"label", e.toString()}, {"data", e}}));
        return out;
    }
    if (auto provider = obj.as<DataProvider>()) return provider->toArray();
    if (auto xml = obj.as<runtime::XML>()) {
        Array out;
        for (pugi::xml_node node : xml->root().children()) {
            if (node.type() != pugi::node_element) continue;
            runtime::Map record;
            // Attributes go in first, so a child element of the same name overwrites the
            // attribute.
            for (pugi::xml_attribute attr : node.attributes()) record[localName(attr.name())] = Value(attr.value());
            for (pugi::xml_node child : node.children()) {
                // Only child elements without elements of their own become fields; nested
                // structures are skipped.
                if (child.type() != pugi::node_element || child.find_child([](pugi::xml_node n) {
                        return n.type() == pugi::node_element;
                    }))
                    continue;
                record[localName(child.name())] = Value(std::string(child.text().get()));
            }
            out.push_back(Value::object(std::move(record)));
        }
        return out;
    }
    throw runtime::TypeError("Error: Type Coercion failed: cannot convert " + obj.toString() +
                             " to Array or DataProvider.");
}

// Callers choose the maximum. With three items, reading allows 0 to 2 and inserting allows 0 to 3.
// On an empty list reading passes -1, which rejects every index; the signed 64-bit type lets that
// -1 through intact.
void DataProvider::checkIndex(int64_t index, int64_t maximum) const {
    if (index > maximum || index < 0)
        throw runtime::RangeError("DataProvider index (" + std::to_string(index) +
                                  ") is not in acceptable range (0 - " + std::to_string(maximum) + ")");
}

void DataProvider::dispatchChangeEvent(const std::string& evtType, Array items, int32_t startIndex, int32_t) {
    // The event carries the items and the start index; the end index is not passed on.
    ListEvent event(evtType, Value::array(std::move(items)), startIndex, false);
    dispatchEvent(event);
}

void DataProvider::dispatchPreChangeEvent(const std::string& evtType, Array items, int32_t startIndex,
                                          int32_t endIndex) {
    dispatchChangeEvent(evtType, std::move(items), startIndex, endIndex);
}

Value DataProvider::getItemAt(int32_t index) const {
    checkIndex(index, static_cast<int64_t>(data->size()) - 1);
    return (*data)[static_cast<size_t>(index)];
}

int32_t DataProvider::getItemIndex(const Value& item) const {
    for (size_t i = 0; i < data->size(); ++i)
        if ((*data)[i].strictEquals(item)) return static_cast<int32_t>(i);
    return -1;
}

void DataProvider::invalidateItemAt(int32_t index) {
    checkIndex(index, static_cast<int64_t>(data->size()) - 1);
    dispatchChangeEvent(ListEvent::ItemInvalidata, {(*data)[static_cast<size_t>(index)]}, index, index);
}

void DataProvider::invalidateItem(const Value& item) {
    int32_t index = getItemIndex(item);
    if (index != -1) invalidateItemAt(index);
}

void DataProvider::invalidate() {
    dispatchChangeEvent(ListEvent::ItemDataChange, *data, 0, static_cast<int32_t>(data->size()) - 1);
}

void DataProvider::addItemAt(const Value& item, int32_t index) {
    checkIndex(index, static_cast<int64_t>(data->size()));
    data->insert(data->begin() + index, item);
    dispatchChangeEvent(ListEvent::ItemAdd, {item}, index, index);
}

void DataProvider::addItem(const Value& item) {
    data->push_back(item);
    int32_t index = static_cast<int32_t>(data->size()) - 1;
    dispatchChangeEvent(ListEvent::ItemAdd, {item}, index, index);
}

void DataProvider::addItemsAt(const Value& items, int32_t index) {
    checkIndex(index, static_cast<int64_t>(data->size()));
    // The conversion yields a separate array, so a provider can be given its own items without
    // reading from the list while it grows.
    Array added = getDataFromObject(items);
    data->insert(data->begin() + index, added.begin(), added.end());
    // Worked out before added is moved into the event. With no items the end is index - 1, and the
    // event still goes out.
    int32_t end = index + static_cast<int32_t>(added.size()) - 1;
    dispatchChangeEvent(ListEvent::ItemAdd, std::move(added), index, end);
}

void DataProvider::addItems(const Value& items) { addItemsAt(items, static_cast<int32_t>(data->size())); }

void DataProvider::concat(const Value& items) { addItems(items); }

void DataProvider::merge(const Value& newData) {
    Array incoming = getDataFromObject(newData);
    int32_t start = static_cast<int32_t>(data->size());
    Array added;
    for (const Value& item : incoming) {
        // Items appended earlier in this loop are found too, so repeats within the input are added
        // once: merging A, B, B into a list of A appends a single B at index 1.
        if (getItemIndex(item) != -1) continue;
        data->push_back(item);
        added.push_back(item);
    }
    if (added.empty()) {
        // With nothing new the event is still sent, with no items and a start of -1.
        dispatchChangeEvent(ListEvent::ItemAdd, {}, -1, -1);
        return;
    }
    int32_t end = static_cast<int32_t>(data->size()) - 1;
    dispatchChangeEvent(ListEvent::ItemAdd, std::move(added), start, end);
}

// Turns the list into the new one step by step, so listeners get a separate event for each removal
// and addition before the final refresh. For A, B, C updated to C, D, A: B is removed, D is
// inserted at 1 to give A, D, C, and then the new array is adopted for its order.
void DataProvider::update(const Value& newData) {
    Array arr = getDataFromObject(newData);
    auto contains = [](const Array& list, const Value& item) {
        return std::any_of(list.begin(), list.end(), [&](const Value& v) { return v.strictEquals(item); });
    };
    for (size_t i = 0; i < data->size();) {
        // The index stays put after a removal, because the next item has moved into its place.
        if (!contains(arr, (*data)[i]))
            removeItemAt(static_cast<int32_t>(i));
        else
            ++i;
    }
    for (size_t j = 0; j < arr.size(); ++j)
        if (!contains(*data, arr[j])) addItemAt(arr[j], static_cast<int32_t>(j));
    // Repeated items can leave the two sizes different, and then this throws after the events
    // above have gone out.
    if (arr.size() != data->size()) throw runtime::Error("w t f ?");
    data = std::make_shared<Array>(std::move(arr));
    invalidate();
}

Value DataProvider::removeItemAt(int32_t index) {
    checkIndex(index, static_cast<int64_t>(data->size()) - 1);
    // Copied before the erase, because both the event and the caller need the item.
    Value removed = (*data)[static_cast<size_t>(index)];
    data->erase(data->begin() + index);
    dispatchChangeEvent(ListEvent::ItemRemove, {removed}, index, index);
    return removed;
}

Value DataProvider::removeItem(const Value& item) {
    int32_t index = getItemIndex(item);
    return index == -1 ? Value::null() : removeItemAt(index);
}

void DataProvider::removeAll() {
    // Listeners receive the former items while the provider is already empty.
    Array former = *data;
    data = std::make_shared<Array>();
    int32_t end = static_cast<int32_t>(former.size()) - 1;
    dispatchChangeEvent(ListEvent::ItemRemoveAll, std::move(former), 0, end);
}

Value DataProvider::replaceItem(const Value& newItem, const Value& oldItem) {
    int32_t index = getItemIndex(oldItem);
    return index == -1 ? Value::null() : replaceItemAt(newItem, index);
}

Value DataProvider::replaceItemAt(const Value& newItem, int32_t index) {
    checkIndex(index, static_cast<int64_t>(data->size()) - 1);
    Value former = (*data)[static_cast<size_t>(index)];
    (*data)[static_cast<size_t>(index)] = newItem;
    dispatchChangeEvent(ListEvent::ItemDataChange, {newItem}, index, index);
    return former;
}

// Sorts in place and then sends the whole list. A compare function takes the place of the fields,
// and of the options apart from DESCENDING.
void DataProvider::sortWith(const std::vector<std::string>& fields, const Compare* compare, uint32_t options) {
    bool descending = (options & DESCENDING) != 0;
    auto order = [&](const Value& a, const Value& b) {
        int c = 0;
        if (compare) {
            c = (*compare)(a, b);
        } else if (fields.empty()) {
            c = compareValues(a, b, options);
        } else {
            for (const auto& field : fields)
                if ((c = compareValues(a.get(field), b.get(field), options)) != 0) break;
        }
        // Descending flips the test instead of reversing the result, so with the stable sort equal
        // items keep their order in both directions.
        return descending ? c > 0 : c < 0;
    };
    std::stable_sort(data->begin(), data->end(), order);
    dispatchChangeEvent(ListEvent::ItemSort, *data, 0, static_cast<int32_t>(data->size()) - 1);
}

Value DataProvider::sort(const Compare* compare, uint32_t options) {
    sortWith({}, compare, options);
    return Value(data);
}

Value DataProvider::sortOn(const Value& fieldName, uint32_t options) {
    std::vector<std::string> fields;
    if (fieldName.isArray())
        for (const Value& name : *fieldName.getArray()) fields.push_back(name.toString());
    else
        fields.push_back(fieldName.toString());
    sortWith(fields, nullptr, options);
    return Value(data);
}

std::shared_ptr<DataProvider> DataProvider::clone() const {
    // The constructor builds a new array, so adding to or removing from the clone leaves this list
    // alone.
    return std::make_shared<DataProvider>(Value(data));
}

std::string DataProvider::toString() const {
    std::string text = "DataProvider [";
    for (size_t i = 0; i < data->size(); ++i) {
        if (i) text += " , ";
        text += (*data)[i].toString();
    }
    return text + "]";
}

}  // namespace common::uiComponents::data
