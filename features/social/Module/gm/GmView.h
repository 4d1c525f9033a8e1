#pragma once
// The developer command panel (pop-up 16, layout "gm/gm.ui"): a scrolling grid
// of labelled buttons, each sending one developer command, and a close button.
// Only ClientGM's "c:4" opens it, on the desktop build; the window event of its
// key has no listener. Built once per account: the logout's sweep of the
// account's singletons ends it, wherever it was left (even off its layer).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace engine::display {
class Sprite;
}
namespace common::uiComponents {
class ButtonEx;
}
namespace common::uiComponents::help {
class ScrollPanelHelp;
}

namespace Module::gm {

class GmItem;

class GmView : public GameBase::WindowMgr::view::PopContainer {
    VELMORA_SINGLETON(GmView, Shared, getInstance, Account)

public:
    static constexpr int32_t KEY = 16;
    static constexpr int32_t STYLE = 1;
    static constexpr int32_t WIDTH = 960;
    static constexpr int32_t HEIGHT = 640;
    static constexpr const char* LAYOUT = "gm/gm.ui";
    static constexpr const char* ITEM_LAYOUT = "gm/gmItem.ui";
    static constexpr double VIEW_WIDTH = 720, VIEW_HEIGHT = 470;
    static constexpr const char* CLOSE_TEXTURE = "Button_upSkin1";
    static constexpr const char* CLOSE_NAME = "_btnClose";
    static constexpr int32_t TEXT_CLOSE = 634;
    static constexpr double CLOSE_X = 320, CLOSE_Y = 700;
    static constexpr int32_t COLUMNS = 5;
    static constexpr double COLUMN_STEP = 125, ROW_STEP = 60;
    // The grid's cells in order: a text number, or 0 for a cell without a button.
    static const std::vector<int32_t>& cells();

    ~GmView() override;
    std::string className() const override { return "GmView"; }

    void setIsPop(bool value) override;
    void loadTextureComplete(const runtime::Value& bytes);
    void initView();
    void addGm();
    void dispose() override;

    const std::vector<std::shared_ptr<GmItem>>& items() const { return mItems; }
    const std::shared_ptr<::common::uiComponents::help::ScrollPanelHelp>& scroll() const { return _scroll; }

protected:
    // The panel's own initView (its command list) is an overload.
    using PopContainer::initView;
    void onInitView() override;

private:
    GmView();

    std::shared_ptr<engine::display::Sprite> mContent;
    std::shared_ptr<::common::uiComponents::help::ScrollPanelHelp> _scroll;
    std::shared_ptr<::common::uiComponents::ButtonEx> _btnClose;
    std::vector<std::shared_ptr<GmItem>> mItems;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::gm
