#pragma once
// The confirm-spend tip: "spend this much of this currency?" with OK and cancel.
// Its data is {type: 1 gold, 2 crystals, 3 diamonds, 4 the fourth currency;
// money: the price; content, okLabel, cacelLabel: optional texts; callBack: a
// boxed CallBack}, called with the name of the pressed button after the tip has
// closed. Closed any other way (replaced by another tip, the mask, hide) it
// answers "cancelBtn", so no caller is left waiting.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::events {
class TouchEvent;
}
namespace engine::text {
class TextField;
}
namespace common::uiComponents {
class BitmapEx;
class Canvas;
class Scale9Button;
}  // namespace common::uiComponents

namespace Module::sysTips::tips {

class SaleTip : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* NAME = "SaleTip";
    static constexpr const char* OK_BUTTON = "okBtn";
    static constexpr const char* CANCEL_BUTTON = "cancelBtn";
    static constexpr int32_t GOLD = 1;
    static constexpr int32_t CRYSTAL = 2;
    static constexpr int32_t DIAMOND = 3;
    static constexpr int32_t FOURTH = 4;
    static constexpr int32_t TEXT_OK = 305;
    static constexpr int32_t TEXT_CANCEL = 306;
    static constexpr int32_t TEXT_QUESTION = 307;
    static constexpr double PANEL_WIDTH = 450;
    static constexpr double PANEL_HEIGHT = 210;
    using CallBack = std::function<void(const std::string& button)>;

    SaleTip();
    ~SaleTip() override;

    const runtime::Value& data() const { return value; }
    virtual void setData(const runtime::Value& data);

    void dispose() override;

    // Parts, for layouts and tests.
    std::shared_ptr<common::uiComponents::Canvas> panel;
    std::shared_ptr<common::uiComponents::Scale9Button> okBtn;
    std::shared_ptr<common::uiComponents::Scale9Button> cancelBtn;
    std::shared_ptr<engine::text::TextField> content;
    std::shared_ptr<common::uiComponents::BitmapEx> icon;
    std::shared_ptr<engine::text::TextField> money;

    std::string className() const override { return "SaleTip"; }

protected:
    virtual void initViewX();
    virtual void onTouchHandle(engine::events::TouchEvent* event, common::uiComponents::Scale9Button* button);
    virtual void layout();

private:
    std::shared_ptr<common::uiComponents::Scale9Button> makeButton(const std::string& name, int32_t caption,
                                                                   double x);
    void answer(const std::string& button);

    runtime::Value value = runtime::Value::null();
    bool mAnswered = false;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::sysTips::tips
