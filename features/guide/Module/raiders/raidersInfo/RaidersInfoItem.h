#pragma once
// One detail line of a help topic: its text and, when it leads somewhere, the
// link label. A tap opens the window the line names (the hero fragments open
// the hero bag on its fragment tab).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::Consts {
class ColorTxt;
}
namespace Module::raiders::vo {
class RaidersInfo;
}

namespace Module::raiders::raidersInfo {

class RaidersInfoItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Row = std::shared_ptr<vo::RaidersInfo>;
    static constexpr const char* LAYOUT = "raiders/raiders_info.ui";
    static constexpr const char* ICON = "Assets/GoodsIcon/raiders/9.png";
    static constexpr int32_t TEXT_LINK = 1556;
    // The hero fragment window, which the hero bag shows on this tab.
    static constexpr int32_t YINGLING_CHIP = 52;
    static constexpr int32_t CHIP_TAB = 2;

    explicit RaidersInfoItem(Row row = nullptr);
    ~RaidersInfoItem() override;
    std::string className() const override { return "RaidersInfoItem"; }

    void setInfo(Row row);
    const Row& vo() const { return _vo; }
    static void link(const vo::RaidersInfo& row);

protected:
    void onInitView() override;

private:
    Row _vo;
    std::shared_ptr<::common::Consts::ColorTxt> _des;
    runtime::Subscription mTouch;
};

}  // namespace Module::raiders::raidersInfo
