#pragma once
// The hero bag (window key 122): a full-screen window over the main view with
// three tabs, the heroes to decompose (1), the fragments (2) and the other
// items (3). It opens on the tab stored in YLCailiaoMgr::_curTab and stores
// the tab shown; its tabs listen to the bus only while it is open.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace common::uiComponents {
class BitmapEx;
}
namespace engine::text {
class TextField;
}

namespace Module::YingLingNew::YLBag::view {

class YLBagChipView;
class YLBagDecomposeView;
class YLBagElseView;
class YLBagTab;

class YLBagMainView : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr int32_t KEY = 122;
    static constexpr const char* LAYOUT = "yingling/yingling_bag.ui";
    static constexpr const char* BACKGROUND_CHILD = "_N_canvas_top";
    static constexpr const char* BACKGROUND = "Assets/singleTexture/contentbg/23.png";
    static constexpr uint32_t TAB_ON = 0xFFFF00;
    static constexpr uint32_t TAB_OFF = 0xAAAAAA;
    static constexpr const char* TEXTURE_ON = "tujian_bn_choose";
    static constexpr const char* TEXTURE_OFF = "tujian_bn_nochoose";
    static constexpr const char* ATLAS = "main";

    // The three arguments are not read.
    YLBagMainView(int32_t = 1, int32_t = 0, int32_t = 0);
    ~YLBagMainView() override;
    std::string className() const override { return "YLBagMainView"; }

    void setIsPop(bool value) override;
    void setCurTab(int32_t tab);
    void addEvent();
    void removeEvent();
    void updateInfo();
    void close() { setIsPop(false); }
    void OpenTujian();

    YLBagDecomposeView* decomposeView() const { return _decomposeView.get(); }
    YLBagChipView* chipView() const { return _chipView.get(); }
    YLBagElseView* elseView() const { return _elseView.get(); }
    engine::text::TextField* tabText(int32_t tab) const;
    ::common::uiComponents::BitmapEx* tabButton(int32_t tab) const;
    // The view of tab 1, 2 or 3; null for any other.
    YLBagTab* tabView(int32_t tab) const;

    void dispose() override;

protected:
    void onInitView() override;

private:
    std::array<engine::text::TextField*, 4> _tabTxtArr{};
    std::array<::common::uiComponents::BitmapEx*, 4> _tabBgArr{};
    std::shared_ptr<YLBagDecomposeView> _decomposeView;
    std::shared_ptr<YLBagChipView> _chipView;
    std::shared_ptr<YLBagElseView> _elseView;
    engine::display::DisplayObject* _bg = nullptr;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::YingLingNew::YLBag::view
