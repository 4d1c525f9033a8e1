#pragma once
// One prize cell of the lucky draw grid: the prize's icon, amount and frame,
// the selection frame the running light switches, the count won and the
// highlight effect of a prize the server marks.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::Display {
class EffectMovie;
}
namespace Module::Welfare::vo {
struct QFCfg;
}

namespace Module::Welfare::subView::newQF {

class NewQFItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "welfare/welfare_qfgood.ui";
    static constexpr int32_t TYPE_ITEM = 1, TYPE_HERO = 2;
    static constexpr int32_t FIRST_GRADE = 4, FIXED_GRADE = 5;
    static constexpr int32_t EFFECT_FRAME_RATE = 10;
    static constexpr int32_t EFFECT_SECONDS = 60;
    static constexpr int32_t EFFECT_DX = -12, EFFECT_DY = -13;
    // Item classes whose definition opens the equipment comparison.
    static constexpr int32_t CLASS_WEAPON = 1, CLASS_HERO_ITEM = 2, CLASS_ARMOUR = 4, CLASS_JEWEL = 5;

    explicit NewQFItem(std::shared_ptr<vo::QFCfg> vo = nullptr);
    ~NewQFItem() override;
    std::string className() const override { return "NewQFItem"; }

    // The fixed icon of the prize kinds 3 to 6; empty for other kinds.
    static std::string fixedIcon(int32_t type);
    static const char* effectPath(int32_t kind);

    void setInfo(std::shared_ptr<vo::QFCfg> vo);
    const std::shared_ptr<vo::QFCfg>& vo() const { return _vo; }
    void setIsSelect(bool value);
    bool isSelect() const { return _isSelect; }
    // "x" + n, or empty below 1.
    void setGotNum(int32_t n);
    std::string gotText() const;
    std::string numText() const;
    void PlayEffect(int32_t kind);
    void OnCircleEffEnd();
    int32_t effectKind() const { return _effectKind; }
    void onTouchHandler();
    void OnRemoveFromStage();

protected:
    void onInitView() override;

private:
    std::shared_ptr<vo::QFCfg> _vo;
    bool _isSelect = false;
    engine::display::DisplayObject* _selectPic = nullptr;
    int32_t _gotNum = 0;
    int32_t _effectKind = 0;
    std::shared_ptr<::common::Display::EffectMovie> _CircleEff;
    runtime::Subscriptions mEffect, mStage;
};

}  // namespace Module::Welfare::subView::newQF
