/*
 * Connects the awakening pages and model to the server and to the event bus. Bus events open the
 * two pages, the to... methods send requests 1559 to 1561, and the handlers of the same numbers
 * pass the answers on to VocationAwakeMgr. Sending changes nothing locally: the model moves only
 * when an answer arrives. The subscriptions live in mSubs and the pages in their pooled holders,
 * and the two are released separately, by dispose and disposeViewResource.
 */
#include "features/herogrowth/Module/vocationAwake/controller/VocationAwakeCtr.h"

#include "core/Config/LanguageConfig.h"
#include "features/herogrowth/Module/vocationAwake/model/VocationAwakeMgr.h"
#include "features/herogrowth/Module/vocationAwake/view/VocationAwakePreview.h"
#include "features/herogrowth/Module/vocationAwake/view/VocationAwakeView.h"
#include "net/Socket/vocationAwake/CCMD1559.h"
#include "net/Socket/vocationAwake/CCMD1560.h"
#include "net/Socket/vocationAwake/CCMD1561.h"
#include "net/Socket/vocationAwake/SCMD1559.h"
#include "net/Socket/vocationAwake/SCMD1560.h"
#include "net/Socket/vocationAwake/SCMD1561.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::vocationAwake::controller {

using model::VocationAwakeMgr;
namespace msg = Socket::vocationAwake;

// Subscribes for the controller's whole life. Each handle must go into mSubs, since that is what
// dispose clears to stop the handlers.
VocationAwakeCtr::VocationAwakeCtr() {
    using Self = VocationAwakeCtr;
    mSubs += on(this, &Self::handler1559);
    mSubs += on(this, &Self::handler1560);
    mSubs += on(this, &Self::handler1561);
    using ::common::Events::GameDispatcher;
    using ::common::Events::MGUIEvent;
    mSubs += GameDispatcher::addNotify(MGUIEvent::EVENT_SHOW_UI_VOCATION_AWAKE, runtime::Listener(this, &Self::showView));
    mSubs += GameDispatcher::addNotify(MGUIEvent::EVENT_SHOW_UI_VOCATION_AWAKE_PREVIEW,
                                       runtime::Listener(this, &Self::showPreview));
}

void VocationAwakeCtr::showView() { _view.show(); }

// Each showing reads the skill chosen since.
void VocationAwakeCtr::showPreview() { _preview.retake().popView(); }

// The call does not say which page closed, so both holders are told.
void VocationAwakeCtr::OnViewClosed() {
    _view.onClosed();
    _preview.onClosed();
}

void VocationAwakeCtr::disposeViewResource() {
    _view.dispose();
    _preview.dispose();
}

// Defined here because the header only forward-declares the two page classes, which are complete
// in this file.
VocationAwakeCtr::~VocationAwakeCtr() = default;

// Ends the socket and bus handlers before the base is disposed, so no answer reaches a controller
// half taken down. The pages are left alone; endSingleton releases them first.
void VocationAwakeCtr::dispose() {
    mSubs.clear();
    MGController::dispose();
}

// The hero id travels as Int32 but the branch as Int8, so awakeId has to fit the smaller type.
// This message spells its field b_awakeid, unlike 1560.
void VocationAwakeCtr::toActive(int32_t merId, int32_t awakeId) {
    auto message = std::make_shared<msg::CCMD1559>();
    message->a_merId = Socket::Int32(merId);
    message->b_awakeid = Socket::Int8(awakeId);
    send(message);
}

// skillId is the `id` column of the awakening table, the same number the model compares with
// b_skillId, and not the row's skillId column.
void VocationAwakeCtr::toUpdate(int32_t merId, int32_t awakeId, int32_t skillId) {
    auto message = std::make_shared<msg::CCMD1560>();
    message->a_merId = Socket::Int32(merId);
    message->b_awakeId = Socket::Int8(awakeId);
    message->c_skillId = Socket::Int8(skillId);
    send(message);
}

void VocationAwakeCtr::toGetVocationAwakeList() { send(std::make_shared<msg::CCMD1561>()); }

// The tip shows for any non-null answer, before the model looks for the hero. Absent fields read
// as 0, and the model then changes a hero only if it holds a record under that id.
void VocationAwakeCtr::handler1559(const std::shared_ptr<msg::SCMD1559>& message) {
    if (!message) return;
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME,
                                                       runtime::Value(Config::LanguageConfig::Get(TEXT_ACTIVATED)), true,
                                                       -1, -1);
    int32_t merId = message->a_merId ? message->a_merId->value : 0;
    int32_t awakeId = message->b_awakeId ? message->b_awakeId->value : 0;
    VocationAwakeMgr::getInstance()->updateCurrentAwake(merId, awakeId);
}

// The model may keep this very message as the hero's record, so it must not be altered after being
// handed over.
void VocationAwakeCtr::handler1560(const std::shared_ptr<msg::SCMD1560>& message) {
    if (message) VocationAwakeMgr::getInstance()->addOrUpdateVocation(message);
}

// Replaces the state of all heroes at once. The setter raises no UPDATE_CURRENT_SELECT, unlike the
// paths of 1559 and 1560.
void VocationAwakeCtr::handler1561(const std::shared_ptr<msg::SCMD1561>& message) {
    if (message) VocationAwakeMgr::getInstance()->setVocationsInfo(message);
}

}  // namespace Module::vocationAwake::controller
