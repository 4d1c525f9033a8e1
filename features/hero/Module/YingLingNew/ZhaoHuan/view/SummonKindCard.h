#pragma once
// What the paid and the free summon card share: the kind they show, its
// picture and two coloured texts, the card's ground, and a tap that ended no
// drag summoning the kind.
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents {
class BitmapEx;
}
namespace Module::YingLingNew::Start::model::vo {
class MercZhaoHuanCfgVo;
}

namespace Module::YingLingNew::ZhaoHuan::view {

class SummonKindCard : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Kind = std::shared_ptr<Start::model::vo::MercZhaoHuanCfgVo>;

    const Kind& data() const { return _Data; }
    virtual void update(Kind record) = 0;
    virtual void onZhaoHuan() = 0;

protected:
    // The card's own constructor names its layout, once it can build it.
    explicit SummonKindCard(Kind record);
    // The card's ground, the badge hidden, the picture found, taps bound.
    void setUpCard();
    // The kind's picture and its two coloured texts.
    void showKind();

    Kind _Data;
    ::common::uiComponents::BitmapEx* _RoleIcon = nullptr;

private:
    runtime::Subscription mTap;
};

}  // namespace Module::YingLingNew::ZhaoHuan::view
