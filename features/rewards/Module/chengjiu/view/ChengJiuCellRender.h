#pragma once
// One achievement row: the level's reward and description, the progress as
// "current/target" with its bar, and the claim button, the not-reached mark or
// the finished mark. The whole row is the touch target (the list's "select").
#include <cstdint>
#include <optional>
#include <string>

#include "features/rewards/Module/chengjiu/model/vo/ChengJiuRowVo.h"
#include "ui/GameBase/WindowMgr/view/BaseView.h"

namespace Module::chengjiu::view {

class ChengJiuCellRender : public GameBase::WindowMgr::view::BaseView {
public:
    static constexpr const char* LAYOUT = "chengjiu/huadong.ui";
    static constexpr int32_t TEXT_PROGRESS = 1310;
    static constexpr int32_t TEXT_CLAIM = 253;

    ChengJiuCellRender();
    std::string className() const override { return "ChengJiuCellRender"; }

    const std::optional<model::vo::ChengJiuRowVo>& data() const { return _data; }
    void setData(const model::vo::ChengJiuRowVo& row);
    void updateView();
    int32_t progressWidth() const { return _progressWidth; }
    void dispose() override;

protected:
    void onInitView() override;

private:
    std::optional<model::vo::ChengJiuRowVo> _data;
    int32_t _progressWidth = 0;
};

}  // namespace Module::chengjiu::view
