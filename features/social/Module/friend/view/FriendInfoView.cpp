/*
 * Prepares the card when its layout is ready and fills it when a player's data arrives. Most
 * values come from the server message, but the figure and the level come from the model: from the
 * player's relation or, failing that, from a search hit. updateView has to run before setData,
 * since it blanks the fields that setData fills. The button listeners share one subscription set,
 * and the mask behind the card is made once and kept until dispose.
 */
#include "features/social/Module/friend/view/FriendInfoView.h"

#include <algorithm>
#include <ctime>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/social/Module/WireFields.h"
#include "features/social/Module/friend/model/FriendProxy.h"
#include "net/Socket/friendCmd/SCMDFriendInfo.h"
#include "net/Socket/friendCmd/SCMDFriendVo.h"
#include "net/Socket/friendCmd/SCMDSearchInfo.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"

namespace Module::friend_::view {

using Config::LanguageConfig;
using GameBase::WindowMgr::model::PopKey;
using Module::social::num;
using Module::social::str;

FriendInfoView::FriendInfoView() : PopContainer(1, DEFAULT_WIDTH, DEFAULT_HEIGHT) {
    setKey(KEY);
    GameBase::WindowMgr::model::PopManager::getInstance().registerChildPopcon(PopKey::MAINVIEW, KEY);
    setUiRPath(LAYOUT);
}

// The close listener captures this, so it must not outlive the card.
FriendInfoView::~FriendInfoView() { mTouches.clear(); }

void FriendInfoView::onInitView() { updateView(); }

// Can run again on a built card: addEvent replaces the listeners and the mask is created only if
// missing. It does blank the player's values, so setData must follow.
void FriendInfoView::updateView() {
    if (!skin()) return;
    setText("_N_label_paimingtext", LanguageConfig::Get(TEXT_RANK));
    setText("_N_label_mgjdtext", LanguageConfig::Get(TEXT_DUNGEON));
    setText("_N_label_zjdlsjtext", LanguageConfig::Get(TEXT_LAST_LOGIN));
    setText(ROB_BUTTON, LanguageConfig::Get(TEXT_ROB));
    setText(CLOSE_BUTTON, LanguageConfig::Get(TEXT_CLOSE));
    for (const char* name : {"_N_label_zhujuename", "_N_label_ghmztext"})
        if (auto* label = t(name)) label->setFontName(FONT);
    // These stay empty until setData, so the layout's own texts are not taken for a player's
    // values.
    for (const char* name : {"_N_label_zhujuename", "_N_label_ghmztext", "_N_label_paimingnum", "_N_label_ylnametext",
                             "_N_label_timetext", "_lvtext"})
        setText(name, "");
    if (auto* bar = getChildDeeply(EXP_BAR)) bar->setWidth(1);
    addEvent();
    // Nothing offers the card's action: only closing.
    if (auto* rob = getChildDeeply(ROB_BUTTON)) rob->setVisible(false);
    // Sized to the stage so that it covers the whole screen; without a stage the card's default
    // size is used.
    if (!mask) {
        auto* stage = StageManager::StageProxy::GStage();
        mask = GameBase::AssetsMgr::ColorImageMgr::getColorImage(
            stage ? static_cast<int32_t>(stage->stageWidth()) : DEFAULT_WIDTH,
            stage ? static_cast<int32_t>(stage->stageHeight()) : DEFAULT_HEIGHT, MASK_COLOR);
        // Index 0 puts the mask behind the card's other children.
        if (mask) addChildAt(mask, 0);
    }
}

void FriendInfoView::setData(const std::shared_ptr<Socket::friendCmd::SCMDFriendInfo>& info) {
    if (!skin() || !info) return;
    // Stored only past the check above, so after a refused call info() still returns the previous
    // data.
    _info = info;
    const int32_t roleId = num(info->a_roleId);
    auto proxy = model::FriendProxy::instance();
    const auto relation = proxy->getFriendVo(roleId);
    // The search result is consulted only for a player who is no relation, so a relation wins when
    // both exist. The two records use different fields for the same values: b_sourceId and
    // d_roleLevel in the relation, b_headId and d_level in the hit.
    const auto hit = relation ? nullptr : proxy->getSearchInfo(roleId);
    setText("_N_label_zhujuename", str(info->l_name));
    // A player who is neither a relation nor a search hit has no picture or level here.
    if (relation || hit)
        loadSingleAndFill(
            "_N_icon_ylhalf",
            WHOLE_PATH + std::to_string(relation ? num(relation->b_sourceId) : num(hit->b_headId)) + ".png");
    setText("_N_label_paimingnum", std::to_string(num(info->m_rank)));
    setText("_N_label_mgmztext", std::to_string(num(info->h_miGongNum)));
    setText("_N_label_ylnametext", str(info->n_headmanName));
    setText("_N_label_ghmztext", str(info->j_gongHui));
    setText("_N_label_timetext", dateText(num(info->k_time)));
    // Set even when neither record exists, so the level of the player shown before does not
    // remain.
    setText("_lvtext", relation ? std::to_string(num(relation->d_roleLevel))
                       : hit    ? std::to_string(num(hit->d_level))
                                : std::string());
    if (auto* bar = getChildDeeply(EXP_BAR)) bar->setWidth(barWidth(num(info->b_currExp), num(info->c_totalExp)));
}

std::string FriendInfoView::dateText(int64_t seconds) {
    const auto t = static_cast<std::time_t>(seconds);
    std::tm local{};
    // Fills the local struct instead of the static buffer that localtime shares between callers.
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0: the values 124, 0 and 5 become "2024/1/5".
    return std::to_string(local.tm_year + 1900) + "/" + std::to_string(local.tm_mon + 1) + "/" +
           std::to_string(local.tm_mday);
}

double FriendInfoView::barWidth(int32_t current, int32_t total) {
    // Returns before the division, which a total of 0 would break.
    if (total <= 0) return 0;
    // Worked out in double, so large values do not overflow and fractions are kept: 50 of 200
    // gives 50 * 283 / 200 = 70.75. 300 of 200 is held at 283, and negative experience at 0.
    return std::clamp(static_cast<double>(current) * EXP_BAR_WIDTH / total, 0.0, EXP_BAR_WIDTH);
}

void FriendInfoView::addEvent() {
    // Dropping the old listeners first leaves one per button however often updateView runs.
    delEvent();
    if (auto* close = getChildDeeply(CLOSE_BUTTON))
        mTouches += engine::events::onTap(*close, [this] { setIsPop(false); });
    // The action button listens too, though nothing shows it.
    if (auto* rob = getChildDeeply(ROB_BUTTON)) mTouches += engine::events::onTap(*rob, [] {});
}

void FriendInfoView::delEvent() { mTouches.clear(); }

void FriendInfoView::dispose() {
    delEvent();
    PopContainer::dispose();
    // Moving the pointer out leaves the member null before the image is removed, so nothing
    // reached during the removal finds the old mask.
    if (auto image = std::move(mask)) {
        image->removeFromParent(true);
        mask.reset();
    }
}

}  // namespace Module::friend_::view
