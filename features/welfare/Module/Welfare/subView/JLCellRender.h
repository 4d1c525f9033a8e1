#pragma once
// One award row of the reward lists: name, descriptions, count, the claim
// button (green while the award can be taken, grey before) or the taken mark,
// and the icon in a frame of the award's quality. A hero award's icon opens the
// hero's details. A row reused for another award takes only the icon of the
// award it shows when its load completes.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Module::Welfare::module {
class WelfareAwardVo;
}

namespace Module::Welfare::subView {

class JLCellRender : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "welfare/welfare_jl_list.ui";
    static constexpr const char* ITEM_FOLDER = "Assets/GoodsIcon/";
    static constexpr const char* HERO_FOLDER = "Assets/ModelPic/Player/Head/";
    static constexpr int32_t TEXT_TAKEN = 187;
    static constexpr int32_t TEXT_TAKE = 253;
    static constexpr int32_t TEXT_NOT_YET = 254;
    static constexpr uint32_t TAKE_COLOR = 0x00FF00;
    static constexpr uint32_t NOT_YET_COLOR = 0x999999;

    JLCellRender();
    std::string className() const override { return "JLCellRender"; }

    static std::string iconPath(const module::WelfareAwardVo& award);
    // The frame's grade: the item's quality, the hero's star, 1 when neither is known.
    static int32_t qualityOf(const module::WelfareAwardVo& award);

    void setCellInfo(std::shared_ptr<module::WelfareAwardVo> award);
    const std::shared_ptr<module::WelfareAwardVo>& cellInfo() const { return _awardInfo; }
    void updateView();
    void _R_btnTouchHandler();
    void _R_item_picTouchHandler();
    // The icon a completed load brings, put in only while the row shows that award (false: not taken).
    bool iconLoaded(int32_t awardId, const std::string& path);

protected:
    void onInitView() override;

private:
    std::shared_ptr<module::WelfareAwardVo> _awardInfo;
};

}  // namespace Module::Welfare::subView
