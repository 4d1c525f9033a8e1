/*
 * Carries a payload and a position from a dispatcher to its listeners, as an engine event told
 * apart by its type string. The text of a constant is what has to match on both sides, not its
 * name: ItemTouchCell, for one, travels as "ItemSelectCell".
 */
#pragma once
// The list vocabulary: changes of a data provider and taps on list cells.
#include <cstdint>
#include <memory>
#include <string>

#include "display/events/Event.h"

namespace common::uiComponents::events {

class ListEvent : public engine::events::Event {
public:
    static constexpr const char* ItemAdd = "ItemAdd";
    static constexpr const char* ItemRemove = "ItemRemove";
    static constexpr const char* ItemRemoveAll = "ItemRemoveAll";
    static constexpr const char* ItemDataChange = "ItemDataChange";
    static constexpr const char* ItemInvalidata = "ItemInvalidata";
    static constexpr const char* ItemSort = "ItemSort";
    // The tap of a cell keeps its historical text.
    static constexpr const char* ItemTouchCell = "ItemSelectCell";
    static constexpr const char* ItemTouchDown = "ItemTouchDown";
    static constexpr const char* ItemTouchUp = "ItemTouchUp";
    static constexpr const char* ItemSelected = "ItemSelected";

    // An index of -1 means that the sender gave no position, so test it before using it to look up
    // an item.
    explicit ListEvent(const std::string& type, runtime::Value data = runtime::Value::null(), int32_t index = -1,
                       bool bubbles = false)
        : Event(type, bubbles, std::move(data)), index(index) {}

    // Rebuilds the event from these four values alone; a subclass with further fields must
    // override this to keep them.
    virtual std::shared_ptr<ListEvent> clone() const {
        return std::make_shared<ListEvent>(type(), data(), index, bubbles());
    }
    std::string toString() const override {
        return "[ListEvent type=\"" + type() + "\" index=" + std::to_string(index) + "]";
    }
    std::string className() const override { return "ListEvent"; }

    int32_t index;
};

}  // namespace common::uiComponents::events
