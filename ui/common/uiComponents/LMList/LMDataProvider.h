#pragma once
// The entries a virtualised list shows. The array is shared with whoever passed
// it, never copied; clearing only announces itself (the lists drop their
// renderers), the array keeps its entries.
#include <memory>

#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Value.h"

namespace common::uiComponents::LMList {

class LMDataProvider : public runtime::EventDispatcher {
public:
    static constexpr const char* EVENT_ADD_ITEM = "add_item";
    static constexpr const char* EVENT_CLEAR = "evt_clr";

    explicit LMDataProvider(std::shared_ptr<runtime::Array> data = nullptr) : _data(std::move(data)) {}

    const std::shared_ptr<runtime::Array>& data() const { return _data; }
    // Tells nobody.
    void setData(std::shared_ptr<runtime::Array> value) { _data = std::move(value); }

    // Appends and announces "add_item"; nothing without an array.
    void AddItem(const runtime::Value& element);
    // Announces "evt_clr"; the array is left as it is.
    void removeAll();

    std::string className() const override { return "LMDataProvider"; }

private:
    std::shared_ptr<runtime::Array> _data;
};

}  // namespace common::uiComponents::LMList
