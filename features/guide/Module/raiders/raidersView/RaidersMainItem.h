#pragma once
// One entry of a main help page: title, description and picture. A tap follows
// the entry's link by its type: another help page, the hero codex, or the
// content area holding the window the type names.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::Consts {
class ColorTxt;
}
namespace Module::raiders::vo {
class RaidersMainCfg;
}

namespace Module::raiders::raidersView {

class RaidersMainItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Row = std::shared_ptr<vo::RaidersMainCfg>;
    static constexpr const char* LAYOUT = "raiders/raiders_main.ui";
    static constexpr const char* ICON_DIR = "Assets/GoodsIcon/raiders/";
    // Link types; any other is a window key.
    static constexpr int32_t TYPE_HEROES = 1, TYPE_NONE = 2, TYPE_TOPIC = 3, TYPE_BUFFS = 4, TYPE_BATTLE = 5,
                             TYPE_CODEX = 101;
    // The content areas the help pages open in.
    static constexpr int32_t CONTENT_INFO = 32, CONTENT_HEROES = 33, CONTENT_BUFFS = 35, CONTENT_BATTLE = 36;

    explicit RaidersMainItem(Row row = nullptr);
    ~RaidersMainItem() override;
    std::string className() const override { return "RaidersMainItem"; }

    void setInfo(Row row);
    const Row& vo() const { return _vo; }
    // What a tap on the entry does.
    static void link(const vo::RaidersMainCfg& row);

protected:
    void onInitView() override;

private:
    Row _vo;
    std::shared_ptr<::common::Consts::ColorTxt> _title, _des;
    engine::display::DisplayObject* _itemPic = nullptr;
    runtime::Subscription mTouch;
};

}  // namespace Module::raiders::raidersView
