#pragma once
// One difficulty's reward list on the hero hall page, and its cell: the
// item's icon, name in its quality colour, count and frame; a tap opens the
// item's information.
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Socket::ylhouse {
class SCMD4901GoodsInfo;
}
namespace common::Consts {
class ColorTxt;
}

namespace Module::huizhangcopy::view {

class YLGoodsItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "ylhouse/ylhouse_prize_list.ui";

    explicit YLGoodsItem(std::shared_ptr<Socket::ylhouse::SCMD4901GoodsInfo> goods);
    std::string className() const override { return "YLGoodsItem"; }
    void setInfo(const std::shared_ptr<Socket::ylhouse::SCMD4901GoodsInfo>& goods);
    void showInfo();
    const std::shared_ptr<Socket::ylhouse::SCMD4901GoodsInfo>& goods() const { return _scmdGoods; }

protected:
    void onInitView() override;

private:
    std::shared_ptr<Socket::ylhouse::SCMD4901GoodsInfo> _scmdGoods;
    std::shared_ptr<::common::Consts::ColorTxt> _colorTf;
    runtime::Subscriptions mTouch;
};

class YLGoodsList : public ::common::uiComponents::LMList::LMList {
public:
    YLGoodsList() : LMList(110, 110, 3, 0, 1, 1, 0, 0) {}
    std::string className() const override { return "YLGoodsList"; }
    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) override;
};

}  // namespace Module::huizhangcopy::view
