/*
 * Shows privilege records as text lines, four rows at a time, on an opaque background. New and
 * reused cells both get their record through privilegeOf, which takes it out of its box.
 */
#include "mainscreen/GameBase/vip/view/VipTextList.h"

#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "mainscreen/GameBase/vip/view/VipTextCell.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace GameBase::vip::view {

namespace {
// A value that holds no such record gives null, and a new VipTextCell then stays without text.
std::shared_ptr<model::VIPPrivilege> privilegeOf(const runtime::Value& record) {
    const auto* boxed = record.unbox<model::VipManager::Privilege>();
    return boxed ? *boxed : nullptr;
}
}  // namespace

VipTextList::VipTextList(engine::display::DisplayObject* container) : SimpleList(container) {
    barGap = BAR_GAP;
    if (auto* help = scrollHelp()) {
        help->bgColor = BG_COLOR;
        help->bgAlpha = 1;
    }
}

void VipTextList::initGirdArgs() {
    _col = 1;
    _row = 4;
    // The row height and gap add up to 35, the height VipTextCell gives its text field.
    _colSide = 365;
    _rowSide = 32;
    _rowGap = 3;
    SimpleList::initGirdArgs();
}

VipTextList::DisplayObjectPtr VipTextList::fillCell(const runtime::Value& record) {
    return std::make_shared<VipTextCell>(privilegeOf(record));
}

void VipTextList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& record) {
    if (auto* line = dynamic_cast<VipTextCell*>(cell.get())) line->setData(privilegeOf(record));
}

}  // namespace GameBase::vip::view
