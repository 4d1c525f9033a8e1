#pragma once
// One gift pack of the VIP window's strip: the pack's icon in its quality
// frame, a "VIP n" caption (grey with a plain frame while the pack's level is
// above the player's) and a check mark on the selected pack.
#include <memory>
#include <string>

#include "ui/common/uiComponents/SimpleListCell.h"

namespace common::Consts {
class ColorTxt2;
}
namespace engine::events {
class Event;
}
namespace GameBase::vip::model {
class VipLevelVo;
}

namespace GameBase::vip::view {

class VipLiBaoCell : public common::uiComponents::SimpleListCell {
public:
    static constexpr const char* LAYOUT = "vip/item_bag.ui";
    static constexpr const char* LOCKED_FRAME = "Canvas2";
    static constexpr uint32_t LOCKED_COLOR = 0x999999;

    VipLiBaoCell();
    std::string className() const override { return "VipLiBaoCell"; }

    const std::shared_ptr<model::VipLevelVo>& vipLevelVo() const { return _vipLevelVo; }
    void setVipLevelVo(const std::shared_ptr<model::VipLevelVo>& row);
    bool selected() const { return _select; }
    void setSelected(bool flag);
    void updateView();
    void onCellSelected(engine::events::Event* event);

protected:
    void onInitView() override;

private:
    std::shared_ptr<model::VipLevelVo> _vipLevelVo;
    bool _select = false;
    std::shared_ptr<common::Consts::ColorTxt2> _vipLevelColorTf;
};

}  // namespace GameBase::vip::view
