/*
 * Runs a free summon card through its three states: uses spent, waiting for the free moment, and
 * ready. update takes a kind and its count of uses left, and OnRemainTimeChg works out the state
 * from that count, the manager's moment for the kind and the server time. While on the stage the
 * card listens to the manager's remain event, so the countdown moves with its tick. The same state
 * decides whether the card can be touched, and a tap leads through onZhaoHuan to the hero
 * controller.
 */
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/ZhaoHuanFreeItem.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercZhaoHuanCfgVo.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/model/YLZhaoHuanManager.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/SummonCards.h"
#include "ui/Module/sysTips/tips/AwardRecords.h"

namespace Module::YingLingNew::ZhaoHuan::view {

using engine::text::TextField;
using model::YLZhaoHuanManager;

namespace free_card {
constexpr const char* USES_LABEL = "_N_label_time";
constexpr const char* TIME_LABEL = "_N_time_label";
constexpr const char* TIME_CAPTION = "_N_time_label_text";
constexpr const char* TIME_BG = "_N_time_canvas_bg";
}  // namespace free_card
using namespace free_card;

// The count is read from _Data because record has already been moved into the base by then.
ZhaoHuanFreeItem::ZhaoHuanFreeItem(Kind record)
    : SummonKindCard(std::move(record)), _restimes(_Data ? _Data->restimes : 0) {
    // Refreshes at once on entering the stage, since ticks raised while the card was off it were
    // not heard and the shown time may be old.
    mAdded = addEventListener(engine::events::Event::ADDED_TO_STAGE, engine::events::EventListener([this] {
                                  listenRemain(true);
                                  OnRemainTimeChg();
                              }));
    mRemoved = addEventListener(engine::events::Event::REMOVED_FROM_STAGE,
                                engine::events::EventListener([this] { listenRemain(false); }));
    setUiRPath(LAYOUT);
}

// The listener sits on the shared manager and captures this card, so it must not outlive it.
ZhaoHuanFreeItem::~ZhaoHuanFreeItem() { mRemain.cancel(); }

// Cancelling first keeps a single listener even if the card is added to the stage twice in a row.
void ZhaoHuanFreeItem::listenRemain(bool on) {
    mRemain.cancel();
    if (on)
        mRemain = YLZhaoHuanManager::getInstance()->addEventListener(YLZhaoHuanManager::EVENT_REMAIN_TIME_CHG,
                                                                     runtime::Listener([this] { OnRemainTimeChg(); }));
}

void ZhaoHuanFreeItem::onInitView() {
    if (auto* caption = find<TextField>(TIME_CAPTION)) caption->setText(Config::LanguageConfig::Get(TEXT_CAPTION));
    setUpCard();
    // The countdown parts stay hidden until update has a kind to show; with a null record they
    // remain so.
    for (const char* name : {TIME_LABEL, TIME_CAPTION, TIME_BG})
        if (auto* child = getChildDeeply(name)) child->setVisible(false);
    update(_Data);
}

void ZhaoHuanFreeItem::update(Kind record) {
    _Data = std::move(record);
    // A card taken back for another kind carries that kind's count.
    _restimes = _Data ? _Data->restimes : 0;
    if (!skin() || !_Data) return;
    showKind();
    auto* uses = find<TextField>(USES_LABEL);
    // A kind with times below 1 has no limit on its uses, so it shows no count and no reward.
    if (uses) uses->setVisible(_Data->times >= 1);
    for (const char* name : {TIME_LABEL, TIME_CAPTION, TIME_BG})
        if (auto* child = getChildDeeply(name)) child->setVisible(true);
    if (_Data->times >= 1 && uses)
        uses->setText(
            Config::LanguageConfig::substitute(TEXT_USES, {runtime::Value(_restimes), runtime::Value(_Data->times)}) +
            getCanGetReward());
    // Must come after the loop that shows all the countdown parts, because it hides the caption
    // again unless the card is waiting.
    OnRemainTimeChg();
}

// Strips the brackets from the setting and splits it at the first comma: "[{1001,5}]" becomes
// "1001,5", then id 1001 and count "5", and the result is the reward text, the item's name and
// "*5". The count stays text and is not checked. An id with no item gives an empty string, so the
// uses text stands alone.
std::string ZhaoHuanFreeItem::getCanGetReward() {
    std::string setting = GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(SYS_REWARD).toString();
    std::string clean;
    for (char c : setting)
        if (c != '[' && c != ']' && c != '{' && c != '}') clean += c;
    const size_t comma = clean.find(',');
    const std::string id = clean.substr(0, comma);
    const std::string count = comma == std::string::npos ? std::string() : clean.substr(comma + 1);
    auto item = Module::sysTips::tips::AwardRecords::findItem(runtime::Value(id).toInt());
    if (!item) return "";
    return Config::LanguageConfig::Get(TEXT_REWARD) + item->name + "*" + count;
}

void ZhaoHuanFreeItem::OnRemainTimeChg() {
    if (!skin() || !_Data) return;
    auto* time = find<TextField>(TIME_LABEL);
    auto* caption = getChildDeeply(TIME_CAPTION);
    const int32_t moment = YLZhaoHuanManager::getInstance()->GetRemainTime(_Data->type);
    const double now = GameBase::TimeMgr::TimeMgr::getInstance()->serverTime();
    // Spent uses win over the time: with times 3 and 0 left the card is locked even if its moment
    // has come. With times 0 a count of 0 means nothing, and only the moment decides.
    if (_Data->times >= 1 && _restimes == 0) {
        setTouchable(false);
        if (time) time->setText(Config::LanguageConfig::Get(TEXT_USED_UP));
        if (caption) caption->setVisible(false);
    } else if (!YLZhaoHuanManager::isReady(moment, now)) {
        // Blocks taps during the wait; onZhaoHuan itself does not test the moment.
        setTouchable(false);
        if (time) time->setText(GameBase::TimeMgr::TimeUtil::getTimeStr(moment, 0, 0));
        if (caption) caption->setVisible(true);
    } else {
        // Past, unreported and unknown moments alike: the free use is there.
        setTouchable(true);
        if (time) time->setText(Config::LanguageConfig::Get(TEXT_READY));
        if (caption) caption->setVisible(false);
    }
}

// The full roster is reported before spent uses, and either one stops the request. Nothing here
// lowers _restimes; it changes only when update brings a record.
void ZhaoHuanFreeItem::onZhaoHuan() {
    if (SummonCards::rosterFull()) {
        SummonCards::warn(TEXT_ROSTER_FULL);
        return;
    }
    if (_Data && _Data->times >= 1 && _restimes == 0) {
        SummonCards::warn(TEXT_NO_USES);
        return;
    }
    // The chosen kind is stored in the start manager before the request is handed to the
    // controller.
    Start::model::YLStartManager::getInstance()->currentZhaoHuanVo = _Data;
    Start::controller::YLStartController::getInstance()->zhaoHuanFree(_Data, _restimes);
}

// Reads the text back from the field itself; it is empty when the field is not found.
std::string ZhaoHuanFreeItem::timeText() const {
    auto* time = find<TextField>(TIME_LABEL);
    return time ? time->text() : std::string();
}

bool ZhaoHuanFreeItem::captionShown() const {
    auto* caption = getChildDeeply(TIME_CAPTION);
    return caption && caption->visible();
}

}  // namespace Module::YingLingNew::ZhaoHuan::view
