// Report lines of each battle action and buff tick, with the health changes
// they apply to the battle model, buff effects, and the timed notices (anger
// changes, assist heroes).
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "battle/GameBase/MinorFight/model/BattleConditionMgr.h"
#include "battle/GameBase/MinorFight/model/WireInt.h"
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "battle/GameBase/MinorFight/view/MinorViewEventCenter.h"
#include "battle/GameBase/SkillMgr/Model/SkillMgr.h"
#include "battle/GameBase/SkillMgr/Model/vo/BaseSkillMainVo.h"
#include "battle/GameBase/SkillMgr/Model/vo/SkillBuffInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "net/Socket/minorFightCmd/SCMD2100ON.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace GameBase::MinorFight::view {

using Log::controller::SLOG;

namespace {

using model::BattleConditionMgr;

// A text table that cannot be read must not stop the battle.
std::string T(int32_t id) { return Config::LanguageConfig::textOrNumber(id); }

// Text numbers of the report pieces.
enum : int32_t {
    // These values must stay in one range: TICK_MAX_UP and ASSIST_2 size the cache arrays and
    // bound what T caches.
    TICK_MAX_UP = 951,
    TICK_MAX_DOWN = 952,
    TICK_DAMAGE = 953,
    TICK_DAMAGE_MID = 954,
    TICK_DAMAGE_END = 955,
    TICK_HEAL = 956,
    TICK_HEAL_MID = 957,
    TICK_HEAL_END = 958,
    TICK_DEATH = 959,
    SELF_LOSS = 960,
    SELF_LOSS_END = 961,
    SELF_GAIN = 962,
    SELF_GAIN_END = 963,
    SELF_DEATH = 964,
    SKILL = 965,
    CRITICAL = 966,
    DODGE = 967,
    BLOCK = 968,
    HIT_DAMAGE = 969,
    HIT_DAMAGE_END = 970,
    HIT_HEAL = 971,
    HIT_HEAL_END = 972,
    HIT_DEATH = 973,
    BUFF_ENDS = 974,
    BUFF_END = 976,
    ASSIST_1 = 977,
    ASSIST_2 = 978,
};

// The report pieces as the text table gave them in this battle: an action's
// lines look each up once, not at every use.
struct Pieces {
    // A weak reference is enough to tell whether the cached texts came from the current table,
    // without keeping a dropped table alive.
    std::weak_ptr<Config::ConfigDictionary> table;
    // A text sits at its number minus TICK_MAX_UP, so HIT_DAMAGE (969) is at 969 - 951 = 18 of 28
    // slots.
    std::array<std::string, ASSIST_2 - TICK_MAX_UP + 1> text;
    // Kept apart from the texts so that a piece whose text is empty still counts as looked up.
    std::array<bool, ASSIST_2 - TICK_MAX_UP + 1> known{};
};

// The cache is one static object, shared by every event center and built on first use.
Pieces& pieces() {
    static Pieces kept;
    return kept;
}

// Appends the text to the line being built instead of returning a string. Numbers outside the
// cached range go straight to the language table.
void T(std::string& into, int32_t id) {
    if (id < TICK_MAX_UP || id > ASSIST_2) {
        Config::LanguageConfig::appendText(into, id);
        return;
    }
    auto& kept = pieces();
    const auto index = static_cast<size_t>(id - TICK_MAX_UP);
    // Another table (read, replaced or dropped) tells its own texts.
    const auto& table = Config::LanguageConfig::_langCfgDic;
    if (kept.table.lock() != table) kept.known.fill(false);
    if (!kept.known[index]) {
        kept.text[index].clear();
        // The look-up can replace the table. `table` is a reference to the static member, so the
        // comparison after this call sees the new one; a copy would miss the change and leave old
        // texts marked as known.
        Config::LanguageConfig::appendText(kept.text[index], id);
        // The look-up may have read the table first.
        if (kept.table.lock() != table) {
            kept.known.fill(false);
            kept.table = table;
        }
        kept.known[index] = true;
    }
    into += kept.text[index];
}

// The amount without its sign: report lines say "loses" or "gains" instead.
void magnitude(std::string& into, int32_t value) {
    // Widening to 64 bits before taking the absolute value keeps the lowest int32 valid:
    // -2147483648 becomes 2147483648. The buffer holds any 64-bit number.
    char digits[24];
    into.append(digits, std::to_chars(digits, digits + sizeof digits, std::llabs(static_cast<long long>(value))).ptr);
}

constexpr const char* REPORT_LOG = "[MinorViewEventCenter] ";

}  // namespace

// _lineCount, not _lines.size(), says how many lines are valid. Strings left from earlier actions
// are cleared and reused, so their storage is not allocated again.
std::string& MinorViewEventCenter::nextLine() {
    if (_lineCount == _lines.size()) _lines.emplace_back();
    std::string& line = _lines[_lineCount++];
    line.clear();
    return line;
}

// Splits at each newline, so "a\nb" gives two lines. Empty text still gives one empty line, which
// makeBattlefield relies on to keep line indexes and sides in step.
void MinorViewEventCenter::addLines(const std::string& text) {
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        nextLine().assign(text, start, end == std::string::npos ? std::string::npos : end - start);
        if (end == std::string::npos) return;
        start = end + 1;
    }
}

// Copies the current lines behind the reports already kept, because the next action or tick
// overwrites _lines. Slots past _reportCount are reused before the list grows. Empty lines are
// kept too.
void MinorViewEventCenter::keepLines() {
    for (size_t i = 0; i < _lineCount; ++i) {
        if (_reportCount == _reports.size())
            _reports.push_back(_lines[i]);
        else
            _reports[_reportCount].assign(_lines[i]);
        ++_reportCount;
    }
}

// Call it after the health change is applied, since it hands the unit's current condition to the
// scene. A unit that is neither own, assist nor enemy is treated as a monster.
void MinorViewEventCenter::refreshBar(int32_t battleId) {
    auto& s = scene();
    switch (_conditionMgr->getYLType(battleId)) {
        case BattleConditionMgr::YL_OWN:
        case BattleConditionMgr::YL_ASSIST: s.updateMercBlood(_conditionMgr->getYLCondition(battleId)); break;
        case BattleConditionMgr::YL_ENEMY: s.updateEnemyBlood(_conditionMgr->getEmCodition(battleId)); break;
        default: s.updateMonsterBlood(_conditionMgr->getMonCondition(battleId)); break;
    }
    s.updateAuras();
}

// A missing row is logged and gives an empty string, so the caller's line goes on without a
// description.
std::string MinorViewEventCenter::getBuffDescription(int32_t buffId) const {
    auto row = SkillMgr::Model::SkillMgr::GetInstance()->getBuffCfg(buffId);
    if (!row) {
        SLOG::WARN(std::string(REPORT_LOG) + "no buff row " + std::to_string(buffId));
        return "";
    }
    return "(" + row->buffName + ":" + row->describe_ + ")";
}

// Makes the next use of each piece read the table again, even when the table object is still the
// same. The old strings stay until they are overwritten.
void MinorViewEventCenter::forgetReportPieces() { pieces().known.fill(false); }

// Builds the lines in a fixed order: skill, the shooter's own health change, hits, buffs. Health
// changes are applied while the text is built, because the result of damage() decides whether a
// death line follows. Colours are settled once all lines exist.
void MinorViewEventCenter::makeBattlefield(const model::BattleAction& action) {
    auto& mgr = *_conditionMgr;
    _lineCount = 0;
    // The side of the line starting at each index (a hit's or buff's first line).
    _lineSides.clear();
    auto side = [this](size_t line, int32_t value) {
        if (!_lineSides.empty() && _lineSides.back().first == line)
            _lineSides.back().second = value;
        else
            _lineSides.emplace_back(line, value);
    };

    side(0, mgr.getYLType(action.shotId));
    auto skill = SkillMgr::Model::SkillMgr::GetInstance()->getSkillMainVo(action.skillId);
    if (!skill) SLOG::WARN(std::string(REPORT_LOG) + "no skill row " + std::to_string(action.skillId));
    {
        std::string& line = nextLine();
        mgr.appendName(line, action.shotId);
        T(line, SKILL);
        if (skill) line += skill->skillName;
    }

    std::string& text = _text;
    if (action.damageHp != 0) {
        text.clear();
        // The sign picks the wording: -30 is reported as a loss of 30, and 30 as a gain of 30.
        const bool loss = action.damageHp < 0;
        T(text, loss ? SELF_LOSS : SELF_GAIN);
        magnitude(text, action.damageHp);
        T(text, loss ? SELF_LOSS_END : SELF_GAIN_END);
        if (mgr.damage(action.shotId, action.damageHp)) {
            text += '\n';
            mgr.appendName(text, action.shotId);
            T(text, SELF_DEATH);
        }
        refreshBar(action.shotId);
        addLines(text);
    }

    std::string& name = _name;
    for (const auto& hit : action.hits) {
        // _lineCount is the index the next addLines call will fill, so the side must be noted
        // before the text is added.
        side(_lineCount, mgr.getYLType(hit.hitId));
        name.clear();
        mgr.appendName(name, hit.hitId);
        text.clear();
        // Repeats the unit's name before each piece. A critical, blocked hit of -120 reads name,
        // CRITICAL, name, BLOCK, name, HIT_DAMAGE, 120, HIT_DAMAGE_END, all on one line.
        auto say = [&](int32_t piece) {
            text += name;
            T(text, piece);
        };
        if (hit.isBaoJi) say(CRITICAL);
        if (hit.isShanBi) say(DODGE);
        if (hit.isGeDang) say(BLOCK);
        if (hit.damageHp < 0 || hit.damageHp >= 1) {
            const bool loss = hit.damageHp < 0;
            say(loss ? HIT_DAMAGE : HIT_HEAL);
            magnitude(text, hit.damageHp);
            T(text, loss ? HIT_DAMAGE_END : HIT_HEAL_END);
        }
        // Runs for a hit of zero as well, such as a plain dodge. A death goes on its own line,
        // which has no side entry and so takes the colour of the hit above it.
        if (mgr.damage(hit.hitId, hit.damageHp)) {
            text += '\n';
            say(HIT_DEATH);
        }
        addLines(text);
    }

    auto& s = scene();
    for (const auto& buff : action.buffs) {
        side(_lineCount, mgr.getYLType(buff.owner));
        text.clear();
        auto owner = mgr.getCondition(buff.owner);
        // Health is read after the hits above were applied. An owner with none left gets an empty
        // line, but the effect below is still played or removed.
        if (owner && owner->hp >= 1) {
            mgr.appendName(text, buff.owner);
            text += ' ';
            if (buff.remainTime < 1) T(text, BUFF_ENDS);
            text += getBuffDescription(buff.buffId);
            T(text, BUFF_END);
        }
        if (buff.remainTime != 0)
            s.playBuffEffect(buff.owner, buff.buffId, buff.id);
        else
            s.removeBuffEffect(buff.owner, buff.id);
        addLines(text);
    }

    // A line takes the side of the first line equal to it; lines without a side
    // keep the colour before them.
    uint32_t colour = COLOUR_TICK;
    for (size_t i = 0; i < _lineCount; ++i) {
        const std::string& line = _lines[i];
        // The search ends at i at the latest, where the line equals itself.
        size_t first = 0;
        while (_lines[first] != line) ++first;
        auto found = std::find_if(_lineSides.begin(), _lineSides.end(),
                                  [first](const auto& entry) { return entry.first == first; });
        if (found != _lineSides.end())
            colour = found->second == BattleConditionMgr::YL_OWN || found->second == BattleConditionMgr::YL_ASSIST
                         ? COLOUR_OWN
                         : COLOUR_OTHER;
        // Empty lines only hold their index and are not shown.
        if (!line.empty()) s.addReport(line, colour);
    }
    keepLines();
}

// Applies one tick to the model and reports it. The maximum changes first, then the health, so one
// tick can give up to three lines: new maximum, damage or heal, and death.
void MinorViewEventCenter::makeBuffDamage(const model::BuffDamage& tick) {
    auto& mgr = *_conditionMgr;
    const std::string description = getBuffDescription(tick.buffId);
    std::string& text = _text;
    text.clear();
    if (tick.maxHpChange != 0) {
        T(text, tick.maxHpChange > 0 ? TICK_MAX_UP : TICK_MAX_DOWN);
        // The sign stays in this number, unlike the damage amount below: a change of -50 is
        // written as "-50".
        text += std::to_string(tick.maxHpChange);
        std::shared_ptr<model::BattleCondition> owner;
        switch (mgr.getYLType(tick.ownerId)) {
            case BattleConditionMgr::YL_OWN:
            case BattleConditionMgr::YL_ASSIST: owner = mgr.getYLCondition(tick.ownerId); break;
            case BattleConditionMgr::YL_ENEMY: owner = mgr.getEmCodition(tick.ownerId); break;
            default: owner = mgr.getMonCondition(tick.ownerId); break;
        }
        // The new maximum is in place before the damage is applied and the bar is redrawn.
        if (owner) owner->maxHp += tick.maxHpChange;
    }
    if (tick.damageHp != 0) {
        if (!text.empty()) text += '\n';
        std::string& name = _name;
        name.clear();
        mgr.appendName(name, tick.ownerId);
        const bool loss = tick.damageHp < 0;
        text += name;
        T(text, loss ? TICK_DAMAGE : TICK_HEAL);
        text += description;
        T(text, loss ? TICK_DAMAGE_MID : TICK_HEAL_MID);
        magnitude(text, tick.damageHp);
        T(text, loss ? TICK_DAMAGE_END : TICK_HEAL_END);
        if (mgr.damage(tick.ownerId, tick.damageHp)) {
            text += '\n';
            text += name;
            T(text, TICK_DEATH);
        }
        refreshBar(tick.ownerId);
    }
    // Drops the previous action's or tick's lines, which keepLines has already copied.
    _lineCount = 0;
    addLines(text);
    auto& s = scene();
    for (size_t i = 0; i < _lineCount; ++i) s.addReport(_lines[i], COLOUR_TICK);
    keepLines();
}

// Each tick is shown and kept before the next one starts, because makeBuffDamage resets the shared
// line buffer.
void MinorViewEventCenter::makeLaterBuffDamage(const model::BattleAction& action) {
    for (const auto& tick : _conditionMgr->getLaterBuffDamage(action)) makeBuffDamage(tick);
}

void MinorViewEventCenter::makeRestBuffDamage() {
    for (const auto& tick : _conditionMgr->getRemainBuffDamage()) makeBuffDamage(tick);
}

void MinorViewEventCenter::makeBattleNotify(const model::BattleAction& action) {
    using Socket::minorFightCmd::SCMD2100ON;
    // Takes the notices that belong to the action's timestamp. Null entries and other notice types
    // are skipped.
    for (const auto& notice : _conditionMgr->getBattleNotifies(action.timestamp)) {
        if (!notice) continue;
        switch (model::wireInt(notice->b_type)) {
            case SCMD2100ON::TYPE_ASSIST: yzyr(notice->c_arg); break;
            case SCMD2100ON::TYPE_ANGER: angerChange(notice->c_arg); break;
            default: break;
        }
    }
}

void MinorViewEventCenter::angerChange(int32_t arg) {
    // The argument packs a team and a change. A temporary message is filled only to use its
    // accessors for the two halves, and changes of the other team are ignored.
    Socket::minorFightCmd::SCMD2100ON halves;
    halves.c_arg = arg;
    if (halves.teamId() != _conditionMgr->myTeamId()) return;
    // A model that never had a starting anger counts from 0.
    const double before = std::isfinite(_conditionMgr->teamAnger()) ? _conditionMgr->teamAnger() : 0;
    // The total stops at zero: 30 with a change of -50 becomes 0, not -20. No upper limit is
    // applied here.
    _conditionMgr->teamAnger(std::max(0.0, before + halves.angerChange()));
    // The scene gets the anger divided by 100, so 250 is passed as 2.5, while the maximum is
    // passed as it stands.
    scene().updateAnger(_conditionMgr->teamAnger() / 100, _conditionMgr->maxAnger());
}

// The notice's argument is not used, so each assist notice shows the same tip. Its two texts come
// from the returning T and bypass the piece cache.
void MinorViewEventCenter::yzyr(int32_t) {
    auto record = [](int32_t width, int32_t text, uint32_t colour) {
        return runtime::Value::object({{"width", width},
                                       {"height", 72},
                                       {"text", T(text)},
                                       {"color", colour},
                                       {"size", 30}});
    };
    common::uiComponents::manager::TipsManager::show(
        ASSIST_TIP, runtime::Value::array({record(120, ASSIST_1, 0xFF9900), record(200, ASSIST_2, 0xFFF100)}), false,
        ASSIST_TIP_X, ASSIST_TIP_Y);
}

}  // namespace GameBase::MinorFight::view
