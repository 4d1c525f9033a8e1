/*
 * Runs the mail page from filter to list to reading pop-up. A filter choice sends a list request;
 * the answer comes back separately through updateTitleView, which creates the list on first use
 * and afterwards only swaps its data. A picked row goes to the pop-up, is reported as read and is
 * redrawn in place. Pool moves switch the list's listeners on and off, and dispose takes list and
 * pop-up down together.
 */
#include "features/social/Module/mail/view/MailView.h"

#include "display/events/Event.h"
#include "display/events/Tap.h"
#include "features/social/Module/mail/control/MailSocketCtrl.h"
#include "features/social/Module/mail/model/MailType.h"
#include "features/social/Module/mail/model/vo/MailTitleInfo.h"
#include "features/social/Module/mail/view/component/MailCell.h"
#include "features/social/Module/mail/view/component/MailContent.h"
#include "features/social/Module/mail/view/component/MailList.h"
#include "platform/runtime/lang/Trace.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::mail::view {

using control::MailSocketCtrl;
using model::MailType;
using model::vo::MailTitleInfo;

MailView::MailView() {
    setKey(KEY);
    setVisible(false);
    setBtnStyle(0);
    setUiRPath(LAYOUT);
}

MailView::~MailView() {
    mSelect.cancel();
    mTouches.clear();
}

void MailView::onInitView() {
    for (const char* name : {FIGHT_BUTTON, BROADCAST_BUTTON})
        if (auto* button = getChildDeeply(name)) {
            const bool fight = std::string(name) == FIGHT_BUTTON;
            mTouches += engine::events::onTap(*button, [this, fight] {
                if (fight)
                    fightBtnTouchHandler();
                else
                    broadcastBtnTouchHandler();
            });
        }
    // The first list request waits in _initView for the cell layout, which the rows are built
    // from.
    loadClass({CELL_LAYOUT}, runtime::Delegate<>(mTouches.bind([this] { _initView(); })));
}

void MailView::_initView() {
    setVisible(true);
    showFilter();
}

void MailView::setIsPop(bool value) {
    if (!value) return;
    // Before the layout is built no request is sent here; _initView sends it once loading is done.
    if (layoutBuilt()) showFilter();
    popView();
}

void MailView::showFilter() {
    if (mSelectedFilter == FIGHT_BUTTON)
        select(FIGHT_BUTTON, BROADCAST_BUTTON, MailType::BATTLEINFO);
    else
        select(BROADCAST_BUTTON, FIGHT_BUTTON, MailType::NOTICE);
}

void MailView::updateTitleView(const Titles& titles) {
    // A list that comes before the layout is dropped; the request made by _initView brings a new
    // one.
    if (!layoutBuilt()) return;
    if (!_mailList) {
        // The placeholder only lends its position and is then removed; without one the list sits
        // at 0, 0.
        auto* place = getChildDeeply(LIST_PLACE);
        _mailList = std::make_shared<component::MailList>();
        _mailList->setX(place ? place->x() : 0);
        _mailList->setY(place ? place->y() : 0);
        skin()->addChild(_mailList);
        if (place) place->removeFromParent();
        mSelect = _mailList->addEventListener(
            component::MailList::SELECT,
            engine::events::EventListener([this](engine::events::Event* e) { onMailSelectedHandler(e->data()); }));
    }
    auto data = std::make_shared<runtime::Array>();
    data->reserve(titles.size());
    for (const auto& title : titles) data->push_back(runtime::Value(title));
    _mailList->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(std::move(data)));
}

void MailView::onMailSelectedHandler(const runtime::Value& record) {
    auto info = record.as<MailTitleInfo>();
    if (!info) return;
    mailContent()->showContent(info);
    MailSocketCtrl::getInstance()->readMail(info->mailId);
    // The record holds a copy of the mail's status, so readMail's mark on the mail does not reach
    // it; it is set here for the row to redraw as read.
    info->readStatus = 1;
    // A touched item that is null or not a mail row fails the cast, and nothing is redrawn.
    if (_mailList)
        if (auto* row = dynamic_cast<component::MailCell*>(_mailList->LastTouchedItem().get())) row->setMailInfo(info);
}

void MailView::select(const char* on, const char* off, int32_t type) {
    mSelectedFilter = on;
    showChosen({on, off}, on);
    MailSocketCtrl::getInstance()->requestMailist(type);
}

void MailView::fightBtnTouchHandler() {
    runtime::trace("select 战况");
    select(FIGHT_BUTTON, BROADCAST_BUTTON, MailType::BATTLEINFO);
}

void MailView::broadcastBtnTouchHandler() {
    runtime::trace("select 公告");
    select(BROADCAST_BUTTON, FIGHT_BUTTON, MailType::NOTICE);
}

bool MailView::filterSelected(const std::string& button) const { return mSelectedFilter == button; }

void MailView::OnGetFromPool() {
    // No list exists before the first answer. This undoes the RemoveListener done when the page
    // was put back.
    if (layoutBuilt() && _mailList) _mailList->AddListener();
    ContentView::OnGetFromPool();
}

void MailView::OnPutIntoPool() {
    if (_mailList) _mailList->RemoveListener();
    ContentView::OnPutIntoPool();
}

const std::shared_ptr<component::MailContent>& MailView::mailContent() {
    if (!_mailContent) _mailContent = std::make_shared<component::MailContent>();
    return _mailContent;
}

void MailView::dispose() {
    mSelect.cancel();
    mTouches.clear();
    // Moving the pointer out first leaves the member null while dispose() runs, so a call back
    // into the page finds no half-disposed list.
    if (auto list = std::move(_mailList)) list->dispose();
    _mailList.reset();
    if (auto pop = std::move(_mailContent)) pop->dispose();
    _mailContent.reset();
    ContentView::dispose();
}

}  // namespace Module::mail::view
