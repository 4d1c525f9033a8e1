/*
 * Fills one hero cell from a hero record and from what the managers know about that hero. The
 * constructor only keeps the record; onInitView looks up the layout's elements and then calls
 * setInfo, which YLSelectList calls again when it puts another hero into the cell. setInfo reads
 * the table row, the stats, the current picks and the guild loan, and passes stars and career on
 * to setStar and setCareer. Layout elements may be missing, so they are checked before use.
 */
#include "features/hero/Module/YingLingNew/SelectHelper/view/YLSelectItem.h"

#include <algorithm>
#include <utility>

#include "core/Config/LanguageConfig.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "features/hero/Module/YingLingNew/common/SkillRowsBattleAsks.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/Global.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"

namespace Module::YingLingNew::SelectHelper::view {

using ::common::Consts::Color;
using ::common::uiComponents::Canvas;
using engine::text::TextField;
using Start::model::YLStartManager;

namespace {
constexpr int32_t TEXT_FLAG_HELP = 1028;
constexpr int32_t TEXT_FLAG_TIME = 1593;
}  // namespace

YLSelectItem::YLSelectItem(Merc vo) : _vo(std::move(vo)) {
    loadTextureAltas({"main/main.png", "main/main.xml"});
    setUiRPath(LAYOUT);
}

void YLSelectItem::onInitView() {
    _name = find<TextField>("_name");
    _lv = find<TextField>("_lv");
    _atk = find<TextField>("_atk");
    _def = find<TextField>("_def");
    _hp = find<TextField>("_hp");
    _mer = getChildDeeply("_mer");
    _leadSkill = find<TextField>("_N_lead_skill");
    _gou = find<Canvas>("_gou");
    _flag = getChildDeeply("_flag");
    auto* flag = dynamic_cast<engine::display::DisplayObjectContainer*>(_flag);
    if (flag) {
        // Looked up inside the flag, because the cell itself has a _name too.
        _flag_name = find<TextField>("_name", flag);
        _flag_time = find<TextField>("_time", flag);
        if (auto* help = find<TextField>("_L_Label_help1", flag)) help->setText(Config::LanguageConfig::Get(TEXT_FLAG_HELP));
        if (auto* time = find<TextField>("_L_Label_time", flag)) time->setText(Config::LanguageConfig::Get(TEXT_FLAG_TIME));
    }
    _cz = getChildDeeply("_N_bitmapex_team");
    // The badge must not catch taps meant for what lies under it.
    if (_cz) _cz->setTouchable(false);
    _career = find<Canvas>("_N_career");
    if (auto* mer = dynamic_cast<engine::display::DisplayObjectContainer*>(_mer)) {
        _tab = find<Canvas>("_tab", mer);
        _rank_tab = find<Canvas>("_rank_tab", mer);
        _jy = find<Canvas>("_N_canvas_jy", mer);
        _cost = find<TextField>("_cost", mer);
    }
    if (_mer) {
        mMerTouch = engine::events::onTap(*_mer, [this](engine::events::TouchEvent& e) { touchHandler(&e); });
    }
    // _star1 goes to slot 0. A star missing from the layout leaves a null slot, which setStar
    // skips.
    for (int32_t i = 1; i <= STAR_SLOTS; ++i) starArr[i - 1] = find<Canvas>("_star" + std::to_string(i));
    if (_vo) setInfo(_vo);
}

void YLSelectItem::setInfo(Merc vo) {
    _vo = std::move(vo);
    // Called before the layout exists, it only stores the record; onInitView calls again to show
    // it.
    if (!skin() || !_vo) return;
    auto store = YLStartManager::getInstance();
    auto row = store->getMercInitCfgVo(_vo->mercCfgId);
    auto stats = store->getExInfoByMercId(_vo->mercId);
    // Without a table row the colours fall back to 1 star, while setStar below gets 0 and shows
    // none.
    const int32_t star = row ? row->star : 1;
    if (_leadSkill) {
        // No stats, a null skill or no answer for the skill all end as an empty optional, which
        // blanks the line so that a reused cell doesn't keep the previous hero's skill.
        auto lead =
            stats && !stats->r_lead_skill.isNull()
                ? ::common::Seams::Seam<common::SkillRowsBattleAsks>::ask().leaderSkill(stats->r_lead_skill->value)
                : std::nullopt;
        _leadSkill->setText(lead ? Config::LanguageConfig::Get(TEXT_LEAD_SKILL) + lead->name : "");
        _leadSkill->setColor(Color::StarColor(lead ? lead->quality : 1));
    }
    if (_name) {
        // A protagonist is named by the player's nickname, which the bitmap font may lack.
        const auto& mainRoles = store->getmainRoles();
        const bool mainRole = row && std::find(mainRoles.begin(), mainRoles.end(), row->mainId) != mainRoles.end();
        _name->setFontName(mainRole ? ::common::Consts::Global::SPECIAL_FONT : ::common::Consts::Global::NORMAL_FONT);
        _name->setText(row ? row->name : "");
        _name->setColor(Color::StarColor(star));
    }
    if (_tab) _tab->setStyle(Color::StarHeadTab(star));
    if (_rank_tab) _rank_tab->setStyle(Color::StarHeadTab(star));
    if (_cost) _cost->setText(row ? std::to_string(row->cost) : "");
    const int32_t cap = store->getLvLimit(*_vo);
    if (_lv) {
        _lv->setText("Lv." + std::to_string(_vo->mercLv) + "/" + std::to_string(cap));
        // Green while the level is below the cap, red once it is reached: 39/40 is green, 40/40
        // red.
        _lv->setColor(_vo->mercLv < cap ? Color::COLOR_GREEN : Color::COLOR_RED);
    }
    setStar(row ? row->star : 0);
    if (_atk) _atk->setText(stats ? std::to_string(stats->h_att) : "");
    if (_def) _def->setText(stats ? std::to_string(stats->i_def) : "");
    if (_hp) _hp->setText(stats ? std::to_string(stats->e_maxHp) : "");
    if (row) loadSingleAndFill("_head", HEAD_DIR + std::to_string(row->resId) + ".png");
    if (_jy) {
        const bool ranked = row && row->rank >= 1;
        _jy->setVisible(ranked);
        if (ranked) _jy->setStyle(Color::rankStytle(row->rank));
    }
    if (_cz) {
        _cz->setVisible(_vo->isChuZhan >= 1);
        // State 1 gets the main team's badge, a higher state the other one.
        if (auto* badge = dynamic_cast<::common::uiComponents::BitmapEx*>(_cz); badge && _vo->isChuZhan >= 1)
            badge->autoSearchTexture(_vo->isChuZhan == 1 ? TEAM_TEXTURE : MATE_TEXTURE, ATLAS);
    }
    setCareer(row ? row->zhuanzhi : 0);
    if (_gou) {
        // The tick is read from the current purpose's picks on each fill, so it changes only when
        // the cell is filled again.
        const auto picked = model::YLSelectManager::getInstance()->getCurSelectArr();
        _gou->setVisible(std::find(picked.begin(), picked.end(), _vo->mercId) != picked.end());
    }
    const auto help = ::common::Seams::Seam<Start::model::YLStartManagerGuildAsks>::ask().guildHelpInfo(_vo->mercId);
    _isLoan = help.time > 0;
    // The texts are only written for a loan; otherwise the whole flag is hidden below, so old
    // texts don't show.
    if (_isLoan) {
        if (_flag_name) _flag_name->setText(help.name);
        if (_flag_time) _flag_time->setText(help.timeStr);
    }
    if (_flag) _flag->setVisible(_isLoan);
}

void YLSelectItem::setStar(int32_t star) {
    std::string style = Color::star();
    // Above five, moons replace the stars: 7 becomes 2 moons, 5 stays 5 stars, and 0 hides the
    // whole row.
    if (star > STAR_SLOTS) {
        style = Color::moon();
        star -= STAR_SLOTS;
    }
    for (int32_t i = 1; i <= STAR_SLOTS; ++i) {
        auto* image = starArr[i - 1];
        if (!image) continue;
        image->setStyle(style);
        image->setVisible(star >= i);
    }
}

void YLSelectItem::setCareer(int32_t type) {
    if (!_career) return;
    const auto& icons = ::common::Consts::Global::CAREER_ICON();
    // Type 0, a number past the end of the table and an empty entry all hide the icon; the range
    // is tested before the entry is read.
    if (type < 1 || static_cast<size_t>(type) >= icons.size() || !icons[type]) {
        _career->setVisible(false);
        return;
    }
    _career->setVisible(true);
    _career->setStyle(*icons[type]);
}

void YLSelectItem::touchHandler(engine::events::Event* e) {
    // A touch that moved the list must not open the details.
    if (!_vo || ::common::uiComponents::LMList::LMScroller::IsMoved()) return;
    // The list must not take this tap as a pick.
    e->stopImmediatePropagation();
    Ziliao::model::YLZiLiaoManager::getInstance()->setCurMecrId(_vo->mercId);
}

}  // namespace Module::YingLingNew::SelectHelper::view
