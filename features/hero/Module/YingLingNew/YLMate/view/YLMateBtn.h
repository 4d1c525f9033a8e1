#pragma once
// A bond's button in the line-up screen's bond list: its name in the colour
// of its star, highlighted while it is the bond the screen shows.
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents {
class Canvas;
class Scale9Button;
}  // namespace common::uiComponents
namespace Module::YingLingNew::Start::model::vo {
class MercComboVo;
}

namespace Module::YingLingNew::YLMate::view {

class YLMateBtn : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Row = std::shared_ptr<Start::model::vo::MercComboVo>;

    static constexpr const char* LAYOUT = "yingling/yingling_mate_btn.ui";

    explicit YLMateBtn(Row row);
    std::string className() const override { return "YLMateBtn"; }

    // Shown once the skin exists; a null row changes nothing.
    void setInfo(Row row);
    const Row& vo() const { return _vo; }
    ::common::uiComponents::Canvas* selectMark() const { return _select; }
    ::common::uiComponents::Scale9Button* titleButton() const { return _title; }
    void dispose() override;

protected:
    void onInitView() override;

private:
    Row _vo;
    ::common::uiComponents::Canvas* _select = nullptr;
    ::common::uiComponents::Scale9Button* _title = nullptr;
    runtime::Subscription mTouch;
};

}  // namespace Module::YingLingNew::YLMate::view
