#pragma once
// One row of the treasure composition page: the treasure that comes out (icon,
// name in its grade colour, main attribute at level 1, a hint about its random
// attributes), the row's description, the pieces held against the pieces one
// composition takes, and the compose button (or the red mark for too few).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents {
class Canvas;
class Scale9Button;
}  // namespace common::uiComponents
namespace engine::text {
class TextField;
}
namespace Module::Equip::view {
class EquipItem;
}
namespace Module::treasure::vo {
class TreasureCpCfg;
}

namespace Module::treasure::treasureCompose {

class TComposeItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Row = std::shared_ptr<vo::TreasureCpCfg>;
    static constexpr const char* LAYOUT = "item/item_compose.ui";
    static constexpr uint32_t GREEN = 0x00FF00, RED = 0xFF0000;
    // Texts: the button, the red mark, the random-attribute hints of qualities
    // 2, 3, 4 and of 5 and 6.
    static constexpr int32_t TEXT_BUTTON = 633, TEXT_TOO_FEW = 1586;
    static constexpr int32_t TEXT_RANDOM_2 = 365, TEXT_RANDOM_3 = 366, TEXT_RANDOM_4 = 367, TEXT_RANDOM_HIGH = 1681;

    explicit TComposeItem(Row row = nullptr);
    ~TComposeItem() override;
    std::string className() const override { return "TComposeItem"; }

    void setInfo(Row row);
    // The compose button's tap (a touch that ended, the list not dragged).
    void compose();

    const Row& vo() const { return _vo; }
    int32_t cpNum() const { return _cpNum; }
    bool canCompose() const;

protected:
    void onInitView() override;

private:
    Row _vo;
    engine::text::TextField *_itemNum = nullptr, *_name = nullptr, *_des = nullptr, *_value = nullptr;
    engine::text::TextField *_random_att = nullptr, *_redTxt = nullptr;
    engine::text::TextField *_att = nullptr, *_def = nullptr, *_hp = nullptr;
    std::shared_ptr<Module::Equip::view::EquipItem> _equip;
    ::common::uiComponents::Scale9Button* _btnCp = nullptr;
    ::common::uiComponents::Canvas* _redTab = nullptr;
    int32_t _cpNum = 1;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::treasure::treasureCompose
