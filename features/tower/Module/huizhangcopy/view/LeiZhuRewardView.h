/*
 * Splits the rewards window into three parts: the window supplies the rows, the list lays them out
 * and makes the cells, and each cell keeps its row so that it can draw it late and answer taps
 * from it. The window's list exists only after onInitView, and updates before that do nothing.
 */
#pragma once
// The emblem tower's lord seat rewards window: every seat with its lord (the
// holder, or the seat's monster group), the big level it opens at and up to
// three rewards; a reward's icon opens the item's information.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"
#include "ui/common/uiComponents/SimpleList.h"
#include "ui/common/uiComponents/SimpleListCell.h"

namespace engine::display {
class Image;
}
namespace common::uiComponents {
class BitmapEx;
}
namespace Module::huizhangcopy::vo {
class HZLeiZhuVo;
}

namespace Module::huizhangcopy::view {

class LeiZhuRewardCell : public ::common::uiComponents::SimpleListCell {
public:
    static constexpr const char* LAYOUT = "copy/item_leizhuReward.ui";
    static constexpr const char* PLAYER_HEAD_DIR = "Assets/ModelPic/Player/Head/";
    static constexpr const char* MONSTER_HEAD_DIR = "Assets/ModelPic/Monster/Head/";
    static constexpr int32_t TEXT_OPENS = 1872;
    static constexpr int32_t REWARDS = 3;

    LeiZhuRewardCell();
    std::string className() const override { return "LeiZhuRewardCell"; }
    // May be called before the skin exists and again for each new row. A null row replaces the
    // stored one but leaves the drawn contents as they are.
    void setLeiZhuInfo(std::shared_ptr<vo::HZLeiZhuVo> row);
    const std::shared_ptr<vo::HZLeiZhuVo>& leiZhuInfo() const { return _info; }
    // Switches the icon, frame, number and number background of slot k together.
    void showOrHideSomeItem(int32_t k, bool visible);
    // A tap on the reward icon of slot k (1 to 3).
    void showInfo(int32_t k);

protected:
    void onInitView() override;

private:
    // The item id in slot k, or 0 when there is none.
    int32_t rewardId(int32_t k) const;

    std::shared_ptr<vo::HZLeiZhuVo> _info;
    // Borrowed pointers to the icons in the cell's own skin, with slot k at index k - 1. They are
    // null until the first draw, and stay so for an icon the layout lacks.
    std::array<::common::uiComponents::BitmapEx*, REWARDS> _items{};
    // Set once the icons are looked up and bound, so that later rows do not bind them again.
    bool _itemsTaken = false;
    runtime::Subscriptions mTouch;
};

class LeiZhuRewardList : public ::common::uiComponents::SimpleList {
public:
    explicit LeiZhuRewardList(engine::display::DisplayObject* parent);
    std::string className() const override { return "LeiZhuRewardList"; }
    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) override;
};

class LeiZhuRewardView : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr const char* LAYOUT = "copy/view_leizhuReward.ui";
    static constexpr int32_t PARENT_GROUP = 1111;
    static constexpr int32_t TEXT_BACK = 1483;
    static constexpr uint32_t MASK_COLOR = 0x77000000;

    LeiZhuRewardView();
    ~LeiZhuRewardView() override;
    std::string className() const override { return "LeiZhuRewardView"; }
    void setIsPop(bool value) override;
    void updateView();
    void close() { setIsPop(false); }
    // Null until onInitView has run.
    LeiZhuRewardList* awardList() const { return _awardList.get(); }

protected:
    void onInitView() override;

private:
    std::shared_ptr<LeiZhuRewardList> _awardList;
    // Made once and kept, so a repeated init adds no second mask.
    std::shared_ptr<engine::display::Image> _mask;
};

}  // namespace Module::huizhangcopy::view
