/*
 * Creates and refills the cells of the record list and writes each record as one coloured line
 * with a result icon. A record names a challenger and a challenged player, so update first finds
 * out which side the account is on, and from that picks the wording and the opponent's name and
 * server. The constructor only stores the record; drawing starts once onInitView calls update.
 */
#include "features/arena/Module/arena/view/arena/ArenaRecordItem.h"

#include <cmath>

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "display/text/TextField.h"
#include "features/arena/Module/arena/model/ArenaFields.h"
#include "features/arena/Module/arena/view/ArenaPage.h"
#include "features/arena/Module/arena/view/arena/ArenaRecordList.h"
#include "net/Socket/arena/SCMD5104Node.h"
#include "platform/runtime/lang/Convert.h"

namespace Module::arena::view::arena {

using model::val;

ArenaRecordList::DisplayObjectPtr ArenaRecordList::fillCell(const runtime::Value& data) {
    return std::make_shared<ArenaRecordItem>(unbox(data));
}

void ArenaRecordList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    if (auto* cell = dynamic_cast<ArenaRecordItem*>(renderer.get())) cell->update(unbox(data));
}

ArenaRecordItem::ArenaRecordItem(std::shared_ptr<Socket::arena::SCMD5104Node> info) : m_info(std::move(info)) {
    _atlasName = ArenaPage::ATLAS;
    setUiRPath(LAYOUT);
}

void ArenaRecordItem::onInitView() { update(m_info); }

bool ArenaRecordItem::playerWon(const Socket::arena::SCMD5104Node& record) {
    const bool attacked = val(record.a_challengerID) == Config::AccountInfo::id;
    // g_isSucc tells whether the challenger succeeded, so the result is turned round for a
    // defender. If the account was attacked and g_isSucc is 0, both sides of the comparison are
    // false and the player has won.
    return attacked == (val(record.g_isSucc) == 1);
}

void ArenaRecordItem::update(std::shared_ptr<Socket::arena::SCMD5104Node> info) {
    m_info = std::move(info);
    if (!m_info || !skin()) return;
    using Config::LanguageConfig;
    const auto& r = *m_info;
    // Scales the server time down by a thousand to the unit of h_challengeTime: a server time of
    // 5000 becomes 5, and a fight at 2 is 3 old.
    const int32_t now =
        runtime::toInt32(GameBase::TimeMgr::TimeMgr::getInstance()->serverTime() * 0.001);
    std::string head;
    if (val(r.a_challengerID) == Config::AccountInfo::id)
        head = LanguageConfig::Get(TEXT_YOU_ATTACKED) + r.e_challengeName.value_or("") + "(" +
               std::to_string(val(r.f_challengeServerID)) + LanguageConfig::Get(TEXT_SERVER) + ")，";
    else
        head = r.b_challengerName.value_or("") + "(" + std::to_string(val(r.c_challengerServerID)) +
               LanguageConfig::Get(TEXT_SERVER) + ")" + LanguageConfig::Get(TEXT_ATTACKED_YOU);
    const bool won = playerWon(r);
    // The icon is loaded before the label is looked up, so it shows even in a layout without the
    // label.
    loadSingleAndFill("_N_bitmap_resulticon", won ? WIN_PATH : LOSE_PATH);
    auto* result = t("_N_label_result");
    if (!result) return;
    result->setColor(won ? WIN_COLOR : LOSE_COLOR);
    result->setText(head + LanguageConfig::Get(won ? TEXT_WON : TEXT_LOST) + "(" +
                    GameBase::TimeMgr::TimeUtil::getBeyondTimeLabel(now - val(r.h_challengeTime), 1) + ")");
}

void ArenaRecordItem::dispose() {
    m_info.reset();
    ModuleBaseView::dispose();
}

}  // namespace Module::arena::view::arena
