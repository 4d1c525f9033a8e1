#pragma once
// One area (chapter) of "area.xml"; the catalogue writes its open flag.
#include <cstdint>
#include <string>

#include "platform/runtime/events/RuntimeEvents.h"

namespace Module::Copy::Entry::model {

class AreaVo : public runtime::EventDispatcher {
public:
    static constexpr const char* SELECTED_CHANGED = "SELECTED_CHANGED";

    int32_t id = 0;
    std::string name;
    bool isOpen = false;
    int32_t bgId = 0;

    bool selected() const { return _selected; }
    // Announces every store, also of the value it already has.
    void selected(bool value);

    std::string className() const override { return "AreaVo"; }

private:
    bool _selected = false;
};

}  // namespace Module::Copy::Entry::model
