#pragma once
// The material-source pop-up (window key 59): one material with the count
// held, where it comes from, and buttons to go to a dungeon where it drops, to
// buy it, or to close.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace common::uiComponents {
class Scale9Button;
}
namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace Module::YingLingNew::Start::model::vo {
class MercStuff2Vo;
}

namespace Module::EquipCompose::view {

class EquipTraceView : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr int32_t KEY = 59;
    static constexpr const char* LAYOUT = "item/item_cp_trace.ui";
    // Content area 5 at its tab of key 63 sells the materials.
    static constexpr int32_t SHOP_CONTENT = 5;
    static constexpr int32_t SHOP_TAB = 63;
    // Dungeons of this kind are the ones a material of every fifth dungeon leads to.
    static constexpr int32_t COPY_TYPE_NORMAL = 1;
    static constexpr int32_t TEXT_CLOSE = 1388;
    static constexpr int32_t TEXT_GO = 1522;
    static constexpr int32_t TEXT_BUY = 1475;
    static constexpr uint32_t FONT_ON = 0xFFFFFF;
    static constexpr uint32_t FONT_OFF = 0x999999;

    EquipTraceView();
    ~EquipTraceView() override;
    std::string className() const override { return "EquipTraceView"; }

    void init();
    void setIsPop(bool value) override;
    void showInfo();
    // The dungeon the go button leads to, 0 for none.
    int32_t target() const;
    void go();
    void buy();
    void cancel();

    ::common::uiComponents::Scale9Button* goButton() const { return _btnGo; }
    engine::text::TextField* nameField() const { return _name; }
    engine::text::TextField* desField() const { return _des; }
    std::string numText() const;
    const std::string& iconPath() const { return mIconPath; }

protected:
    // The pop-up's own initView (binding its fields) is an overload.
    using PopContainer::initView;
    void onInitView() override;

private:
    void initView();
    void drawBg();

    engine::text::TextField *_name = nullptr, *_des = nullptr;
    engine::display::DisplayObjectContainer* _item = nullptr;
    ::common::uiComponents::Scale9Button* _btnGo = nullptr;
    std::shared_ptr<YingLingNew::Start::model::vo::MercStuff2Vo> _stuff;
    std::shared_ptr<engine::display::Image> _img;
    std::string mIconPath;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::EquipCompose::view
