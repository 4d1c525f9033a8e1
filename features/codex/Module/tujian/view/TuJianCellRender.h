#pragma once
// One hero group of the older album: the three display heroes' heads, lit or
// greyed with the "not got" mark by the collected state of the group's heroes,
// the series and group name, and the bonus split at its "+". A tap on a head
// opens that display hero's profile.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::display {
class DisplayObjectContainer;
}
namespace common::uiComponents {
class BitmapEx;
}
namespace Module::tujian::model {
class TuJianZuHeVo;
}

namespace Module::tujian::view {

class TuJianCellRender : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Group = std::shared_ptr<model::TuJianZuHeVo>;
    static constexpr const char* LAYOUT = "tujian/tujian_huadong3.ui";
    static constexpr const char* HEAD = "tujian_head_";
    static constexpr const char* HEAD_DIR = "Assets/ModelPic/Player/Head/";
    static constexpr const char* NOT_GOT = "tujian_wz_whd";
    static constexpr uint32_t GREY = 0xAAAAAA;
    static constexpr int32_t ICON_NUM = 3;
    static constexpr int32_t TEXT_BONUS = 256;

    TuJianCellRender();
    ~TuJianCellRender() override;
    std::string className() const override { return "TuJianCellRender"; }

    void setData(Group data);
    const Group& data() const { return _data; }
    void updateItem(const Group& vo);
    void updateHead(int32_t id, bool lit, int32_t index);
    // A tap on head slot `index` (0 to 2).
    void onSelectTuJianHead(int32_t index);
    void dispose() override;

    engine::display::DisplayObjectContainer* head(int32_t index) const { return _vecParentTuJianHead.at(index); }
    ::common::uiComponents::BitmapEx* notGot(int32_t index) const { return _vecImgNotGet.at(index); }

protected:
    void onInitView() override;

private:
    void initItem();

    Group _data;
    std::array<engine::display::DisplayObjectContainer*, ICON_NUM> _vecParentTuJianHead{};
    std::array<::common::uiComponents::BitmapEx*, ICON_NUM> _vecImgNotGet{};
    std::array<std::string, ICON_NUM> mHeads;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::tujian::view
