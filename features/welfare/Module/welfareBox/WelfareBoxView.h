#pragma once
// The award box pop-up (window key 53, a child window of the main view): the
// pending boxes in a list, each with its take button, a take-all button and a
// close button; it closes itself once no box is left.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace engine::display {
class Image;
}

namespace Module::welfareBox {

class WelfareBoxList;

class WelfareBoxView : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr const char* LAYOUT = "welfare/welfare_box_main.ui";
    static constexpr int32_t TEXT_CLOSE = 1388, TEXT_TAKE_ALL = 1562;
    static constexpr double LIST_X = 52, LIST_Y = 125;
    static constexpr uint32_t BACKDROP = 0xD9000000;  // ARGB

    WelfareBoxView();
    ~WelfareBoxView() override;
    std::string className() const override { return "WelfareBoxView"; }

    void setIsPop(bool value) override;
    void setInfo();
    void drawBg();
    void close();
    void takeAll();
    void dispose() override;
    const std::shared_ptr<WelfareBoxList>& list() const { return _List; }

protected:
    void onInitView() override;

private:
    std::shared_ptr<WelfareBoxList> _List;
    std::shared_ptr<engine::display::Image> _img;
    runtime::Subscriptions mSubs, mLoad;
};

}  // namespace Module::welfareBox
