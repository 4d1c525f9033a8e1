// The battle overlay: one item per unit with picture, name, level and a
// two-layer health bar, the team's anger bar, buff icons with their floating
// names, the aura rows of both sides, level-up marks, and the opposing player's
// name. Dead units turn grey.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "battle/GameBase/MinorFight/model/BattleCondition.h"
#include "battle/GameBase/MinorFight/model/BattleConditionMgr.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/model/SceneType.h"
#include "battle/GameBase/MinorFight/model/WireInt.h"
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "battle/GameBase/MinorFight/view/MinorSceneControllerAsks.h"
#include "battle/GameBase/MinorFight/view/MinorSceneHallAsks.h"
#include "battle/GameBase/MinorFight/view/OverlayParts.h"
#include "battle/GameBase/SkillMgr/Model/SkillMgr.h"
#include "battle/GameBase/SkillMgr/Model/vo/SkillBuffInfo.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "battle/Module/Copy/Monster/MonsterVo.h"
#include "battle/scene/effect/BgTextList.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/common/BitmapSprite.h"
#include "core/common/Display/EffectMovie.h"
#include "display/animation/Juggler.h"
#include "display/animation/Tween.h"
#include "display/core/Engine.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/filters/FragmentFilter.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "net/Socket/minorFightCmd/SCMD2100Aura.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Random.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/Global.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/utils/FilterUtils.h"

namespace GameBase::MinorFight::view {

using common::Consts::Color;
using common::Consts::Global;
using common::uiComponents::Canvas;
using common::uiComponents::utils::FilterUtils;
using controller::StepHandOut;
using engine::display::DisplayObject;
using engine::display::Sprite;
using model::BattleCondition;
using model::BattleConditionMgr;
using model::MSSceneManger;
using overlay::juggler;
using overlay::share;

namespace {

// hp / maxHp kept within [0, 1]: hp above the maximum, below 0 or a maximum of 0 never
// make a bar longer than full or shorter than empty.
double ratio(double value, double max) {
    // Written as a negation so that a maximum that is not a number ends here too. With a maximum
    // of 0, hp 30 shows a full bar and hp 0 an empty one.
    if (!(max > 0)) return value > 0 ? 1 : 0;
    return std::clamp(value / max, 0.0, 1.0);
}

void setCanvasStyle(DisplayObject* object, const std::string& style) {
    // A null object or one that is no Canvas is passed over, so callers can hand in item parts
    // without testing them.
    if (auto* canvas = dynamic_cast<Canvas*>(object)) canvas->setStyle(style);
}

std::string careerStyle(int32_t zhuanzhi) {
    const auto& icons = Global::CAREER_ICON();
    // The sign is tested before the cast, since -1 as size_t would be a huge index. An index out
    // of range or an unset entry gives an empty style.
    if (zhuanzhi < 0 || static_cast<size_t>(zhuanzhi) >= icons.size() || !icons[zhuanzhi]) return {};
    return *icons[zhuanzhi];
}

void appendNumber(std::string& into, int32_t value) {
    // The longest int32_t, -2147483648, takes 11 characters, so 16 always suffice and the result
    // needs no error check.
    char digits[16];
    into.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void putText(engine::text::TextField* field, const std::string& text) {
    if (field) field->setText(text);
}

}  // namespace

// Heroes are searched before monsters, so a battle id found in both registries yields the hero's
// item.
Sprite* MinorScene::itemOf(int32_t battleId) const {
    if (auto it = _mercItemDic.find(battleId); it != _mercItemDic.end()) return it->second;
    if (auto it = _monsterItemDic.find(battleId); it != _monsterItemDic.end()) return it->second;
    return nullptr;
}

// The type is stored even before the skin is there, while labels wait for it. Boss attack and
// world boss hide both move labels. For the two player battles they stay as they are until
// updateEnemyName has a name to show in their place.
void MinorScene::setType(int32_t value) {
    _type = value;
    if (!skinLoaded) return;
    setEnemyNameVisible(false);
    auto* disrate = q("_N_label_disrate");
    auto* move = q("_N_label_move");
    if (value == model::SceneType::BOSS_ATTACK || value == model::SceneType::WORLD_BOSS) {
        if (disrate) disrate->setVisible(false);
        if (move) move->setVisible(false);
        _showEnemyName = false;
    } else if (value == model::SceneType::PVP || value == model::SceneType::GUILD_BATTLE) {
        _showEnemyName = true;
    } else {
        if (disrate) disrate->setVisible(true);
        if (move) move->setVisible(true);
        _showEnemyName = false;
    }
    speedInit();
}

// The wish is remembered in _vis even without a skin; OnMapLoadComplete applies it again once the
// map is ready.
void MinorScene::setBG_VISIBLE(bool value) {
    _vis = value;
    if (!skinLoaded) return;
    // The map layer follows its map's load, not this switch.
    const std::initializer_list<DisplayObject*> parts = {_bgImage.get(), _elementLayer.get(), _effectLayer.get(),
                                                         _weatherBackgroundLayer.get(), _img.get()};
    for (auto* part : parts)
        if (part) part->setVisible(value);
    for (const char* name : {"_N_bitmapex_top_1", "_N_label_mapname", "_N_label_disrate", "_N_label_move",
                             "_N_bitmapex_accelerate", "_N_label_speedUp"})
        if (auto* part = q(name)) part->setVisible(value);
}

// ---- unit items ----

void MinorScene::initMonsterBlood(const std::vector<std::shared_ptr<BattleCondition>>& conditions) {
    // Old battle ids go first, or an update for a unit of the last fight would draw on an item
    // that now belongs to another.
    _monsterItemDic.clear();
    for (int32_t i = 0; i < _monItemNum; ++i) {
        auto* item = dynamic_cast<Sprite*>(q("_N_mc_monItem" + std::to_string(i + 1)));
        // Condition 0 goes to "_N_mc_monItem1", and so on. An item with no condition is hidden by
        // passing null; conditions beyond _monItemNum get no item.
        if (i < static_cast<int32_t>(conditions.size()) && conditions[i]) {
            if (item) _monsterItemDic[conditions[i]->battleId] = item;
            updateMonsterItem(conditions[i], item, false);
        } else {
            updateMonsterItem(nullptr, item, false);
        }
    }
}

// Opposing heroes use the monster items and the monster registry, but are drawn with the hero
// rules. That is why updateEnemyBlood looks in _monsterItemDic and then calls updateMercItem.
void MinorScene::initEnemyBlood(const std::vector<std::shared_ptr<BattleCondition>>& conditions) {
    _monsterItemDic.clear();
    for (int32_t i = 0; i < _monItemNum; ++i) {
        auto* item = dynamic_cast<Sprite*>(q("_N_mc_monItem" + std::to_string(i + 1)));
        if (i < static_cast<int32_t>(conditions.size()) && conditions[i]) {
            if (item) _monsterItemDic[conditions[i]->battleId] = item;
            updateMercItem(conditions[i], item, false);
        } else {
            updateMercItem(nullptr, item, false);
        }
    }
    updateAuras();
}

void MinorScene::updateMonsterBlood(const std::shared_ptr<BattleCondition>& condition) {
    if (!condition) return;
    // A battle id without an item is ignored, so updates may arrive for units that are not on
    // show.
    if (auto it = _monsterItemDic.find(condition->battleId); it != _monsterItemDic.end())
        updateMonsterItem(condition, it->second, true);
}

void MinorScene::updateEnemyBlood(const std::shared_ptr<BattleCondition>& condition) {
    if (!condition) return;
    if (auto it = _monsterItemDic.find(condition->battleId); it != _monsterItemDic.end())
        updateMercItem(condition, it->second, true);
}

void MinorScene::updateMercBlood(const std::shared_ptr<BattleCondition>& condition) {
    if (!condition) return;
    if (auto it = _mercItemDic.find(condition->battleId); it != _mercItemDic.end())
        updateMercItem(condition, it->second, true);
}

// Sets the picture's lower right corner on _headIconPoint. With the point at (100, 90) and a
// picture of 60 by 50 it goes to (40, 40). As the size counts, it must be placed again after a new
// texture.
void MinorScene::placeHead(DisplayObject* picture) const {
    if (!picture) return;
    picture->setX(_headIconPoint.x - picture->width());
    picture->setY(_headIconPoint.y - picture->height());
}

// Loads a head picture and shows it when it arrives. The weak pointer lets an item vanish during
// the load without being kept alive or touched afterwards.
void MinorScene::showRole(const std::weak_ptr<DisplayObject>& picture, const std::string& url, bool place) {
    if (url.empty()) return;
    if (auto shown = picture.lock()) {
        // Records are kept by address, so the stored weak pointer is compared as well: a new
        // picture at an old address must not pass for the one already served. The record is
        // written before the load, which stops repeated hits from asking again meanwhile.
        ShownRole& last = mShownRoles[shown.get()];
        if (last.url == url && last.picture.lock() == shown) return;
        last = {shown, url};
    }
    loadOnceTextures({url}, mBattleLife.bind([this, picture, url, place] {
        auto head = picture.lock();
        auto* bitmap = dynamic_cast<common::uiComponents::BitmapEx*>(head.get());
        if (!bitmap) return;
        bitmap->setTexture(texture(url));
        // Placed only now, because the new texture may change the size that placeHead works with.
        if (place) placeHead(bitmap);
    }));
}

void MinorScene::stopBars(DisplayObject* trail, DisplayObject* front) {
    if (!juggler()) return;
    if (trail) juggler()->removeTweens(trail);
    if (front) juggler()->removeTweens(front);
}

// Keeps an item's grey look in step with its hp: 1 or more clears the filter, 0 or less turns the
// item grey and takes its buffs away.
void MinorScene::setFilter(Sprite* item, int32_t hp, int32_t battleId) {
    if (!item) return;
    if (hp >= 1) {
        FilterUtils::clearFilter(item);
        return;
    }
    // An item that already has a filter is not made grey a second time.
    if (!item->filter()) {
        FilterUtils::setGray(item, false);
        std::weak_ptr<DisplayObject> weak = share<DisplayObject>(item);
        // The filter is cached after a delay. By then the item may be gone or its filter cleared
        // for a living unit, so both are tested again.
        later(GREY_CACHE_MS, [weak] {
            if (auto target = weak.lock(); target && target->filter()) target->filter()->cache();
        });
    }
    clearBuffEffect(battleId);
}

// Finds the named parts of an item and remembers them, because a deep search on each hit would be
// costly. A remembered set counts only while the item and all parts found in it are still alive.
MinorScene::PartsOf MinorScene::partsOf(Sprite* item) {
    // The order must agree with the ItemPart values by which callers index the result; moving a
    // name would hand them the wrong part.
    static constexpr const char* NAMES[ITEM_PARTS] = {"_N_bitmapex_head",
                                                      "_greenline",
                                                      "_bg",
                                                      "_N_canvas_jingying",
                                                      "_up",
                                                      "_down",
                                                      "_N_bitmapex_boss",
                                                      "_N_canvas_career",
                                                      "_N_canvas_tab",
                                                      "_N_canvas_circle",
                                                      "_N_label_name",
                                                      "_N_label_level"};
    PartsOf parts;
    if (!item) return parts;
    // An item seen for the first time gets an empty record here, whose weak pointer is null, so
    // the check below fails and the search runs.
    KeptParts& kept = mItemParts[item];
    // An item at the address of one gone has its own parts.
    bool whole = kept.item.lock().get() == item;
    for (int i = 0; whole && i < ITEM_PARTS; ++i) {
        // A part the item never had stays null and does not spoil the record; it is not searched
        // for again until the record is rebuilt.
        if (!kept.found[i]) continue;
        whole = !kept.part[i].expired();
        parts.part[i] = kept.raw[i];
    }
    if (whole) return parts;
    // One expired part discards the whole record. Pointers already copied into the result do no
    // harm, as the loop below overwrites them all.
    kept = KeptParts{};
    kept.item = share<DisplayObject>(item);
    for (int i = 0; i < ITEM_PARTS; ++i) {
        parts.part[i] = getChildDeeply(NAMES[i], item);
        kept.found[i] = parts.part[i] != nullptr;
        kept.raw[i] = parts.part[i];
        if (kept.found[i]) kept.part[i] = share(parts.part[i]);
    }
    return parts;
}

void MinorScene::renderItemTexts() {
    for (const auto* items : {&_mercItemDic, &_monsterItemDic})
        for (const auto& [id, item] : *items) {
            // Hidden items are passed over. A redraw they still need stays pending until a call
            // finds them visible.
            if (!item || !item->visible()) continue;
            const PartsOf parts = partsOf(item);
            for (ItemPart label : {NAME, LEVEL})
                if (auto* field = dynamic_cast<engine::text::TextField*>(parts[label]);
                    field && field->requiresRedraw())
                    field->redraw();
        }
}

// Draws a monster on an item. With animate false it sets the item up: bars jump, level and looks
// are written. With animate true it shows a hit: the bars glide, and looks are redrawn only when
// they changed. A null unit hides the item.
void MinorScene::updateMonsterItem(const std::shared_ptr<BattleCondition>& unit, Sprite* item, bool animate) {
    if (!item) return;
    const PartsOf parts = partsOf(item);
    auto* head = parts[HEAD];
    placeHead(head);
    auto* front = parts[FRONT];
    auto* trail = parts[TRAIL];
    if (auto* badge = parts[ELITE]) badge->setVisible(false);
    if (!unit) {
        item->setVisible(false);
        return;
    }
    item->setVisible(true);
    // With an original width of 200 and 50 of 200 hp, the target width is 200 * 0.25 = 50.
    const double w = _bloodOriginWidth * ratio(unit->hp, unit->maxHp);
    BarEnd* kept = nullptr;
    BarEnd* bars = nullptr;
    // Only a hit creates a bar record. A set-up uses one that exists but never makes one, so kept
    // stays null there and serves below as the sign of a hit.
    if (animate) {
        kept = bars = &mBarEnds[item];
    } else if (auto found = mBarEnds.find(item); found != mBarEnds.end()) {
        bars = &found->second;
        // Set up anew: the next hit looks its row up and shows its looks again.
        bars->looksOf = 0;
        bars->row.reset();
    }
    // The juggler is searched only while a bar may still move.
    if (!bars || bars->moving > 0 || bars->foreign) stopBars(trail, front);
    // The tweens were just removed, or none were running, so the count restarts at 0 for the pair
    // started below.
    if (bars) {
        bars->moving = 0;
        bars->foreign = false;
    }
    // Takes the grey off for now. setFilter decides anew, at once in a set-up, or when the
    // trailing bar has finished after a hit.
    item->setFilter(nullptr);

    auto& manager = *MSSceneManger::getInstance();
    std::shared_ptr<Module::Copy::Monster::MonsterVo> row;
    // The table row is reused while the same monster stays on the item. A row that was not found
    // is looked up again on the next hit.
    if (kept && kept->row && kept->rowOf == unit->cfgId) {
        row = kept->row;
    } else {
        row = manager.getMonster(unit->cfgId);
        if (kept) {
            kept->row = row;
            kept->rowOf = unit->cfgId;
        }
    }
    const int32_t m = StepHandOut::speed();
    if (animate) {
        BarEnd& end = *kept;
        // Stored before the tweens start, because the shared callback reads hp and id from the
        // record when it runs. It thus acts on the latest hit, not on the one for which it was
        // made.
        end.hp = unit->hp;
        end.battleId = unit->battleId;
        // The two callbacks are made once per item and reused for later hits. They hold the item
        // weakly, so the record does not keep it alive.
        if (!end.done) {
            const std::weak_ptr<DisplayObject> weak = share<DisplayObject>(item);
            end.done = std::make_shared<const runtime::Function>(mBattleLife.bind([this, weak] {
                auto target = weak.lock();
                auto found = mBarEnds.find(target.get());
                if (!target || found == mBarEnds.end()) return;
                // Never goes below 0, which would make a bar that moves later look as if it stood
                // still.
                if (found->second.moving > 0) --found->second.moving;
                setFilter(static_cast<Sprite*>(target.get()), found->second.hp, found->second.battleId);
            }));
            end.frontDone = std::make_shared<const runtime::Function>(mBattleLife.bind([this, weak] {
                auto found = mBarEnds.find(weak.lock().get());
                if (found != mBarEnds.end() && found->second.moving > 0) --found->second.moving;
            }));
        }
        auto bar = [&](DisplayObject* target, double speed, bool last) {
            if (!target || !juggler()) return;
            // Time follows distance: from width 120 to 80 at a speed of 100 takes 0.4 seconds, and
            // 0.2 when the battle runs at 2. A distance of 0 is given 0.1 seconds, so that the
            // tween still runs and reports its end.
            double seconds = std::abs(target->width() - w) / speed;
            if (seconds == 0) seconds = 0.1;
            auto tween = engine::animation::Tween::fromPool(share(target), seconds / m);
            tween->animate("width", w);
            // Only the trailing bar's end calls the step that may turn the item grey, so a dead
            // unit keeps its colours until that bar has run down.
            tween->setSharedOnComplete(last ? end.done : end.frontDone);
            juggler()->addPooled(tween);
            ++end.moving;
        };
        bar(trail, TRAIL_SPEED, true);
        bar(front, FRONT_SPEED, false);
        // Without a trailing bar the grey step cannot wait for it.
        if (!trail) setFilter(item, unit->hp, unit->battleId);
    } else {
        if (trail) trail->setWidth(w);
        if (front) front->setWidth(w);
        // Nothing moves in a set-up, so the grey look is settled right away.
        setFilter(item, unit->hp, unit->battleId);
        if (row) {
            int32_t level = row->showLev;
            // In these three kinds of scene the table's level is shown as it stands; elsewhere it
            // is varied a little.
            if (_type != model::SceneType::WORLD_BOSS && _type != model::SceneType::GUILD_BOSS &&
                _type != model::SceneType::CAVE) {
                auto shown = mShownLevels.find(unit->battleId);
                // The level drawn for a battle id is kept, so setting the item up again does not
                // change it. It holds only for the same monster; another one under that id gets a
                // new draw.
                if (shown != mShownLevels.end() && shown->second.first == unit->cfgId) {
                    level = shown->second.second;
                } else {
                    // Shifts the level by -1, 0 or 1: draws of 0.1, 0.5 and 0.9 give floor(-0.7) =
                    // -1, floor(0.5) = 0 and floor(1.7) = 1. The result is kept at 1 or more, so
                    // level 1 cannot become 0.
                    level = std::max(1, level + static_cast<int32_t>(std::floor(runtime::Random::next() * 3 - 1)));
                    mShownLevels[unit->battleId] = {unit->cfgId, level};
                }
            }
            putText(dynamic_cast<engine::text::TextField*>(parts[LEVEL]), LEVEL_PREFIX + std::to_string(level));
        }
    }
    if (!row) {
        // A monster the table does not know keeps its bars and loses only its looks.
        Log::controller::SLOG::WARN("[MinorScene] " + std::string() + "no monster row " + std::to_string(unit->cfgId) +
                                    " for unit " + std::to_string(unit->battleId));
        return;
    }
    // A hit on an item that already shows this monster at this rank changes only its bars.
    const bool inHall = manager.isSpecialType(model::SceneType::YING_LING_DIAN, manager.sceneId);
    // In the hall the short cut is not taken, because looks there also depend on the hall's
    // answers, which the record does not hold. A set-up has no kept record, so it always draws the
    // looks.
    if (kept && !inHall) {
        if (kept->looksOf == unit->cfgId && kept->looksAdvance == unit->advan_lv) return;
        kept->looksOf = unit->cfgId;
        kept->looksAdvance = unit->advan_lv;
    }

    auto* name = dynamic_cast<engine::text::TextField*>(parts[NAME]);
    if (name) {
        name->setFontName(Global::NORMAL_FONT);
        name->setText(row->name);
    }
    const bool boss = MSSceneManger::isBoss(row.get());
    const bool elite = MSSceneManger::isJingying(row.get());
    setCanvasStyle(parts[UP], Color::getAdvanUp(unit->advan_lv));
    setCanvasStyle(parts[DOWN], Color::getAdvanDown(unit->advan_lv));
    // Boss comes before elite here and in the mark below, so a row that counts as both is shown as
    // a boss: red, not orange.
    if (name) name->setColor(boss ? 0xFF0000 : elite ? 0xFF8000 : 0xFFFFFF);
    if (auto* mark = dynamic_cast<common::uiComponents::BitmapEx*>(parts[BOSS])) {
        if (boss || elite) {
            mark->setVisible(true);
            mark->autoSearchTexture(boss ? BOSS_MARK : ELITE_MARK, ATLAS);
        } else {
            mark->setVisible(false);
        }
    }
    // A row without a career leaves the career icon as it was.
    if (row->career > 0) setCanvasStyle(parts[CAREER], careerStyle(row->zhuanzhi));
    // One star is the plain look of a monster. The hall branch below may replace the tab by a
    // higher one.
    setCanvasStyle(parts[TAB], Color::StarFightTab(1));
    setCanvasStyle(parts[CIRCLE], Color::StarRankTab(1));

    std::string url;
    // In the hall the picture and name come from the hall's answer. Without an answer the url
    // stays empty, showRole returns at once, and the head keeps its picture while the table's name
    // remains.
    if (inHall) {
        auto& hall = ::common::Seams::Seam<MinorSceneHallAsks>::ask();
        const auto state = hall.hallState();
        const auto entry = hall.hallMonster(state.first, row->zhuanzhi);
        if (entry) {
            url = HERO_FIGHT_DIR + std::to_string(entry->monsterModelId) + ".png";
            if (name) name->setText(entry->monsterName);
            // Difficulties 1 to 3 become 3 to 5 stars, so 2 gives the tab and name colour of 4
            // stars. Other values keep the plain look.
            if (state.second >= 1 && state.second <= 3) {
                const int32_t star = state.second + 2;
                setCanvasStyle(parts[TAB], Color::StarFightTab(star));
                if (name) name->setColor(Color::StarColor(star));
            }
        }
        showRole(share(head), url, true);
        return;
    }
    // The path is built in a member string so its memory serves the next hit too. showRole copies
    // what it needs for the load, so overwriting it later is harmless.
    mHeadPath.assign(MONSTER_HEAD_DIR);
    appendNumber(mHeadPath, row->headId);
    mHeadPath += ".png";
    showRole(share(head), mHeadPath, true);
}

// Draws a hero on an item, on either side of the battle. Unlike a monster's hit, the front bar
// jumps to its new width and only the trailing bar glides; the looks are written on each call.
void MinorScene::updateMercItem(const std::shared_ptr<BattleCondition>& unit, Sprite* item, bool animate) {
    if (!item) return;
    // A hero's looks over a monster's: that monster's next hit shows its own again.
    if (auto found = mBarEnds.find(item); found != mBarEnds.end()) found->second.looksOf = 0;
    const PartsOf parts = partsOf(item);
    auto* head = parts[HEAD];
    auto* front = parts[FRONT];
    auto* trail = parts[TRAIL];
    auto* badge = parts[ELITE];
    if (badge) badge->setVisible(false);
    if (!unit) {
        item->setVisible(false);
        return;
    }
    item->setVisible(true);
    const double w = _bloodOriginWidth * ratio(unit->hp, unit->maxHp);
    if (trail) {
        if (animate && juggler()) {
            // Not counted: a monster's next update of this item searches the juggler.
            if (auto found = mBarEnds.find(item); found != mBarEnds.end()) found->second.foreign = true;
            // Lasts half a second whatever the distance, shortened by the battle speed: 0.25
            // seconds at 2.
            auto tween = engine::animation::Tween::fromPool(share(trail), 0.5 / StepHandOut::speed());
            tween->animate("width", w);
            juggler()->addPooled(tween);
        } else {
            trail->setWidth(w);
        }
    }
    if (front) front->setWidth(w);

    auto& heroes = *Module::YingLingNew::Start::model::YLStartManager::getInstance();
    auto row = heroes.getMercInitCfgVo(unit->cfgId);
    auto& battle = BattleConditionMgr::getIntance();
    // Without a table row the name, star looks, rank and head stay as they are. Bars, advance
    // marks, level and the grey look are still updated, as they need only the unit itself.
    if (row) {
        const auto& mains = heroes.getmainRoles();
        const bool mainRole = std::find(mains.begin(), mains.end(), row->mainId) != mains.end();
        std::string text = unit->name;
        // An assisting hero shows a help text instead of the unit's name: a fixed one for a main
        // role, otherwise the text followed by the name from the table.
        if (battle.getYLType(unit->battleId) == BattleConditionMgr::YL_ASSIST)
            text = mainRole ? Config::LanguageConfig::Get(ASSIST_MAIN_TEXT)
                            : Config::LanguageConfig::Get(ASSIST_TEXT) + row->name;
        if (auto* name = dynamic_cast<engine::text::TextField*>(parts[NAME])) {
            name->setText(text);
            name->setFontName(mainRole ? Global::SPECIAL_FONT : Global::NORMAL_FONT);
            name->setColor(Color::StarColor(row->star));
        }
        setCanvasStyle(parts[TAB], Color::StarFightTab(row->star));
        setCanvasStyle(parts[CIRCLE], Color::StarRankTab(row->star));
        // The badge was hidden at the top, so a hero of rank 0 shows none, even if the item
        // carried one before.
        if (badge && row->rank >= 1) {
            setCanvasStyle(badge, Color::rankStytle(row->rank));
            badge->setVisible(true);
        }
        setCanvasStyle(parts[CAREER], careerStyle(row->zhuanzhi));
    } else {
        Log::controller::SLOG::WARN("[MinorScene] " + std::string() + "no hero row " + std::to_string(unit->cfgId) +
                                    " for unit " + std::to_string(unit->battleId));
    }
    setCanvasStyle(parts[UP], Color::getAdvanUp(unit->advan_lv));
    setCanvasStyle(parts[DOWN], Color::getAdvanDown(unit->advan_lv));
    // Needed because opposing heroes share items with monsters, whose boss or elite mark could
    // still be on show.
    if (auto* mark = parts[BOSS]) mark->setVisible(false);
    // A unit listed as levelling up keeps its old number here; playMercLevUpEffect writes the new
    // one when its effect starts.
    if (!battle.inLevups(unit->battleId))
        putText(dynamic_cast<engine::text::TextField*>(parts[LEVEL]), LEVEL_PREFIX + std::to_string(unit->lev));
    if (row) {
        mHeadPath.assign(HERO_FIGHT_DIR);
        appendNumber(mHeadPath, row->resId);
        mHeadPath += ".png";
        showRole(share(head), mHeadPath, true);
    }
    // Comes at once, without waiting for the trailing bar as a monster's hit does.
    setFilter(item, unit->hp, unit->battleId);
}

// ---- anger ----

bool MinorScene::isShowAngerBar() const {
    auto copy = MSSceneManger::getInstance()->copyVo;
    // With no current copy the bar counts as shown; only a world boss copy hides it.
    return !copy || copy->type != model::SceneType::WORLD_BOSS;
}

// Shows the team's anger as a number, a bar and, when full, a pulsing glow. In a world boss copy
// all three are hidden, though width and text are still kept up to date.
void MinorScene::updateAnger(double anger, int32_t maxAnger) {
    const bool show = isShowAngerBar();
    auto* bar = q("_N_bitmapex_bot_1");
    auto* label = t("_N_label_anger");
    if (bar) bar->setVisible(show);
    if (label) label->setVisible(show);
    // A maximum of 0 does not divide: any anger above 0 then counts as full. For the width the
    // share is held between 0 and 1, and a value that is not a number becomes 0. With an original
    // width of 200, 25 of 100 gives 50.
    const double full = maxAnger > 0 ? anger / maxAnger : (anger > 0 ? 1 : 0);
    const int32_t width = runtime::toInt32(_angerOriginWidth * std::clamp(std::isnan(full) ? 0 : full, 0.0, 1.0));
    if (auto* glow = q("_N_bitmapex_max")) {
        if (full >= 1) {
            glow->setVisible(show);
            // Starts the pulse only if the glow has no tween yet, since this branch is reached on
            // each update while the bar is full and pulses would pile up.
            if (juggler() && !juggler()->containsTweens(glow)) angerDark();
        } else {
            glow->setVisible(false);
            // The pulse may be cut off half faded, so the glow is set back to full strength for
            // its next showing.
            glow->setAlpha(1);
            if (juggler()) juggler()->removeTweens(glow);
        }
    }
    // The fraction is cut off, not rounded: 33.7 of 100 reads "33/100".
    if (label) label->setText(std::to_string(runtime::toInt32(std::trunc(anger))) + "/" + std::to_string(maxAnger));
    if (bar && juggler()) {
        auto tween = engine::animation::Tween::fromPool(share(bar), 0.2);
        tween->animate("width", width);
        juggler()->addPooled(tween);
    }
}

void MinorScene::angerDark() {
    auto* glow = q("_N_bitmapex_max");
    if (!glow || !juggler()) return;
    // Down to half and back up again, for as long as the bar stays full.
    auto pulse = engine::animation::Tween::fromPool(share(glow), 0.2);
    // The pulse has no end of its own; updateAnger removes it when the bar is no longer full.
    pulse->fadeTo(0.5);
    pulse->setReverse(true);
    pulse->setRepeatCount(0);
    juggler()->add(pulse);
}

// ---- buffs ----

int32_t MinorScene::indexOfBuff(int32_t id, const std::vector<BuffEntry>* list) {
    // Compares the id of the single entry, not its buffId, so the same kind of buff can stand in
    // the list more than once. A missing list and a missing entry both give -1.
    if (!list) return -1;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].id == id) return static_cast<int32_t>(i);
    return -1;
}

// Records the buff, refreshes the icons and lets its name float up. An id already listed is not
// added twice, but its name is still shown.
void MinorScene::playBuffEffect(int32_t battleId, int32_t buffId, int32_t id) {
    auto& list = _buffDic[battleId];
    if (indexOfBuff(id, &list) < 0) {
        // New entries go to the back, so the trimming that follows drops the oldest ones first.
        list.push_back({buffId, id});
        while (list.size() > MAX_BUFFS) list.erase(list.begin());
        showBuffs(battleId, list);
    }
    auto it = _mercItemDic.find(battleId);
    Sprite* item = it != _mercItemDic.end() ? it->second : nullptr;
    if (!item) {
        auto other = _monsterItemDic.find(battleId);
        item = other != _monsterItemDic.end() ? other->second : nullptr;
    }
    // At a multiple above 4 the floating names are left out. The icons have been updated by then,
    // so they stay right at any speed.
    if (!item || StepHandOut::multiple > 4) return;
    const int32_t side = BattleConditionMgr::getIntance().getYLType(battleId);
    // Assisting heroes count as the own side, which decides where the text appears.
    const bool own = side == BattleConditionMgr::YL_OWN || side == BattleConditionMgr::YL_ASSIST;
    auto row = SkillMgr::Model::SkillMgr::GetInstance()->getBuffCfg(buffId);
    // With no row, or with a flag other than 1 or 2, the text list is still created and placed but
    // receives no line.
    if (!row || (row->showFlag != 1 && row->showFlag != 2)) {
        bgTextList(item, own);
        return;
    }
    showFloatingName(item, own, row->showFlag == 2 ? NAME_BG_HERO : NAME_BG_SKILL, row->buffName);
}

// Each item has one text list, made at first use and placed again on each call, so it follows an
// item that has moved.
scene::effect::BgTextList& MinorScene::bgTextList(Sprite* item, bool ownSide) {
    auto& list = _bgTxtListDic[item];
    if (!list) list = std::make_shared<scene::effect::BgTextList>();
    const std::string& name = item->name();
    const bool first = name == "_N_mc_mercItem1" || name == "_N_mc_monItem1";
    const double x = item->x() + (first ? 100 : 75);
    // Own units have the text at the item's top edge, opponents at its bottom edge: an opposing
    // item at y 40 with a height of 120 gives 160.
    const double y = ownSide ? item->y() : item->y() + item->height();
    list->setCenterAttach(runtime::toInt32(x), runtime::toInt32(y));
    if (_overEffectLayer) _overEffectLayer->addChild(list);
    return *list;
}

void MinorScene::showFloatingName(Sprite* item, bool ownSide, const std::string& background, const std::string& text) {
    bgTextList(item, ownSide).addBgText(background, text, 24, 0xFFFFFF, true, !ownSide);
}

// Unlike bgTextList this creates nothing; null means the item has had no text yet. The result
// points into the registry and must not outlive its entry.
const std::shared_ptr<scene::effect::BgTextList>* MinorScene::bgTextListOf(DisplayObject* item) const {
    auto it = _bgTxtListDic.find(item);
    return it == _bgTxtListDic.end() ? nullptr : &it->second;
}

void MinorScene::removeBuffEffect(int32_t battleId, int32_t id) {
    auto it = _buffDic.find(battleId);
    if (it == _buffDic.end()) return;
    // Only the entry with this id goes; other entries of the same buff stay. The icons are then
    // drawn anew from what is left, so the later ones move up.
    const int32_t index = indexOfBuff(id, &it->second);
    if (index >= 0) it->second.erase(it->second.begin() + index);
    showBuffs(battleId, it->second);
}

void MinorScene::showBuffs(int32_t battleId, const std::vector<BuffEntry>& list) {
    auto merc = _mercItemDic.find(battleId);
    Sprite* item = merc != _mercItemDic.end() ? merc->second : nullptr;
    // A monster item takes precedence here if the id is in both registries.
    if (auto monster = _monsterItemDic.find(battleId); monster != _monsterItemDic.end()) item = monster->second;
    if (!item) return;
    auto& skills = *SkillMgr::Model::SkillMgr::GetInstance();
    // Buffs without a row or picture are left out before the slots are filled, so no gap appears:
    // of three buffs whose second has no picture, the other two take slots 1 and 2 and the rest
    // are hidden.
    std::vector<int32_t> icons;
    for (const auto& entry : list)
        if (auto row = skills.getBuffCfg(entry.buffId); row && row->resId > 0) icons.push_back(row->resId);
    for (int32_t j = 1; j <= MAX_BUFFS; ++j) {
        auto* slot = q("_N_bitmapex_buff" + std::to_string(j), item);
        if (!slot) continue;
        if (j <= static_cast<int32_t>(icons.size())) {
            slot->setVisible(true);
            loadSingleAndFill(share(slot), BUFF_ICON_DIR + std::to_string(icons[j - 1]) + ".png");
        } else {
            slot->setVisible(false);
        }
    }
}

// Showing an empty list hides all icon slots. This has to be followed by erasing the record, or
// the next buff would bring the old icons back.
void MinorScene::clearBuffEffect(int32_t battleId) {
    showBuffs(battleId, {});
    _buffDic.erase(battleId);
}

void MinorScene::clearAllBuffEffect() {
    // The ids are copied first because clearBuffEffect erases from _buffDic, which would
    // invalidate an iterator walking it.
    std::vector<int32_t> ids;
    for (const auto& [id, list] : _buffDic) ids.push_back(id);
    for (int32_t id : ids) clearBuffEffect(id);
}

// ---- auras ----

void MinorScene::updateAuras() {
    auto& battle = BattleConditionMgr::getIntance();
    auto& skills = *SkillMgr::Model::SkillMgr::GetInstance();
    std::vector<int32_t> mine, theirs;
    for (const auto& aura : battle.auras()) {
        if (!aura) continue;
        auto unit = battle.getCondition(aura->b_battleId);
        // An aura counts only while its unit is known and has hp left, so the rows shrink when a
        // carrier dies and this is called again.
        if (!unit || unit->hp <= 0) continue;
        (BattleConditionMgr::isMyYL(aura->a_accountId) ? mine : theirs).push_back(model::wireInt(aura->c_bufferId));
    }
    auto side = [&](const std::vector<int32_t>& values, DisplayObject* text, DisplayObject* bg,
                    const std::vector<DisplayObject*>& icons) {
        if (text) text->setVisible(!values.empty());
        if (bg) bg->setVisible(!values.empty());
        // Icon positions count from 1 and values from 0: icons[1] shows values[0], and icons[0] is
        // not touched. Auras beyond MAX_AURAS or beyond the icons at hand are not shown.
        for (int32_t i = 1; i <= MAX_AURAS && i < static_cast<int32_t>(icons.size()); ++i) {
            auto* icon = icons[i];
            if (!icon) continue;
            if (i <= static_cast<int32_t>(values.size())) {
                icon->setVisible(true);
                auto row = skills.getBuffCfg(values[i - 1]);
                if (row) loadSingleAndFill(share(icon), BUFF_ICON_DIR + std::to_string(row->resId) + ".png");
            } else {
                icon->setVisible(false);
            }
        }
    };
    side(mine, _myAuraText, _myAuraBg, _myAuraArr);
    side(theirs, _theyAuraText, _theyAuraBg, _theyAuraArr);
}

// Only hides the rows. The battle's aura list is left alone, so the next updateAuras can bring
// them back.
void MinorScene::clearAllAura() {
    for (DisplayObject* part : {static_cast<DisplayObject*>(_myAuraText), static_cast<DisplayObject*>(_theyAuraText),
                                static_cast<DisplayObject*>(_myAuraBg), static_cast<DisplayObject*>(_theyAuraBg)})
        if (part) part->setVisible(false);
    for (auto* icons : {&_myAuraArr, &_theyAuraArr})
        for (auto* icon : *icons)
            if (icon) icon->setVisible(false);
}

// ---- level-ups ----

namespace {

void playLevelUp(Sprite* item, const runtime::Rectangle& at, runtime::Subscriptions& life) {
    auto movie = std::make_shared<common::Display::EffectMovie>("", 1);
    // The listener holds the movie weakly; a strong pointer would let the movie's own listener
    // keep it alive. While the callback runs, the locked pointer keeps it valid through removal
    // and disposal.
    std::weak_ptr<common::Display::EffectMovie> weak = movie;
    life += movie->addEventListener(common::Display::EffectMovie::EVENT_COMPLETE,
                                    engine::events::EventListener([weak](engine::events::Event*) {
                                        if (auto effect = weak.lock()) {
                                            effect->removeFromParent(false);
                                            effect->dispose();
                                        }
                                    }));
    movie->ResetAndPlay(MinorScene::LEVEL_UP_EFFECT, 0, false, 1);
    movie->setX(at.x);
    movie->setY(at.y);
    // From here on the item holds the movie, which takes itself out again when it has played.
    item->addChild(movie);
}

}  // namespace

void MinorScene::playMercLevUpEffect(int32_t battleId) {
    auto it = _mercItemDic.find(battleId);
    if (it == _mercItemDic.end() || !it->second) return;
    // Writes the level that updateMercItem held back. If the unit is not found the number stays,
    // but the effect still plays.
    if (auto unit = BattleConditionMgr::getIntance().getCondition(battleId))
        putText(t("_N_label_level", it->second), LEVEL_PREFIX + std::to_string(unit->lev));
    playLevelUp(it->second, _effectRect, mBattleLife);
}

// Plays only the effect; the level text of the item is not changed here.
void MinorScene::playEnemyLevUpEffect(int32_t battleId) {
    auto it = _monsterItemDic.find(battleId);
    if (it == _monsterItemDic.end() || !it->second) return;
    playLevelUp(it->second, _effectRect, mBattleLife);
}

// ---- opposing player ----

void MinorScene::updateEnemyName() {
    // setType turns this on for the two player battles only.
    if (!_showEnemyName) return;
    const std::string name = ::common::Seams::Seam<MinorSceneControllerAsks>::ask().enemyName();
    // While no name is known the move labels stay in place, so the call can be repeated once there
    // is one.
    if (name.empty()) return;
    for (const char* label : {"_N_label_disrate", "_N_label_move"})
        if (auto* part = q(label)) part->setVisible(false);
    setEnemyNameVisible(true);
    if (auto* label = dynamic_cast<engine::text::TextField*>(_skin->getChildByName("_N_label_name"))) {
        label->setFontName(Global::SPECIAL_FONT);
        label->setText(name + Config::LanguageConfig::Get(ENEMY_NAME_TEXT));
    }
}

void MinorScene::setEnemyNameVisible(bool value) {
    if (!_skin) return;
    // Only the skin's own name row, not the names inside the unit items.
    for (const char* name : {"_N_canvas_namebg", "_N_label_name"})
        if (auto* part = _skin->getChildByName(name)) part->setVisible(value);
}

void MinorScene::addReport(const std::string& line, uint32_t colour) {
    // Lines are kept oldest first, up to REPORT_KEEP, which must be at least 1 for the rotation
    // below to be valid.
    if (_reportLines.size() < REPORT_KEEP) {
        _reportLines.push_back({line, colour});
        return;
    }
    // The oldest line's text is written over by the newest.
    std::rotate(_reportLines.begin(), _reportLines.begin() + 1, _reportLines.end());
    _reportLines.back().text.assign(line);
    _reportLines.back().colour = colour;
}

}  // namespace GameBase::MinorFight::view
