/*
 * Builds and fills the parts common to the summon cards. A derived card calls setUpCard once its
 * layout exists, which finds the picture and binds the tap, and then showKind for each kind it
 * shows. The tap ends in the derived card's onZhaoHuan.
 */
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/SummonKindCard.h"

#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercZhaoHuanCfgVo.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/SummonCards.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"

namespace Module::YingLingNew::ZhaoHuan::view {

SummonKindCard::SummonKindCard(Kind record) : _Data(std::move(record)) { _atlasName = SummonCards::MAIN_ATLAS; }

void SummonKindCard::setUpCard() {
    if (auto* bg = find<::common::uiComponents::BitmapEx>(SummonCards::BACKGROUND))
        bg->autoSearchTexture(SummonCards::CARD_BG, SummonCards::MAIN_ATLAS);
    if (auto* badge = getChildDeeply(SummonCards::BADGE)) badge->setVisible(false);
    _RoleIcon = find<::common::uiComponents::BitmapEx>(SummonCards::PICTURE);
    // A finger lifted after scrolling the list also lands on a card; without the IsMoved test that
    // would start a summon.
    mTap = engine::events::onTap(*this, [this] {
        if (!::common::uiComponents::LMList::LMScroller::IsMoved()) onZhaoHuan();
    });
}

// _Data must not be null here, and setUpCard must have run, or the picture is skipped.
void SummonKindCard::showKind() {
    if (_RoleIcon) {
        // Clears the former kind's picture so that a reused card does not show it while the new
        // one loads.
        _RoleIcon->setTexture(nullptr);
        loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_RoleIcon->shared_from_this()),
                          SummonCards::picturePath(_Data->type));
    }
    SummonCards::showColored(find<engine::text::TextField>(SummonCards::TEXT), _Data->des);
    SummonCards::showColored(find<engine::text::TextField>(SummonCards::GOODBUY), _Data->des2);
}

}  // namespace Module::YingLingNew::ZhaoHuan::view
