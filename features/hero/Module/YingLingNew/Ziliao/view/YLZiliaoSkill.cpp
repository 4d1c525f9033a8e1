/*
 * Fills the skill page from the hero that YLZiLiaoManager currently shows: name, level, stats,
 * leader and aoyi skills, and one row per skill slot. onInitView collects the layout's fields,
 * builds the coloured texts and the hero card, then calls updateInfo. That call does nothing until
 * the layout exists, then leads to updateMerc, which either blanks the page through clearPage or
 * writes it and finishes with showSkills. Skill definitions come from two Seam interfaces, one for
 * battle skills and one for enhanced ones.
 */
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoSkill.h"

#include <algorithm>
#include <map>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercSkillCfgVo.h"
#include "features/hero/Module/YingLingNew/YLSeeOther/manager/YLSeeOtherMgr.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "features/hero/Module/YingLingNew/common/SkillRowsBattleAsks.h"
#include "features/hero/Module/YingLingNew/common/SkillRowsTalentAsks.h"
#include "features/hero/Module/YingLingNew/common/YLSMercView.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/Global.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::YingLingNew::Ziliao::view {

using ::common::Consts::Color;
using ::common::Consts::ColorTxt;
using ::common::Consts::Global;
using Config::LanguageConfig;
using engine::text::TextField;
using Start::model::YLStartManager;

namespace {

// Unwraps an optional wire field, reading an absent one as 0. Callers lean on that: a stat of 0
// hides its line.
template <class T>
int32_t wire(const runtime::Nullable<T>& field) {
    return field.has_value() ? field->value : 0;
}

// One coloured stretch of text in the form setTxtArr takes. The colour is stored as a double,
// which holds any 32-bit value exactly.
runtime::Value run(std::string text, uint32_t color) {
    auto r = runtime::Value::object();
    r.set("text", runtime::Value(std::move(text)));
    r.set("color", runtime::Value(static_cast<double>(color)));
    return r;
}

std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
    if (what.empty()) return text;
    // The search resumes after the inserted text, so a replacement that contains the mark is not
    // replaced again: "a" to "aa" in "aba" gives "aabaa" and stops. An empty mark would match at
    // every position and not end, hence the early return.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// Tolerates a null field, so a text missing from the layout is skipped.
void put(TextField* field, const std::string& text) {
    if (field) field->setText(text);
}

}  // namespace

YLZiliaoSkill::YLZiliaoSkill() { setUiRPath(LAYOUT); }

YLZiliaoSkill::~YLZiliaoSkill() = default;

void YLZiliaoSkill::onInitView() {
    _name = t("_N_name");
    _lv = t("_N_lv");
    _hp1 = t("_N_hp1");
    _atk1 = t("_N_atk1");
    _def1 = t("_N_def1");
    _str = t("_N_str");
    _int = t("_N_int");
    _agi = t("_N_agi");
    _strBg = c("_N_str_bg");
    if (auto* info = t("_N_label_roleinfo"); info && info->parent()) {
        _des = ColorTxt::create(info, 3);
        _des->setY(_des->y() - 5);
    }
    _candi = t("_N_label_chandi");
    _point = t("_N_label_point");
    _skillLead = t("_N_skill_lead");
    _skillAoyi = t("_N_skill_aoyi");
    for (int32_t i = 1; i <= SKILL_ROWS; ++i) {
        auto& row = _skillArr[i - 1];
        row.name = std::make_shared<ColorTxt>(nullptr, 3);
        row.name->size = SKILL_NAME_SIZE;
        // A row's name mixes several colours, so a ColorTxt stands in for the layout's field: it
        // takes over the position and parent, and the field is hidden. Without such a field it
        // goes straight onto the skin.
        if (auto* place = q("_N_skill_name" + std::to_string(i))) {
            row.name->setX(place->x());
            row.name->setY(place->y());
            place->setVisible(false);
            if (auto* parent = place->parent()) parent->addChild(row.name);
        } else if (skin()) {
            skin()->addChild(row.name);
        }
        row.des = t("_N_skill" + std::to_string(i));
    }
    put(t("_N_label_chandititle"), LanguageConfig::Get(TEXT_CANDI_TITLE));
    put(t("_N_label_point_1"), LanguageConfig::Get(TEXT_POINT_TITLE));
    _mercView = std::make_shared<common::YLSMercView>(skin().get(), "");
    _mercView->setX(CARD_X);
    _mercView->setY(CARD_Y);
    skin()->addChild(_mercView);
    // The card must not cover the strength lines and the power badge.
    for (auto* front : std::initializer_list<engine::display::DisplayObject*>{
             _strBg, _str, _int, _agi, q("_N_bitmap_pointbg"), q("_N_label_point_1"), _point})
        if (front && front->parent())
            front->parent()->addChild(
                std::static_pointer_cast<engine::display::DisplayObject>(front->shared_from_this()));
    // Calls to updateInfo made before the layout existed did nothing, so the page fills itself
    // here, once the card and rows are made.
    updateInfo();
}

void YLZiliaoSkill::updateInfo() {
    if (skin()) updateMerc();
}

// Blanks what updateMerc and showSkills write, so nothing of the previous hero stays behind. The
// fixed titles remain, and updateMerc makes the card visible again.
void YLZiliaoSkill::clearPage() {
    for (auto* field : {_name, _lv, _hp1, _atk1, _def1, _str, _int, _agi, _candi, _point, _skillLead, _skillAoyi})
        put(field, "");
    if (_strBg) _strBg->setVisible(false);
    if (_des) _des->setTxt("");
    for (auto& row : _skillArr) {
        row.runs.clear();
        if (row.name) row.name->setTxtArr({});
        put(row.des, "");
    }
    if (_mercView) _mercView->setVisible(false);
}

// Reached through updateInfo, whose layout check matters: the card used below is created in
// onInitView.
void YLZiliaoSkill::updateMerc() {
    auto ziliao = model::YLZiLiaoManager::getInstance();
    const auto shown = ziliao->shownHero();
    auto& store = *YLStartManager::getInstance();
    // The configuration row is looked up by the base record's id, so without a base record cfg is
    // null as well; the checks below therefore test the base record first.
    auto cfg = shown.base ? store.getMercInitCfgVo(shown.base->mercCfgId) : nullptr;
    if (!shown.base || !cfg || !shown.ex) {
        // An incomplete hero shows an empty page rather than half a hero.
        GameBase::Log::controller::SLOG::DEBUG(std::string("hero details: ") +
                                               (!shown.base ? "no hero record"
                                                : !cfg      ? "no hero row " + std::to_string(shown.base->mercCfgId)
                                                            : "no stats record " + std::to_string(shown.base->mercId)));
        clearPage();
        return;
    }
    const auto& b = *shown.base;
    const auto& e = *shown.ex;
    _mercView->setVisible(true);
    _mercView->setInfo(shown.base);
    // Later sources win. The configured name is the default; a main role with shown.other set uses
    // cfgName with the mark replaced by the name held in YLSeeOtherMgr; and a _cfg set on the
    // manager overrides both.
    std::string name = cfg->name;
    const auto& mainRoles = store.getmainRoles();
    const bool mainRole = std::find(mainRoles.begin(), mainRoles.end(), cfg->mainId) != mainRoles.end();
    if (mainRole && shown.other)
        name = replaceAll(cfg->cfgName, MAIN_ROLE_MARK, YLSeeOther::manager::YLSeeOtherMgr::getInstance()->_name);
    if (ziliao->_cfg) name = ziliao->_cfg->name;
    if (_name) {
        _name->setFontName(mainRole ? Global::SPECIAL_FONT : Global::NORMAL_FONT);
        _name->setText(name);
        _name->setColor(Color::StarColor(cfg->star));
    }
    put(_lv, std::to_string(b.mercLv));

    auto& skills = ::common::Seams::Seam<common::SkillRowsBattleAsks>::ask();
    // When no skill is found the text is emptied and the old colour stays, which does not show on
    // an empty field.
    auto lead = skills.leaderSkill(wire(e.r_lead_skill));
    if (_skillLead) {
        _skillLead->setText(lead ? lead->name + ":" + lead->des : "");
        if (lead) _skillLead->setColor(Color::StarColor(lead->quality));
    }
    auto aoyi = skills.skillMain(wire(e.s_aoyi_skill));
    if (_skillAoyi) {
        _skillAoyi->setText(aoyi ? aoyi->name + ":" + aoyi->des : "");
        if (aoyi) _skillAoyi->setColor(Color::StarColor(aoyi->quality));
    }
    put(_candi, cfg->candi);
    put(_point, std::to_string(cfg->point));
    if (_des) _des->setTxt(cfg->des);

    put(_hp1, std::to_string(e.d_hp));
    put(_atk1, std::to_string(e.h_att));
    put(_def1, std::to_string(e.i_def));
    // Hidden first, then shown again by the first positive stat. With strength 12 and the other
    // two at 0, one line reads 12, two are blank and the background is visible; with all three at
    // 0 it stays hidden.
    if (_strBg) _strBg->setVisible(false);
    const std::pair<TextField*, std::pair<const char*, int32_t>> lines[] = {
        {_str, {"力量:", wire(e.j_str)}}, {_int, {"智力:", wire(e.k_int)}}, {_agi, {"敏捷:", wire(e.l_aig)}}};
    for (const auto& [field, line] : lines) {
        put(field, "");
        if (line.second <= 0) continue;
        put(field, line.first + std::to_string(line.second));
        if (_strBg) _strBg->setVisible(true);
    }
    showSkills(b, e);
}

// Works in two stages: it gathers the enhanced skills from the hero's stats record, then walks the
// rows of the configured skill table and picks the wording for each. The table decides which
// skills appear; the stats record can just replace a row's text with its enhanced form.
void YLZiliaoSkill::showSkills(const Start::model::vo::MercBaseInfo& b, const Socket::yinglingCmd::SCMD1501Info& e) {
    // Enhanced skills: the hero's skills at level 0, raised by its skill levels.
    std::vector<std::pair<int32_t, int32_t>> entries;
    for (const auto& skill : e.o_skill) {
        if (!skill || !skill->a_skillId.has_value()) {
            GameBase::Log::controller::SLOG::DEBUG("no data error");
            continue;
        }
        entries.emplace_back(wire(skill->a_skillId), 0);
    }
    for (const auto& level : e.p_skills_level) {
        // A level whose skill id is not among the entries has no effect, and if an id is listed
        // twice the last level wins.
        if (!level) continue;
        for (auto& entry : entries)
            if (entry.first == wire(level->a_skillId)) entry.second = wire(level->b_level);
    }
    // Keyed by the id of the returned line, not the id asked for, because the rows below search it
    // with the battle skill's id.
    std::map<int32_t, SkillLine> extra;
    auto& talents = ::common::Seams::Seam<common::SkillRowsTalentAsks>::ask();
    for (const auto& [id, level] : entries)
        if (auto line = talents.extraSkill(id, level)) extra[line->id] = *line;

    auto table = YLStartManager::getInstance()->getSkillVoByMercId(b.mercCfgId);
    for (int32_t i = 1; i <= SKILL_ROWS; ++i) {
        auto& row = _skillArr[i - 1];
        row.runs.clear();
        // The table keeps its numbers as text. A missing table or an id below 1 leaves the row
        // blank without a log line; a valid id with no battle skill is blanked and logged. The
        // table needs an entry for each of the SKILL_ROWS rows.
        const int32_t skillId = table ? runtime::toInt32(runtime::stringToNumber(table->skill[i - 1].skillId)) : 0;
        const int32_t openLv = table ? runtime::toInt32(runtime::stringToNumber(table->skill[i - 1].openLv)) : 0;
        auto main =
            skillId >= 1 ? ::common::Seams::Seam<common::SkillRowsBattleAsks>::ask().skillMain(skillId) : std::nullopt;
        if (!main) {
            if (skillId >= 1)
                GameBase::Log::controller::SLOG::DEBUG("hero details: no skill row " + std::to_string(skillId));
            if (row.name) row.name->setTxtArr({});
            put(row.des, "");
            continue;
        }
        std::string des = main->des;
        // The lock is tested first, so a skill not yet open shows its basic name and text even if
        // it has an enhanced form. With openLv 20, a hero of level 19 sees it locked with 20 in
        // the last run, and at level 20 it is open.
        if (b.mercLv < openLv) {
            row.runs.push_back(run(main->name, NAME_COLOR));
            row.runs.push_back(
                run("(CD:" + runtime::numberToString(main->cd) + LanguageConfig::Get(TEXT_LOCKED_CD), CD_COLOR));
            row.runs.push_back(run("(" + std::to_string(openLv) + LanguageConfig::Get(TEXT_OPEN_LV), LOCK_COLOR));
        } else if (auto x = extra.find(main->id); x != extra.end() && x->second.level > 0) {
            // Name, cooldown and description all come from the enhanced line here. An enhanced
            // line at level 0 does not get this far and falls through to the basic wording.
            row.runs.push_back(run(x->second.name, NAME_COLOR));
            row.runs.push_back(
                run("(CD:" + runtime::numberToString(x->second.cd) + LanguageConfig::Get(TEXT_CD), CD_COLOR));
            row.runs.push_back(run(LanguageConfig::Get(TEXT_ENHANCED), ENHANCED_COLOR));
            des = x->second.des;
        } else {
            row.runs.push_back(run(main->name, NAME_COLOR));
            row.runs.push_back(
                run("(CD:" + runtime::numberToString(main->cd) + LanguageConfig::Get(TEXT_CD), CD_COLOR));
        }
        if (row.name) row.name->setTxtArr(row.runs);
        put(row.des, des);
    }
}

void YLZiliaoSkill::dispose() {
    // The card is disposed and released before the base class takes down the rest of the page.
    if (_mercView) _mercView->dispose();
    _mercView.reset();
    ModuleBaseView::dispose();
}

}  // namespace Module::YingLingNew::Ziliao::view
