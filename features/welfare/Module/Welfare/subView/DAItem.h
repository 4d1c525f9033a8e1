#pragma once
// One day cell of the sign-in page, as a grid cell (the day's item or the
// diamond icon, its marks and day label) or as one of the three detail cells
// (one good of the selected day with its amount). The detail cell of a hero
// card opens the hero's details; the third shows its item's information.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "mainscreen/GameBase/LoginAward/model/DWItemVo.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Module::Item::Record {
class ItemCfg;
}
namespace common::Display {
class EffectMovie;
}
namespace Module::YingLingNew::Start::model::vo {
class MercInitCfgVo;
}

namespace Module::Welfare::subView {

class DAItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Day = GameBase::LoginAward::model::DWItemVo;
    static constexpr const char* LAYOUT = "qd/qd_item.ui";
    static constexpr int32_t DIAMOND_ITEM = 532;
    static constexpr const char* DAY_SUFFIX = "天";
    static constexpr const char* EFFECT_BIG = "Assets/Ui/item/effect/5.atf";
    static constexpr const char* EFFECT = "Assets/Ui/item/effect/4.atf";
    static constexpr int32_t EFFECT_FRAME_RATE = 10;
    static constexpr double EFFECT_DURATION = 60;
    static constexpr double EFFECT_SCALE = 1.1;
    static constexpr int32_t EFFECT_DX = -20;
    static constexpr int32_t EFFECT_DY = -18;

    explicit DAItem(std::optional<Day> record);
    std::string className() const override { return "DAItem"; }

    // "x" and the amount; 10000 and more as whole ten-thousands and "w".
    static std::string amountText(int32_t amount);
    // The highlight of a kind: 2 the big one, any other the usual one.
    static const char* effectPath(int32_t kind) { return kind == 2 ? EFFECT_BIG : EFFECT; }

    void setInfo(std::optional<Day> record);
    const std::optional<Day>& vo() const { return _vo; }
    void onTouchHandler();
    // The highlight kind playing now, 0 when none.
    int32_t effectKind() const { return mEffectKind; }
    ~DAItem() override;

    int32_t _pos = 3;
    bool _showDay = true;
    bool _showNum = false;

protected:
    void onInitView() override;

private:
    void PlayEffect(int32_t kind);
    void OnCircleEffEnd();

    std::optional<Day> _vo;
    std::shared_ptr<Module::Item::Record::ItemCfg> _itemCfg;
    std::shared_ptr<Module::YingLingNew::Start::model::vo::MercInitCfgVo> _mercCfg;
    int32_t mEffectKind = 0;
    std::shared_ptr<::common::Display::EffectMovie> _CircleEff;
    runtime::Subscriptions mEffect;
};

}  // namespace Module::Welfare::subView
