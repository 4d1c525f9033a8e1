/*
 * Draws a hero row by joining two sources: the record gives owner, level and figures, and the hero
 * configuration found through the record's e_cfg gives portrait, name, stars, cost and badges.
 * onInitView looks up the parts and draws a record that came early; setInfo redraws for later
 * ones. The name worked out in setInfo is kept in _roleNameStr, because a tap on the portrait
 * passes it on together with the row's stats.
 */
#include "features/rank/Module/Rank/view/yingling/RankYLItem.h"

#include <algorithm>

#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "net/Socket/rankCmd/SCMD1304Node.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/Global.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"

namespace Module::Rank::view::yingling {

using ::common::Consts::Color;
using Module::YingLingNew::Start::model::YLStartManager;

namespace {

template <class F>
int32_t valueOf(const F& field) {
    return field ? static_cast<int32_t>(field->value) : 0;
}

void put(engine::text::TextField* field, const std::string& text) {
    if (field) field->setText(text);
}

}  // namespace

RankYLItem::RankYLItem(Node record) : _vo(std::move(record)) { setUiRPath(LAYOUT); }

// The tap handler captures this, so it must not outlive the row.
RankYLItem::~RankYLItem() { mTouch.cancel(); }

// Works on its own copy of the name. For example, name "AxBx", word "x" and owner "Tom" give
// "ATomBTom".
std::string RankYLItem::replaceAll(std::string name, const std::string& word, const std::string& owner) {
    // An empty word matches at every position, so the loop below could not work with it.
    if (word.empty()) return name;
    // The search resumes behind the inserted owner, so an owner that contains the word is not
    // replaced again: "ab" with word "a" and owner "aa" ends as "aab" instead of growing forever.
    for (size_t at = name.find(word); at != std::string::npos; at = name.find(word, at + owner.size()))
        name.replace(at, word.size(), owner);
    return name;
}

void RankYLItem::onInitView() {
    _name = t("_L_label_playername");
    _roleName = t("_L_label_rolename");
    for (auto* field : {_name, _roleName})
        if (field) field->setFontName(::common::Consts::Global::SPECIAL_FONT);
    _jy = c("_L_jy");
    _merCost = t("_L_cost");
    _itemPic = find<::common::uiComponents::BitmapEx>("_L_head");
    _itemTab = c("_L_tab");
    _rankTab = c("_L_rank_tab");
    _rank = t("_L_label_ranknumber_1");
    _point = t("_L_label_point");
    _career = c("_L_career");
    _atk = t("_L_label_atk");
    _def = t("_L_label_def");
    _hp = t("_L_label_hp");
    _down = dynamic_cast<::common::uiComponents::Canvas*>(q("_down"));
    // Only the portrait reacts to a tap, not the whole row.
    if (_itemPic) mTouch = engine::events::onTap(*_itemPic, [this] { onPicTouchHandler(); });
    // Career 0 has no icon, so the badge stays hidden until a record sets one.
    setCareer(0);
    if (_vo) setInfo(_vo);
}

void RankYLItem::setInfo(Node record) {
    _vo = std::move(record);
    // The record is kept even without a skin; onInitView draws it once the parts exist.
    if (!skin() || !_vo) return;
    auto& heroes = *YLStartManager::getInstance();
    auto cfg = heroes.getMercInitCfgVo(valueOf(_vo->e_cfg));
    if (!cfg) {
        put(_roleName, "");
        put(_name, "");
        return;
    }
    loadSingleAndFill("_L_head", HEAD_PATH + std::to_string(cfg->resId) + ".png");
    const std::string owner = _vo->c_name.value_or("");
    const auto& mains = heroes.getmainRoles();
    // A hero whose mainId is among the main roles is named from cfgName with the owner's name put
    // in; other heroes use their configured name as it is.
    _roleNameStr = std::find(mains.begin(), mains.end(), cfg->mainId) == mains.end()
                       ? cfg->name
                       : replaceAll(cfg->cfgName, OWNER_WORD, owner);
    put(_roleName, _roleNameStr + " Lv" + std::to_string(valueOf(_vo->f_role_lv)));
    if (_roleName) _roleName->setColor(Color::StarColor(cfg->star));
    for (auto* tab : {_rankTab, _itemTab})
        if (tab) tab->setStyle(Color::StarHeadTab(cfg->star));
    put(_merCost, std::to_string(cfg->cost));
    setCareer(cfg->zhuanzhi);
    if (_jy) {
        // Ranks below 1 have no badge, so a reused row has to hide the one it showed before.
        _jy->setVisible(cfg->rank >= 1);
        if (cfg->rank >= 1) _jy->setStyle(Color::rankStytle(cfg->rank));
    }
    put(_rank, std::to_string(valueOf(_vo->a_rank)));
    put(_point, std::to_string(_vo->j_point));
    put(_atk, std::to_string(_vo->g_att));
    put(_def, std::to_string(_vo->h_def));
    put(_hp, std::to_string(_vo->i_hp));
    // Owner "Tom" at level 35 is drawn as "Tom(35)".
    put(_name, owner + "(" + std::to_string(valueOf(_vo->d_lv)) + ")");
    if (_down) _down->setStyle(Color::getAdvanDown(valueOf(_vo->p_advan_lv)));
}

// Shows the icon at index career, or hides the badge when there is none: with five entries,
// careers 1 to 4 can show an icon, while 0, 5 and an unset entry hide it.
void RankYLItem::setCareer(int32_t career) {
    if (!_career) return;
    const auto& icons = ::common::Consts::Global::CAREER_ICON();
    if (career < 1 || static_cast<size_t>(career) >= icons.size() || !icons[static_cast<size_t>(career)]) {
        _career->setVisible(false);
        return;
    }
    _career->setVisible(true);
    _career->setStyle(*icons[static_cast<size_t>(career)]);
}

void RankYLItem::onPicTouchHandler() {
    if (!skin() || !_vo || ::common::uiComponents::LMList::LMScroller::IsMoved()) return;
    auto stats = std::make_shared<Socket::yinglingCmd::SCMD1501Info>();
    // The record has one health figure, so it serves as both current and maximum health.
    stats->d_hp = _vo->i_hp;
    stats->e_maxHp = _vo->i_hp;
    // The letter prefixes differ between the two messages, so fields are paired by the rest of
    // their names, such as g_att with h_att.
    stats->h_att = _vo->g_att;
    stats->i_def = _vo->h_def;
    stats->r_lead_skill = _vo->k_lead_skill;
    stats->s_aoyi_skill = _vo->l_aoyi_skill;
    stats->j_str = _vo->m_str;
    stats->k_int = _vo->n_int;
    stats->l_aig = _vo->o_aig;
    stats->o_skill = _vo->q_skill;
    stats->p_skills_level = _vo->r_skills_level;
    // This configuration object is fresh and carries just the row's name; the shared configuration
    // is not altered.
    auto shownAs = std::make_shared<Module::YingLingNew::Start::model::vo::MercInitCfgVo>();
    shownAs->name = _roleNameStr;
    Module::YingLingNew::Ziliao::model::YLZiLiaoManager::getInstance()->show_cfg(
        valueOf(_vo->e_cfg), valueOf(_vo->f_role_lv), stats, shownAs);
}

}  // namespace Module::Rank::view::yingling
