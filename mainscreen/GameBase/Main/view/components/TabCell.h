#pragma once
// One tab of the content area's tab bar: the tab's title, its selected look
// and a badge with the tab's count. The selection is written back into the
// tab record, so the record follows its cell.
#include <cstdint>
#include <memory>

#include "platform/runtime/lang/Subscription.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace common::uiComponents {
class Canvas;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}

namespace GameBase::Main::view::map {
class TabInfo;
}

namespace GameBase::Main::view::components {

class TabCell : public common::uiComponents::Scale9Button {
public:
    static constexpr const char* STYLE = "TabBar";
    static constexpr const char* BADGE_STYLE = "Canvas96";
    static constexpr const char* BADGE_FONT = "QV_Font";
    static constexpr double WIDTH = 125;
    static constexpr double HEIGHT = 59;
    static constexpr double FONT_SIZE = 26;

    // Throws when the UI atlas lacks the "TabBar" skin (the list makes no cell then).
    static std::shared_ptr<TabCell> create();
    explicit TabCell(std::shared_ptr<common::uiComponents::Scale9Textures> upState);

    const std::shared_ptr<map::TabInfo>& data() const { return _data; }
    void setData(const std::shared_ptr<map::TabInfo>& record);
    void setSelected(bool value);
    void setMsgNum(int32_t value);
    void onCellSelected(engine::events::Event* event);
    void dispose() override;

    common::uiComponents::Canvas* badge() const { return _msgNumCvs.get(); }
    engine::text::TextField* badgeText() const { return _numtxt.get(); }

    std::string className() const override { return "TabCell"; }

    // The cell's "select" registration on its list, ended with the cell.
    runtime::Subscription selectListener;

private:
    bool makeBadge();

    std::shared_ptr<map::TabInfo> _data;
    std::shared_ptr<common::uiComponents::Canvas> _msgNumCvs;
    std::shared_ptr<engine::text::TextField> _numtxt;
};

}  // namespace GameBase::Main::view::components
