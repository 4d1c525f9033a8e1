#pragma once
// The trial's drop preview: up to four item icons in their quality frames over a
// dimmed screen, on the tips layer, with a close button; touching an item opens
// its information and leaves the preview open.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::display {
class DisplayObject;
class Image;
}  // namespace engine::display
namespace engine::events {
class Event;
}

namespace Module::bosstest::view {

class BossTestDiaoLuoView : public GameBase::WindowMgr::view::ModuleBaseView {
    VELMORA_SINGLETON(BossTestDiaoLuoView, Shared, getInstance, Account)
public:
    static constexpr const char* LAYOUT = "bosstest/bossshilian_diaoluo.ui";
    static constexpr const char* ICON = "_N_icon_item_";
    static constexpr const char* FRAME = "_N_icon_bg_";
    static constexpr const char* CLOSE_BUTTON = "_N_btn_close";
    static constexpr uint32_t DIM_COLOR = 0x88000000;

    BossTestDiaoLuoView();
    ~BossTestDiaoLuoView() override;
    std::string className() const override { return "BossTestDiaoLuoView"; }

    // Shows `ids` (keep: the ids given before).
    void showTip(const std::vector<int32_t>& ids, bool keep = false);
    void drawBg();
    void onTouchHandler(engine::events::Event* e);
    void showInfo(engine::events::Event* e);
    // On the tips layer now.
    bool shown() const;
    const std::vector<int32_t>& goodsIds() const { return _goodsIdArr; }

    void dispose() override;

protected:
    void onInitView() override;

private:
    std::vector<int32_t> _goodsIdArr;
    std::map<const engine::display::DisplayObject*, int32_t> _idDic;
    std::shared_ptr<engine::display::Image> _img;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::bosstest::view
