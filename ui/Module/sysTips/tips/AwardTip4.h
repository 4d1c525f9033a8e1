#pragma once
// Information on one item (name, description, owned count, icon), centred on
// the tips layer over a dimmed screen, with a close button.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"
#include "ui/Module/sysTips/tips/AwardRecords.h"

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace common::uiComponents {
class BitmapEx;
class Canvas;
}  // namespace common::uiComponents

namespace Module::sysTips::tips {

class AwardTip4 : public GameBase::WindowMgr::view::ModuleBaseView {
    VELMORA_SINGLETON(AwardTip4, Ref, getInstance, Process)
public:
    // resetInstance() takes the tip off the screen first.
    void endSingleton();
    static constexpr const char* LAYOUT = "welfare/item_tip.ui";
    static constexpr int32_t TEXT_CLOSE = 634;
    static constexpr int32_t TEXT_OWNED = 1353;

    AwardTip4();
    ~AwardTip4() override;
    std::string className() const override { return "AwardTip4"; }

    // The item to describe; set before showTip.
    std::optional<AwardItemRecord> itemCfg;
    void showTip();
    void onTouchHandler();
    bool isOpen() const;

protected:
    void onInitView() override;

private:
    engine::text::TextField* _itemNameTf = nullptr;
    engine::text::TextField* _itemDescTf = nullptr;
    engine::text::TextField* _itemNumTf = nullptr;
    common::uiComponents::BitmapEx* _itemIconBitmap = nullptr;
    common::uiComponents::Canvas* _itemIconTab = nullptr;
    std::shared_ptr<engine::display::Image> _mask;
};

}  // namespace Module::sysTips::tips
