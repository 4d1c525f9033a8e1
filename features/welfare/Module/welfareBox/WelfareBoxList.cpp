/*
 * Turns the list's runtime values into award box rows: each value is unboxed to a shared box
 * pointer, which either builds a new row or refills an existing one.
 */
#include "features/welfare/Module/welfareBox/WelfareBoxList.h"

#include "features/welfare/Module/welfareBox/WelfareBoxItem.h"

namespace Module::welfareBox {

namespace {
// A value that holds no box gives a null pointer, which is passed on to the row as it is.
WelfareBoxItem::Box boxOf(const runtime::Value& item) {
    const auto* boxed = item.unbox<WelfareBoxItem::Box>();
    return boxed ? *boxed : nullptr;
}
}  // namespace

void WelfareBoxList::initGirdArgs() {
    SimpleList::initGirdArgs();
    _row = 5;
    _col = 1;
    _rowGap = 5;
    _colGap = 5;
    _rowSide = 110;
    _colSide = 530;
    barGap = 35;
}

WelfareBoxList::DisplayObjectPtr WelfareBoxList::fillCell(const runtime::Value& item) {
    return std::make_shared<WelfareBoxItem>(boxOf(item));
}

void WelfareBoxList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& item) {
    if (auto* row = dynamic_cast<WelfareBoxItem*>(cell.get())) row->setInfo(boxOf(item));
}

}  // namespace Module::welfareBox
