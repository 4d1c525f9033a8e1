#pragma once
// One tab of the content area. The records live in the tab table and are
// shared with the tab bar and the main window's event centre, so the selection
// and the badge count stay on them between openings.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Object.h"

namespace GameBase::Main::view::map {

class TabInfo : public runtime::Object {
public:
    TabInfo(int32_t key, std::string name) : key(key), name(std::move(name)) {}

    std::string className() const override { return "TabInfo"; }

    int32_t key = 0;
    std::string name;
    bool isSelected = false;
    // Badge count; 0 shows no badge.
    int32_t msgNum = 0;
};

using TabInfos = std::vector<std::shared_ptr<TabInfo>>;

// A row of the tab table: the tabs in bar order, the page opened when a
// request names none, and the number of the title image.
struct ContentEntry {
    TabInfos tabs;
    int32_t defaultKey = 0;
    int32_t titleImage = 1;
};

}  // namespace GameBase::Main::view::map
