#pragma once
// What the cycle panel asks of its pages: their number, their data, and
// whether they hold the active data.
#include <cstdint>

#include "platform/runtime/lang/Value.h"

namespace common::uiComponents::cycle {

class ICyclePanelCell {
public:
    virtual ~ICyclePanelCell() = default;
    virtual int32_t index() const = 0;
    virtual void setIndex(int32_t value) = 0;
    virtual void setData(const runtime::Value& value) = 0;
    virtual bool dataActive() const = 0;
};

}  // namespace common::uiComponents::cycle
