/*
 * Sets up a one-column grid and makes each record's row view. The values are assigned before the
 * base setup runs, so that it can work with them.
 */
#include "login/GameBase/Login/view/EnterNoticeList.h"

#include "login/GameBase/Login/view/EnterNoticeItem.h"

namespace GameBase::Login::view {

void EnterNoticeList::initGirdArgs() {
    _rowSide = 60;
    _colSide = 580;
    _row = 10;
    _col = 1;
    _rowGap = 10;
    _colGap = 0;
    pageSize = 7;
    SimpleList::initGirdArgs();
}

EnterNoticeList::DisplayObjectPtr EnterNoticeList::fillCell(const runtime::Value& item) {
    return std::make_shared<EnterNoticeItem>(item);
}

}  // namespace GameBase::Login::view
