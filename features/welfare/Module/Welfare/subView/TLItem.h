#pragma once
// One stamina row: the VIP level's portrait, title, text and amount; the row
// of the player's own level has the claim button, green while the award can
// be taken, grey otherwise.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Module::Welfare::vo {
struct TLCfg;
}

namespace Module::Welfare::subView {

class TLItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "welfare/welfare_tl_item.ui";
    static constexpr int32_t TEXT_STAMINA = 1577, TEXT_BUTTON = 188, TEXT_TAKE = 228, TEXT_WAIT = 229;
    static constexpr int32_t TEXT_UNIT = 230, TEXT_CEILING = 1644;
    static constexpr int32_t ALERT_WIDTH = 370, ALERT_HEIGHT = 200;
    static constexpr uint32_t TAKE_COLOR = 0x00FF00, WAIT_COLOR = 0x999999;

    explicit TLItem(std::shared_ptr<vo::TLCfg> row);
    std::string className() const override { return "TLItem"; }

    void setInfo(std::shared_ptr<vo::TLCfg> row);
    const std::shared_ptr<vo::TLCfg>& vo() const { return _vo; }
    // Claims the stamina, asking first when it would pass the ceiling.
    void click();

protected:
    void onInitView() override;

private:
    std::shared_ptr<vo::TLCfg> _vo;
};

}  // namespace Module::Welfare::subView
