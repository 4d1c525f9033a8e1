#pragma once
// One wood tool: its item icon, the count in the bag, its duration in hours and
// a mark while it is the selected tool. The tool page's list makes one per tool,
// and the page shows the selected tool in one more, large.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents {
class BitmapEx;
class Canvas;
}  // namespace common::uiComponents
namespace engine::text {
class TextField;
}
namespace Module::village::vo {
class VillageToolCfg;
}

namespace Module::village::view {

class VillageToolItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Tool = std::shared_ptr<vo::VillageToolCfg>;
    static constexpr const char* LAYOUT = "village/village_housegood.ui";
    static constexpr int32_t WIDTH = 105, HEIGHT = 100;

    explicit VillageToolItem(Tool vo = nullptr);
    std::string className() const override { return "VillageToolItem"; }

    void setInfo(const Tool& vo);
    const Tool& vo() const { return _vo; }
    ::common::uiComponents::Canvas* chosenMark() const { return _gou; }

protected:
    void onInitView() override;

private:
    Tool _vo;
    ::common::uiComponents::BitmapEx* _head = nullptr;
    engine::text::TextField* _num = nullptr;
    ::common::uiComponents::Canvas* _gou = nullptr;
    engine::text::TextField* _time = nullptr;
    std::string mHeadShown;
    int32_t mHeadToolShown = -1;
    int32_t mNumShown = -1, mTimeShown = -1, mQualityShown = -1;
};

}  // namespace Module::village::view
