#pragma once
// The single-award tip: one award (an item, a hero or a fixed award kind) with
// its count and a description line, on the top layer over a dimmed screen; a
// touch that ends anywhere closes it. The last call wins; a call made before
// the layout is built is shown once it is.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace common::uiComponents {
class BitmapEx;
}

namespace Module::sysTips::tips {

class AwardTip : public GameBase::WindowMgr::view::ModuleBaseView {
    VELMORA_SINGLETON(AwardTip, Ref, getInstance, Process)
public:
    // resetInstance() takes the tip off the screen first.
    void endSingleton();
    static constexpr const char* LAYOUT = "welfare/welfare_award_tips.ui";
    static constexpr int32_t ITEM = 1;
    static constexpr int32_t HERO = 2;
    // The fixed kinds' texts, for kinds 3 to 6.
    static constexpr int32_t TEXT_KIND_3 = 301;

    AwardTip();
    ~AwardTip() override;
    std::string className() const override { return "AwardTip"; }

    void showTip(int32_t type, int32_t cfgId, int32_t value, const std::string& des);

    int32_t type() const { return _type; }
    int32_t cfgId() const { return _cfgId; }
    int32_t value() const { return _value; }
    const std::string& des() const { return _des; }
    bool isOpen() const;

protected:
    void onInitView() override;

private:
    void drawBg();
    void onTouchHandler(engine::events::Event* event, const runtime::Value& data);

    int32_t _type = 0;
    int32_t _cfgId = 0;
    int32_t _value = 0;
    std::string _des;
    engine::text::TextField* _txt1 = nullptr;
    engine::text::TextField* _txt2 = nullptr;
    engine::text::TextField* _txt3 = nullptr;
    common::uiComponents::BitmapEx* _itemPic = nullptr;
    std::shared_ptr<engine::display::Image> _img;
    runtime::Subscription mStageTouch;
};

}  // namespace Module::sysTips::tips
