#pragma once
// The award list's scrolling list and its cells: icon, name and count of one
// award, with a badge for a hero's rank. Tapping a hero cell (not a drag) opens
// the hero's information window.
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"
#include "ui/common/uiComponents/SimpleList.h"

namespace Socket::itemCmd {
class SCMD1299Info;
}
namespace engine::text {
class TextField;
}
namespace common::uiComponents {
class BitmapEx;
class Canvas;
}  // namespace common::uiComponents

namespace Module::sysTips::tips {

class AwardItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "welfare/welfare_award_item.ui";
    using Award = std::shared_ptr<Socket::itemCmd::SCMD1299Info>;

    explicit AwardItem(Award entry);
    ~AwardItem() override;
    std::string className() const override { return "AwardItem"; }

    void setInfo(const Award& entry);
    const Award& entry() const { return _cmd; }

protected:
    void onInitView() override;

private:
    void onTouchHandler(engine::events::Event* event, const runtime::Value& data);

    Award _cmd;
    engine::text::TextField* _txt2 = nullptr;
    engine::text::TextField* _num = nullptr;
    engine::text::TextField* _num2 = nullptr;
    common::uiComponents::BitmapEx* _itemPic = nullptr;
    common::uiComponents::Canvas* _jy = nullptr;
    runtime::Subscription mTouch;
};

class AwardList : public common::uiComponents::SimpleList {
public:
    explicit AwardList(engine::display::DisplayObject* container = nullptr);
    std::string className() const override { return "AwardList"; }

    void initGirdArgs() override;
    DisplayObjectPtr fillCell(const runtime::Value& item) override;
    void updateCell(const DisplayObjectPtr& cell, const runtime::Value& data) override;
};

}  // namespace Module::sysTips::tips
