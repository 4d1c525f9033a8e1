/*
 * Supplies the list base with mail rows: fillCell takes a pooled cell for a record, and updateCell
 * gives an existing cell another one.
 */
#include "features/social/Module/mail/view/component/MailList.h"

#include "features/social/Module/mail/model/vo/MailTitleInfo.h"
#include "features/social/Module/mail/view/component/MailCell.h"
#include "services/common/ObjectPool/ObjectPool.h"

namespace Module::mail::view::component {

using model::vo::MailTitleInfo;

MailList::MailList() : LMList(ITEM_WIDTH, ITEM_HEIGHT, PAGE_SIZE, 0, 1, 1, ROW_SPACE, 0) {}

MailList::DisplayObjectPtr MailList::fillCell(const runtime::Value& record) {
    auto cell = ::common::ObjectPool::ObjectPool::getObject<MailCell>();
    // A pooled cell may still hold an earlier mail, so it is refilled before it is handed out.
    cell->setMailInfo(record.as<MailTitleInfo>());
    return cell;
}

void MailList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& record) {
    if (auto* row = dynamic_cast<MailCell*>(cell.get())) row->setMailInfo(record.as<MailTitleInfo>());
}

}  // namespace Module::mail::view::component
