/*
 * Draws one row of the person ranking and offers a paid challenge against it. update stores the
 * row, derives the player's distance to it and redraws the fields. A press turns that distance
 * into a price in a confirm tip, and the tip's answer arrives in challenge, which sends the
 * request. Cells are reused for other rows, so update has to set again whatever depends on the
 * row.
 */
#include "features/arena/Module/arena/view/personrank/ArenaPersonRankItem.h"

#include <algorithm>
#include <cmath>

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "display/text/TextField.h"
#include "features/arena/Module/arena/controller/ArenaCtl.h"
#include "features/arena/Module/arena/model/ArenaFields.h"
#include "features/arena/Module/arena/model/ArenaManager.h"
#include "net/Socket/arena/SCMD5100.h"
#include "net/Socket/arena/SCMD5102Node.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::arena::view::personrank {

using model::val;

using Config::LanguageConfig;
using model::ArenaManager;

ArenaPersonRankItem::ArenaPersonRankItem(Row row) : ArenaPlayerCell(std::move(row)) { setUiRPath(LAYOUT); }

void ArenaPersonRankItem::onInitView() {
    bindShared();
    m_score_txt = t("_N_label_jf");
    m_challenge_btn = b("_N_btn_challenge");
    if (m_challenge_btn) bindTouchEvent("_N_btn_challenge", [this] { onTouchChallenge(); });
    // The row given to the constructor is drawn here, once the fields it needs are bound.
    update(m_info);
}

void ArenaPersonRankItem::update(Row row) {
    m_info = std::move(row);
    // The row is stored before this test, so an update that comes ahead of the skin is not lost:
    // onInitView draws it later.
    if (!m_info || !skin()) return;
    const int32_t rank = val(m_info->a_rank);
    const auto& base = ArenaManager::instance()->baseInfo();
    // Without the player's standing the gap of a reused cell must not price this row.
    m_rankGap = base && base->a_rank.has_value() && m_info->a_rank.has_value() ? val(base->a_rank) - rank : 0;
    showRow();
    if (m_score_txt) {
        std::string score = LanguageConfig::Get(TEXT_SCORE);
        // A rank without a points entry shows the label alone.
        if (const auto* points = ArenaManager::instance()->getPointCfg(rank)) score += std::to_string(points->point);
        m_score_txt->setText(score);
    }
    showReward(ArenaManager::RANK_REWARD_TYPE_PERSON, val(m_info->a_rank));
    // Set in both directions, because a cell that showed the player's own row may show another
    // player's next.
    if (m_challenge_btn) m_challenge_btn->setVisible(val(m_info->b_playerID) != Config::AccountInfo::id);
}

bool ArenaPersonRankItem::challengeShown() const { return m_challenge_btn && m_challenge_btn->visible(); }

int32_t ArenaPersonRankItem::challengePrice(int32_t gap) {
    const int32_t base = GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(SYS_PRICE).toInt();
    // A row level with or below the player costs the configured base price.
    if (gap <= 0) return base;
    // Each started block of ten places costs the base price once. With a base of 20, a gap of 10
    // is one step and costs 20, while a gap of 23 gives 2.3, rounds up to three steps and costs
    // 60. The product is a double, so a large gap is capped at MAX_PRICE before the conversion to
    // int32_t.
    const double steps = std::ceil(gap / 10.0);
    return static_cast<int32_t>(std::min<double>(MAX_PRICE, base * steps));
}

void ArenaPersonRankItem::onTouchChallenge() {
    if (!m_info) return;
    using Module::sysTips::tips::SaleTip;
    // The answer captures this, so it is bound through mTip, which the cell owns, instead of being
    // passed on directly.
    SaleTip::CallBack answer = mTip.bind([this](const std::string& button) { challenge(button); });
    ::common::uiComponents::manager::TipsManager::show(
        SaleTip::NAME,
        runtime::Value::object(
            {{"type", runtime::Value(SaleTip::DIAMOND)},
             {"content", runtime::Value(LanguageConfig::Get(TEXT_CONFIRM))},
             {"money", runtime::Value(std::to_string(challengePrice(m_rankGap)) + LanguageConfig::Get(TEXT_DIAMONDS))},
             {"okLabel", runtime::Value(LanguageConfig::Get(TEXT_OK))},
             {"callBack", runtime::Value::box(std::move(answer))}}),
        true, -1, -1);
}

void ArenaPersonRankItem::challenge(const std::string& button) {
    // The row is tested again because the answer comes later than the press. An answer other than
    // OK_BUTTON sends nothing.
    if (m_info && button == Module::sysTips::tips::SaleTip::OK_BUTTON)
        controller::ArenaCtl::instance()->reqChallenge(val(m_info->a_rank), true);
}

}  // namespace Module::arena::view::personrank
