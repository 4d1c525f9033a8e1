/*
 * Declares the cell that YLSelectList creates for a hero record and refills through setInfo.
 * onInitView sets the element pointers, and what the cell shows is worked out again from _vo and
 * the managers at each setInfo.
 */
#pragma once
// One hero cell of the picker list. A tap on the portrait opens the hero's
// details instead of picking it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents {
class Canvas;
}
namespace engine::text {
class TextField;
}
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}

namespace Module::YingLingNew::SelectHelper::view {

class YLSelectItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Merc = std::shared_ptr<Start::model::vo::MercBaseInfo>;
    static constexpr const char* LAYOUT = "yingling/yingling_select_item.ui";
    static constexpr const char* HEAD_DIR = "Assets/ModelPic/Player/Head/";
    // Number of star images looked up, and the count above which setStar changes from stars to
    // moons.
    static constexpr int32_t STAR_SLOTS = 5;
    static constexpr int32_t TEXT_LEAD_SKILL = 93;
    static constexpr const char* ATLAS = "main";
    // Team badges: the main team's, and any other team's.
    static constexpr const char* TEAM_TEXTURE = "YL_icon_czz";
    static constexpr const char* MATE_TEXTURE = "little_icon_xhb";

    explicit YLSelectItem(Merc vo);
    // Shown once the layout is built.
    void setInfo(Merc vo);
    // 1 to 5 stars, 6 to 10 moons.
    void setStar(int32_t star);
    void setCareer(int32_t type);

    const Merc& vo() const { return _vo; }
    // False until setInfo has run on a built layout; it then tells whether the hero last shown was
    // on loan.
    bool isLoan() const { return _isLoan; }
    // Null before onInitView, or if the layout has no _mer.
    engine::display::DisplayObject* portrait() const { return _mer; }
    std::string className() const override { return "YLSelectItem"; }

protected:
    void onInitView() override;

private:
    void touchHandler(engine::events::Event* e);

    Merc _vo;
    bool _isLoan = false;
    // Pointers into the layout, null until onInitView and afterwards where an element is missing.
    engine::text::TextField *_name = nullptr, *_lv = nullptr, *_atk = nullptr, *_def = nullptr, *_hp = nullptr;
    engine::text::TextField *_cost = nullptr, *_leadSkill = nullptr, *_flag_name = nullptr, *_flag_time = nullptr;
    std::array<::common::uiComponents::Canvas*, STAR_SLOTS> starArr{};
    engine::display::DisplayObject *_mer = nullptr, *_flag = nullptr, *_cz = nullptr;
    ::common::uiComponents::Canvas *_career = nullptr, *_tab = nullptr, *_rank_tab = nullptr, *_gou = nullptr,
                                   *_jy = nullptr;
    // Its handler captures this cell, so the subscription is kept as a member alongside the
    // portrait it listens to.
    runtime::Subscription mMerTouch;
};

}  // namespace Module::YingLingNew::SelectHelper::view
