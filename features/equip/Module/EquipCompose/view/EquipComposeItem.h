#pragma once
// One recipe row: the product, up to three materials with the count held
// against the count needed, and a compose button enabled only when every
// material is there. Tapping the product opens the comparison pop-up, tapping
// a material its source pop-up.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents {
class Scale9Button;
}
namespace Module::EquipCompose::vo {
class EquipComposeCfg;
}

namespace Module::EquipCompose::view {

class EquipComposeItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Cfg = std::shared_ptr<vo::EquipComposeCfg>;
    static constexpr const char* LAYOUT = "item/item_cp_item.ui";
    static constexpr const char* SLOT_PREFIX = "good_mc_";
    static constexpr int32_t TEXT_COMPOSE = 1040;
    static constexpr uint32_t FONT_ON = 0xFFFFFF;
    static constexpr uint32_t FONT_OFF = 0x999999;

    explicit EquipComposeItem(Cfg cfg);
    std::string className() const override { return "EquipComposeItem"; }

    void setInfo(Cfg cfg);
    void setStuff(int32_t slot, int32_t id, int32_t num);
    // Slot 1 the product, 2 to 4 the materials.
    void itemTouch(int32_t slot);
    void onTouchHandler();

    const Cfg& vo() const { return _vo; }
    bool isEnough() const { return _isEnough; }
    ::common::uiComponents::Scale9Button* button() const { return _btn; }
    engine::display::DisplayObjectContainer* slot(int32_t i) const { return i >= 1 && i <= 4 ? _ItemArr[i] : nullptr; }
    std::string numText(int32_t slot) const;
    const std::string& iconPath(int32_t slot) const { return mIcons[(slot - 1) & 3]; }

protected:
    void onInitView() override;

private:
    void showIcon(int32_t slot, const std::string& path);
    void setFrame(int32_t slot, const std::string& style);

    Cfg _vo;
    bool _isEnough = true;
    std::array<engine::display::DisplayObjectContainer*, 5> _ItemArr{};
    std::array<std::string, 4> mIcons;
    ::common::uiComponents::Scale9Button* _btn = nullptr;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::EquipCompose::view
