#pragma once
// One hero cell of the panel's hero strip: head, star frame, level badge, rank
// badge, and a tick when the hero is picked for the cell's purpose.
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
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}

namespace Module::Equip::view {

class EquipMer : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Merc = std::shared_ptr<YingLingNew::Start::model::vo::MercBaseInfo>;
    static constexpr const char* LAYOUT = "item/item_equip_mer.ui";
    static constexpr const char* HEAD_DIR = "Assets/ModelPic/Player/Head/";

    EquipMer(Merc vo, int32_t selection);
    std::string className() const override { return "EquipMer"; }

    void setSelection(int32_t value) { _selection = value; }
    void setInfo(Merc vo);

    const Merc& vo() const { return _vo; }
    const std::string& headPath() const { return mHeadPath; }
    bool tickShown() const;
    bool rankShown() const;
    std::string rankStyle() const { return mRankStyle; }

    // The width the badge was given; its right edge stays where the layout put it.
    double badgeWidth() const { return mBadgeWidth; }
    double badgeRight() const { return mBadgeRight; }

protected:
    void onInitView() override;

private:
    Merc _vo;
    int32_t _selection = 1;
    std::string mHeadPath, mRankStyle;
    double mBadgeRight = 0, mBadgeWidth = 0;
    ::common::uiComponents::BitmapEx* _head = nullptr;
    ::common::uiComponents::Canvas *_tab = nullptr, *_jy = nullptr, *_gou = nullptr, *_lvBg = nullptr,
                                   *_rankTab = nullptr;
    engine::text::TextField *_lv = nullptr, *_rank = nullptr;
};

}  // namespace Module::Equip::view
