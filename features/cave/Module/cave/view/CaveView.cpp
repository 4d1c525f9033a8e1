/*
 * Builds the cave grid screen once and then redraws it from the CaveMgr singleton whenever a cave
 * or item notification arrives. Taps store the chosen block and event in CaveMgr as _curBlock and
 * _curEvent, and the tip panel, key question and move notice read them back from there. Actions
 * leave through CaveCtrl, and their results return as notifications rather than as direct calls.
 * Listeners live only while the window is shown, so each opening refreshes everything. Delayed
 * callbacks are bound to subscription members that must be cleared before the view goes away.
 */
#include "features/cave/Module/cave/view/CaveView.h"

#include <algorithm>
#include <cmath>

#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "battle/GameBase/MinorFight/model/BattleCondition.h"
#include "battle/GameBase/MinorFight/model/BattleConditionMgr.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/StageManager/StageProxy.h"
#include "display/animation/Juggler.h"
#include "display/animation/Tween.h"
#include "display/core/Engine.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/events/Tap.h"
#include "display/filters/FragmentFilter.h"
#include "display/text/TextField.h"
#include "features/cave/Module/cave/controller/CaveCtrl.h"
#include "features/cave/Module/cave/manager/CaveMgr.h"
#include "features/cave/Module/cave/view/CaveItem.h"
#include "features/cave/Module/cave/vo/CaveEventCfg.h"
#include "features/cave/Module/cave/vo/CaveInstance.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/Global.h"
#include "services/common/Events/EffectMessage.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/utils/FilterUtils.h"

namespace Module::cave::view {

using ::common::Consts::Color;
using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using ::common::uiComponents::Canvas;
using ::common::uiComponents::CloseEvent;
using engine::display::DisplayObjectContainer;
using engine::text::TextField;
using GameBase::WindowMgr::model::PopKey;
using manager::CaveMgr;
using vo::CaveInstance;

namespace {

constexpr int32_t kDesignWidth = 640, kDesignHeight = 960;

// Makes a plain image of the given colour as large as the stage, falling back to the design size
// when no stage exists. It serves both the black backdrop and the dimming layer of the tip panel.
std::shared_ptr<engine::display::Image> stageImage(uint32_t color) {
    auto* stage = StageManager::StageProxy::GStage();
    return GameBase::AssetsMgr::ColorImageMgr::getColorImage(
        stage ? runtime::toInt32(stage->stageWidth()) : kDesignWidth,
        stage ? runtime::toInt32(stage->stageHeight()) : kDesignHeight, color);
}

void setVisibleOf(engine::display::DisplayObject* object, bool visible) {
    if (object) object->setVisible(visible);
}

// The cast yields null for a missing part as well as for one that is not a Canvas, so callers can
// pass the result of a child lookup directly.
void styleOf(engine::display::DisplayObject* object, const std::string& style) {
    if (auto* canvas = dynamic_cast<Canvas*>(object)) canvas->setStyle(style);
}

}  // namespace

CaveView::CaveView() : PopContainer(1, 0, 0) {
    setKey(PopKey::CAVE);
    GameBase::WindowMgr::model::PopManager::getInstance().registerChildPopcon(PopKey::MAINVIEW, PopKey::CAVE);
    setUiRPath(LAYOUT);
}

// These two groups hold callbacks that capture this, so they are also dropped when the view is
// destroyed without dispose having run.
CaveView::~CaveView() {
    mTweens.clear();
    mTimers.clear();
}

// Stops every source of callbacks first, then disposes the cells, and leaves the base class for
// last, so that no listener, tween or timer reaches a part already torn down. Slot 0 of _items is
// never filled, and the other slots are empty until onInitView runs, hence the null check.
void CaveView::dispose() {
    removeEvent();
    mTouches.clear();
    mAlerts.clear();
    mTweens.clear();
    mTimers.clear();
    for (auto& item : _items)
        if (item) item->dispose();
    PopContainer::dispose();
}

// Integer division drops the remainder instead of rounding: 19,999 gives 1 with the ten-thousand
// word, 99,999,999 gives 9999 with the same word, and 100,000,000 gives 1 with the hundred-million
// word. Amounts up to 9,999, and negative ones, are written in full.
std::string CaveView::goldText(int64_t gold) {
    if (gold > 99'999'999)
        return std::to_string(gold / 100'000'000) + Config::LanguageConfig::Get(TEXT_HUNDRED_MILLION);
    if (gold > 9'999) return std::to_string(gold / 10'000) + Config::LanguageConfig::Get(TEXT_TEN_THOUSAND);
    return std::to_string(gold);
}

// Looks up the named layout parts once and keeps raw pointers to them, so those parts must live as
// long as the view uses them. A part missing from the layout stays null, and the later code checks
// for that. The per-slot arrays count from 1 like the layout names, leaving index 0 unused.
void CaveView::onInitView() {
    _tipsTab = getChildDeeply("_tips_tab");
    _tipsTitle = find<TextField>("_tips_name");
    _tipsDes = find<TextField>("_tips_des");
    _tipsBtn = getChildDeeply("_tips_btn");
    _tipsBg = stageImage(TIPS_DIM);
    if (_tipsBg) _skin->addChild(_tipsBg);
    // The panel parts are added again after the dimming layer, which puts them above it in drawing
    // order. Without this the layer would cover the panel and take its taps.
    for (auto* part :
         {_tipsTab, static_cast<DisplayObject*>(_tipsTitle), static_cast<DisplayObject*>(_tipsDes), _tipsBtn})
        if (part) _skin->addChild(std::static_pointer_cast<DisplayObject>(part->shared_from_this()));
    setShowTips(false);
    for (int32_t n = 1; n <= CELLS; ++n) {
        auto* place = getChildDeeply("_item" + std::to_string(n));
        auto item = std::make_shared<CaveItem>();
        // The layout only holds a placeholder for each cell, and the real CaveItem takes its
        // place. The item is stored even when the placeholder is missing, so updateList can still
        // fill it.
        if (place) replaceElement(item, place);
        _items[n] = item;
    }
    for (int32_t n = 1; n <= HEROES; ++n)
        _mercItemArr[n] = dynamic_cast<DisplayObjectContainer*>(getChildDeeply("_player" + std::to_string(n)));
    for (int32_t n = 1; n <= TOOLS; ++n) {
        _toolArr[n] = getChildDeeply("_N_buff" + std::to_string(n));
        if (_toolArr[n]) mTouches += engine::events::onTap(*_toolArr[n], [this, n] { clickTool(n); });
    }
    for (int32_t n = 1; n <= BUFFS; ++n) _buffArr[n] = find<TextField>("_N_label_buff" + std::to_string(n));
    for (int32_t n = 1; n <= WEAPONS; ++n) {
        _weaponArr[n] = dynamic_cast<DisplayObjectContainer*>(getChildDeeply("_equip" + std::to_string(n)));
        if (_weaponArr[n]) mTouches += engine::events::onTap(*_weaponArr[n], [this, n] { clickWeapon(n); });
    }
    _img = stageImage(BACKDROP);
    if (_img) _skin->addChildAt(_img, 0);
    _level = find<TextField>("_N_label_value_cs");
    _live = find<TextField>("_N_label_value_sm");
    _key = find<TextField>("_N_label_value_ys");
    _gold = find<TextField>("_N_label_value_jb");
    if (auto* back = getChildDeeply("_N_bitmap_fh")) mTouches += engine::events::onTap(*back, [this] { close(); });
    if (_tipsBtn) mTouches += engine::events::onTap(*_tipsBtn, [this] { pick(); });
    if (auto* rules = getChildDeeply("_N_label_tips")) {
        rules->setTouchable(true);
        mTouches += engine::events::onTap(*rules, [this] { showPlayTips(); });
    }
    // A tap on the dimmed area or on the panel itself closes the tip without acting; only the
    // button goes through pick.
    if (_tipsBg) mTouches += engine::events::onTap(*_tipsBg, [this] { closeTips(); });
    if (_tipsTab) mTouches += engine::events::onTap(*_tipsTab, [this] { closeTips(); });
    // Full widths have to be measured here, before the first update shrinks the bars, because
    // every later width is a share of them. One hit-point width serves all the hero cards. The
    // anger bar is then set to zero so that its first tween grows from empty.
    if (auto* line = getChildDeeply("_greenline")) _bloodOriginWidth = line->width();
    if (auto* bar = getChildDeeply("_N_bitmapex_bot_1")) {
        _angerOriginWidth = bar->width();
        bar->setWidth(0);
    }
    if (auto* anchor = getChildDeeply("_headIconPoint")) _headIconPoint = runtime::Point(anchor->x(), anchor->y());
    // The flag must be set before setIsPop, which returns early on an unbuilt view and would
    // otherwise add no listeners and draw nothing.
    mBuilt = true;
    setIsPop(true);
}

// The base class handles the window itself first. Showing then subscribes and redraws both halves
// of the screen, since changes announced while the window was hidden were not heard. Hiding drops
// the listeners, so a closed window does no work on notifications.
void CaveView::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    if (!built()) return;
    if (value) {
        addEvent();
        updateInfo();
        updateList();
    } else {
        removeEvent();
    }
}

// Clearing first keeps a repeated setIsPop(true) from registering everything twice. A block change
// has two listeners, one for the status parts and one for the cells, because a block can alter
// both; a grid change redraws the cells only.
void CaveView::addEvent() {
    removeEvent();
    mEvents += GameDispatcher::addNotify(CaveInstance::CAVE_BLOCK_CHANGE, runtime::Listener([this] { updateInfo(); }));
    mEvents +=
        GameDispatcher::addNotify(Module::Item::ItemEvent::ITEM_CHANGE, runtime::Listener([this] { updateInfo(); }));
    mEvents += GameDispatcher::addNotify(CaveInstance::CAVE_BLOCK_CHANGE, runtime::Listener([this] { updateList(); }));
    mEvents += GameDispatcher::addNotify(CaveInstance::CAVE_GRID_CHANGE, runtime::Listener([this] { updateList(); }));
    mEvents +=
        GameDispatcher::addNotify(CaveInstance::CAVE_BATTLE_FINISH, runtime::Listener([this] { finishBattle(); }));
    mEvents += GameDispatcher::addNotify(CaveInstance::CAVE_SHOW_TIPS, runtime::Listener([this] { showTips(); }));
    mEvents +=
        GameDispatcher::addNotify(CaveInstance::CAVE_SHOW_KEY_TIPS, runtime::Listener([this] { showKeyTips(); }));
    mEvents +=
        GameDispatcher::addNotify(CaveInstance::CAVE_SHOW_MOVE_TIPS, runtime::Listener([this] { showMoveTips(); }));
}

void CaveView::removeEvent() { mEvents.clear(); }

void CaveView::setLabel(const std::string& name, const std::string& text) {
    if (auto* field = find<TextField>(name)) field->setText(text);
}

// Redraws everything except the cells. It runs on each block or item change, so the steps must
// bear repetition: the background is requested only once, remembered through mShownPaths, while
// texts, icons and hero cards are set anew each time.
void CaveView::updateInfo() {
    if (!built()) return;
    auto model = CaveMgr::getInstance();
    if (auto* pic = getChildDeeply("_N_bitmap_pic");
        pic && std::find(mShownPaths.begin(), mShownPaths.end(), BACKGROUND) == mShownPaths.end()) {
        mShownPaths.push_back(BACKGROUND);
        loadSingleAndFill(std::static_pointer_cast<DisplayObject>(pic->shared_from_this()), BACKGROUND);
    }
    updateAnger(model->_anger, CaveMgr::MAX_ANGER);
    if (_level) _level->setText(std::to_string(model->_level));
    if (_live) _live->setText(std::to_string(model->_lives));
    if (_key) {
        const int32_t keyItem = GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(SYS_KEY_ITEM).toInt();
        _key->setText(std::to_string(Module::Item::Main::ItemManager::getInstance()->get_num_by_cfg_id(keyItem)));
    }
    if (_gold) _gold->setText(goldText(Module::Economy::EconomyManager::getInstance().economy().gold));
    const auto& heroes = model->getCondictionArr();
    for (int32_t n = 1; n <= HEROES; ++n) {
        auto* card = _mercItemArr[n];
        if (!card) continue;
        // Layout names count from 1 and the model's lists from 0, so card 1 reads heroes[0]. With
        // three heroes, cards 4 and 5 get a null condition and are hidden. Tools, weapons and
        // buffs below follow the same pattern.
        const auto cond = static_cast<size_t>(n - 1) < heroes.size() ? heroes[n - 1] : nullptr;
        card->setVisible(cond != nullptr);
        if (cond) updateMercItem(cond, card, true);
    }
    const auto& tools = model->getTools();
    for (int32_t n = 1; n <= TOOLS; ++n) {
        auto* slot = _toolArr[n];
        if (!slot) continue;
        const auto tool = static_cast<size_t>(n - 1) < tools.size() ? tools[n - 1] : nullptr;
        slot->setVisible(tool != nullptr);
        if (tool)
            loadSingleAndFill(std::static_pointer_cast<DisplayObject>(slot->shared_from_this()),
                              CaveItem::Path(tool->icon));
    }
    const auto& weapons = model->getWeapons();
    for (int32_t n = 1; n <= WEAPONS; ++n) {
        // Only the icon inside a weapon slot is hidden when no weapon is carried, unlike a tool
        // slot, which disappears as a whole. The empty weapon frame therefore still takes taps,
        // and clickWeapon has to reject them.
        if (!_weaponArr[n]) continue;
        auto* icon = _weaponArr[n]->getChildByName("_N_bitmap_item");
        if (!icon) continue;
        const auto weapon = static_cast<size_t>(n - 1) < weapons.size() ? weapons[n - 1] : nullptr;
        icon->setVisible(weapon != nullptr);
        if (weapon)
            loadSingleAndFill(std::static_pointer_cast<DisplayObject>(icon->shared_from_this()),
                              CaveItem::Path(weapon->icon));
    }
    const auto& buffs = model->getBuffs();
    for (int32_t n = 1; n <= BUFFS; ++n) {
        auto* line = _buffArr[n];
        if (!line) continue;
        const auto buff = static_cast<size_t>(n - 1) < buffs.size() ? buffs[n - 1] : nullptr;
        // A line without a buff is blanked rather than hidden, and its colour is left alone
        // because empty text does not show it.
        line->setText(buff ? buff->des : "");
        if (buff) line->setColor(Color::StarColor(buff->quality));
    }
}

// Hands each block of the model to the cell with the same id. A block that is null or has no id
// counts as 0 and is skipped, and cells without a block in the list keep what they last showed.
void CaveView::updateList() {
    if (!built()) return;
    for (const auto& block : CaveMgr::getInstance()->getAllBlock()) {
        const int32_t id = block && block->a_id ? block->a_id->value : 0;
        if (!CaveMgr::validBlockId(id) || !_items[id]) continue;
        _items[id]->setInfo(block);
    }
}

// One hero with hit points left is enough to stop here. Null entries are passed over, so a list
// with no living hero, including an empty one, leads to the request.
void CaveView::finishBattle() {
    for (const auto& hero : CaveMgr::getInstance()->getCondictionArr())
        if (hero && hero->hp > 0) return;
    controller::CaveCtrl::getInstance()->reqBuyLiveTips();
}

// Fills the panel from the configuration row of _curEvent, so whoever sends the notification must
// set _curEvent and _curBlock first. Without a row the panel stays as it was.
void CaveView::showTips() {
    auto model = CaveMgr::getInstance();
    auto row = model->getEventCfg(model->_curEvent);
    if (!row) return;
    if (_tipsTitle) {
        _tipsTitle->setText(row->name);
        _tipsTitle->setColor(Color::StarColor(row->quality));
    }
    if (_tipsDes) {
        _tipsDes->setText(row->des);
        _tipsDes->setColor(WHITE);
    }
    // The button wording follows the meaning of _curBlock: 1 or more is a grid block to pick up
    // from, 0 is a carried weapon to drop, and a negative value is a carried tool that can only be
    // confirmed. The branches in pick must stay in step with this.
    setText("_tips_btn", model->_curBlock >= 1 ? PICK : model->_curBlock == 0 ? DROP : CONFIRM);
    setShowTips(true);
}

void CaveView::showKeyTips() {
    Alert::show(KEY_QUESTION, Alert::OK | Alert::CANCEL,
                Alert::CloseHandler(mAlerts.bind([this](CloseEvent* e) { keyClosed(e); })), true, KEY_ALERT_WIDTH,
                KEY_ALERT_HEIGHT,
                runtime::Value::object({{Alert::OK_LABEL_KEY, runtime::Value(std::string(OK_LABEL))},
                                        {Alert::CANCEL_LABEL_KEY, runtime::Value(std::string(CANCEL_LABEL))}}));
}

// Any answer but OK leaves the block alone. The block and level are read when the alert closes,
// not when it was opened, so the request uses whatever CaveMgr holds at that moment.
void CaveView::keyClosed(CloseEvent* event) {
    if (!event || event->detail != Alert::OK) return;
    auto model = CaveMgr::getInstance();
    controller::CaveCtrl::getInstance()->clickBlock(model->_curBlock, model->_level);
}

void CaveView::showMoveTips() {
    auto model = CaveMgr::getInstance();
    // A carried item has no cell to float over: the notice tip alone tells it.
    if (!CaveMgr::validBlockId(model->_curBlock) || !_items[model->_curBlock]) {
        GameBase::Log::controller::SLOG::INFO("cave move notice without a chosen block (" +
                                              std::to_string(model->_curBlock) + "): not floated");
        return;
    }
    // The notice needs stage coordinates because it is not drawn inside the cell. For a cell whose
    // corner is at (300, 400), it gets sx 250, sy 420 and ty 300.
    const auto at = _items[model->_curBlock]->localToGlobal(runtime::Point(0, 0));
    GameDispatcher::sendNotify(::common::Events::EffectMessage::FlutterWordEffect,
                               runtime::Value::object({{"txt", runtime::Value(model->_tips)},
                                                       {"bold", runtime::Value(true)},
                                                       {"fontSize", runtime::Value(20)},
                                                       {"delay", runtime::Value(1.2)},
                                                       {"sx", runtime::Value(at.x - 50)},
                                                       {"sy", runtime::Value(at.y + 20)},
                                                       {"ty", runtime::Value(at.y - 100)},
                                                       {"alpha", runtime::Value(0)},
                                                       {"color", runtime::Value(static_cast<double>(MOVE_COLOR))}}));
}

void CaveView::setShowTips(bool value) {
    for (auto* part : {_tipsTab, static_cast<DisplayObject*>(_tipsTitle), static_cast<DisplayObject*>(_tipsDes),
                       _tipsBtn, static_cast<DisplayObject*>(_tipsBg.get())})
        setVisibleOf(part, value);
}

// The dimming layer stands for the whole panel, as setShowTips switches all the parts together; if
// the layer could not be created, this reports false.
bool CaveView::tipsShown() const { return _tipsBg && _tipsBg->visible(); }

// Marks the choice as a carried tool with -1, so that the panel offers a plain confirmation and
// pick sends nothing. Both values must be stored before the notification, since showTips reads
// them from the model.
void CaveView::clickTool(int32_t slot) {
    auto model = CaveMgr::getInstance();
    const auto& tools = model->getTools();
    if (slot < 1 || static_cast<size_t>(slot) > tools.size() || !tools[slot - 1]) return;
    model->_curBlock = -1;
    model->_curEvent = tools[slot - 1]->id;
    GameDispatcher::sendNotify(CaveInstance::CAVE_SHOW_TIPS);
}

// Works like clickTool, but 0 marks a carried weapon, which makes pick drop the weapon whose id is
// in _curEvent.
void CaveView::clickWeapon(int32_t slot) {
    auto model = CaveMgr::getInstance();
    const auto& weapons = model->getWeapons();
    if (slot < 1 || static_cast<size_t>(slot) > weapons.size() || !weapons[slot - 1]) return;
    model->_curBlock = 0;
    model->_curEvent = weapons[slot - 1]->id;
    GameDispatcher::sendNotify(CaveInstance::CAVE_SHOW_TIPS);
}

// Acts on the choice recorded in CaveMgr: a block is clicked on the server's side through
// CaveCtrl, a weapon is dropped, and a tool falls through both branches. The panel closes in every
// case without waiting for a reply.
void CaveView::pick() {
    auto model = CaveMgr::getInstance();
    if (model->_curBlock >= 1)
        controller::CaveCtrl::getInstance()->clickBlock(model->_curBlock, model->_level);
    else if (model->_curBlock == 0)
        controller::CaveCtrl::getInstance()->dropWeapon(model->_curEvent);
    setShowTips(false);
}

void CaveView::closeTips() { setShowTips(false); }

void CaveView::close() { setIsPop(false); }

void CaveView::showPlayTips() { GameDispatcher::sendNotify(CaveInstance::SHOW_CAVE_TIPS_VIEW); }

CaveItem* CaveView::cell(int32_t id) const { return CaveMgr::validBlockId(id) ? _items[id].get() : nullptr; }

DisplayObjectContainer* CaveView::card(int32_t n) const { return n >= 1 && n <= HEROES ? _mercItemArr[n] : nullptr; }

// Fills one hero card from a battle condition and, where one exists, the hero's configuration def.
// Cards are reused for different heroes, so the elite mark is hidden first and shown again only
// for a rank of 1 or more. Without def, the parts that depend on it keep their earlier look.
void CaveView::updateMercItem(const std::shared_ptr<GameBase::MinorFight::model::BattleCondition>& cond,
                              DisplayObjectContainer* card, bool animate) {
    if (!card) return;
    auto* portrait = card->getChildByName("_N_bitmapex_head");
    auto* line = getChildDeeply("_greenline", card);
    auto* trail = getChildDeeply("_bg", card);
    auto* elite = getChildDeeply("_N_canvas_jingying", card);
    setVisibleOf(elite, false);
    if (!cond) return card->setVisible(false);
    card->setVisible(true);
    // A hero without a maximum shows an empty bar.
    const double ratio = cond->maxHp > 0 ? std::clamp(static_cast<double>(cond->hp) / cond->maxHp, 0.0, 1.0) : 0.0;
    // The cast to double above avoids integer division: 150 of 600 hit points on a bar 120 wide
    // gives 30. The clamp keeps negative or excess hit points within the bar.
    const double width = _bloodOriginWidth * ratio;
    if (trail) {
        // The green line below jumps to the new width at once while the trail behind it shrinks
        // over time, which makes the loss visible. The old tween is removed first, or two tweens
        // would pull the same width towards different targets. The duration is divided by the
        // battle speed, so 0.5 seconds becomes 0.25 at speed 2.
        if (animate) {
            auto* juggler = engine::core::Engine::juggler();
            juggler->removeTweens(trail);
            auto tween = std::make_shared<engine::animation::Tween>(
                std::static_pointer_cast<runtime::Object>(trail->shared_from_this()),
                HP_TWEEN / GameBase::MinorFight::controller::StepHandOut::speed(), "linear");
            tween->animate("width", width);
            mTweens += juggler->add(tween);
        } else {
            trail->setWidth(width);
        }
    }
    if (line) line->setWidth(width);
    auto heroes = Module::YingLingNew::Start::model::YLStartManager::getInstance();
    auto def = heroes->getMercInitCfgVo(cond->cfgId);
    std::string name = cond->name;
    // For type 2 the condition's own name is replaced: a main role gets a fixed word, and any
    // other hero gets the assist word followed by the configured name.
    if (def && GameBase::MinorFight::model::BattleConditionMgr::getIntance().getYLType(cond->battleId) == 2) {
        const auto& mains = heroes->getmainRoles();
        const bool main = std::find(mains.begin(), mains.end(), def->mainId) != mains.end();
        name =
            main ? Config::LanguageConfig::Get(TEXT_MAIN_ROLE) : Config::LanguageConfig::Get(TEXT_ASSIST) + def->name;
    }
    if (auto* label = dynamic_cast<TextField*>(card->getChildByName("_N_label_name"))) {
        label->setFontName(NAME_FONT);
        if (def) label->setColor(Color::StarColor(def->star));
        label->setText(name);
    }
    if (def) {
        styleOf(card->getChildByName("_N_canvas_tab"), Color::StarFightTab(def->star));
        styleOf(card->getChildByName("_N_canvas_circle"), Color::StarRankTab(def->star));
    }
    styleOf(card->getChildByName("_up"), Color::getAdvanUp(cond->advan_lv));
    styleOf(card->getChildByName("_down"), Color::getAdvanDown(cond->advan_lv));
    hideLike("^_N_bitmapex_boss", card);
    if (elite && def && def->rank >= 1) {
        styleOf(elite, Color::rankStytle(def->rank));
        elite->setVisible(true);
    }
    // While inLevups reports this hero, the level label keeps its previous text.
    if (!GameBase::MinorFight::model::BattleConditionMgr::getIntance().inLevups(cond->battleId))
        if (auto* level = dynamic_cast<TextField*>(card->getChildByName("_N_label_level")))
            level->setText(LEVEL_PREFIX + std::to_string(cond->lev));
    if (def && portrait) {
        const std::string path = PORTRAIT_DIR + std::to_string(def->resId) + ".png";
        if (std::find(mShownPaths.begin(), mShownPaths.end(), path) == mShownPaths.end()) mShownPaths.push_back(path);
        // Right and bottom edges on the anchor, once the picture has given the portrait its size.
        auto place = [this, weak = std::weak_ptr<DisplayObject>(
                                std::static_pointer_cast<DisplayObject>(portrait->shared_from_this()))] {
            auto held = weak.lock();
            if (!held) return;
            held->setX(_headIconPoint.x - held->width());
            held->setY(_headIconPoint.y - held->height());
        };
        loadSingleAndFill(std::static_pointer_cast<DisplayObject>(portrait->shared_from_this()), path,
                          {ModuleBaseView::Callback(mTimers.bind(place))});
    }
    if (def) {
        const auto& icons = ::common::Consts::Global::CAREER_ICON();
        // The index comes from configuration data, so its range and the entry itself are checked
        // before the entry is dereferenced.
        if (def->zhuanzhi >= 0 && static_cast<size_t>(def->zhuanzhi) < icons.size() && icons[def->zhuanzhi])
            styleOf(getChildDeeply("_N_canvas_career", card), *icons[def->zhuanzhi]);
    }
    using ::common::uiComponents::utils::FilterUtils;
    // A hero with hit points has any grey filter removed, which restores the card after a revival.
    if (cond->hp != 0) {
        FilterUtils::clearFilter(card);
        return;
    }
    FilterUtils::setGray(card, false);
    auto weak = std::weak_ptr<DisplayObject>(std::static_pointer_cast<DisplayObject>(card->shared_from_this()));
    // The filter is cached only after 2 seconds, when the hit-point trail, which takes 0.5 seconds
    // at speed 1, has had time to settle. By then the card may be gone or its filter removed, so
    // both are checked again.
    runtime::setTimeout(mTimers.bind([weak] {
        if (auto held = weak.lock())
            if (const auto& filter = held->filter()) filter->cache();
    }),
                        GREY_CACHE_MS);
}

// The bar width is capped at full, but the text is not: 120 of 100 fills the bar and reads
// 120/100. A width of 205 at 33 of 100 gives 67 after rounding down. A maximum of zero or less
// counts as empty.
void CaveView::updateAnger(double value, double max) {
    auto* bar = getChildDeeply("_N_bitmapex_bot_1");
    auto* text = find<TextField>("_N_label_anger");
    auto* glow = getChildDeeply("_N_bitmapex_max");
    setVisibleOf(bar, isShowAngerBar());
    setVisibleOf(text, isShowAngerBar());
    const double ratio = max > 0 ? value / max : 0;
    const double target = std::floor(_angerOriginWidth * std::min(ratio, 1.0));
    auto* juggler = engine::core::Engine::juggler();
    if (glow) {
        if (ratio >= 1) {
            glow->setVisible(true);
            // Updates can arrive often while the anger is full, so the pulse starts only if the
            // glow has no tween yet; otherwise several pulses would run at once.
            if (!juggler->containsTweens(glow)) angerDark();
        } else {
            glow->setVisible(false);
            glow->setAlpha(1);
            // Removing the tween ends the whole pulse, because the next half is started only by
            // the previous one completing. Alpha is put back to 1 so that the next pulse starts
            // from full brightness.
            juggler->removeTweens(glow);
        }
    }
    if (text)
        text->setText(std::to_string(static_cast<int64_t>(value)) + "/" + std::to_string(static_cast<int64_t>(max)));
    if (bar) {
        juggler->removeTweens(bar);
        auto tween = std::make_shared<engine::animation::Tween>(
            std::static_pointer_cast<runtime::Object>(bar->shared_from_this()), ANGER_PULSE, "linear");
        tween->animate("width", target);
        mTweens += juggler->add(tween);
    }
}

// First half of the glow's pulse: it fades to half alpha in 0.2 seconds, then angerLight brings it
// back and calls this again, a cycle of about 0.4 seconds. The completion callbacks are bound to
// mTweens, so clearing that group breaks the loop when the view is disposed.
void CaveView::angerDark() {
    auto* glow = getChildDeeply("_N_bitmapex_max");
    if (!glow) return;
    auto tween = std::make_shared<engine::animation::Tween>(
        std::static_pointer_cast<runtime::Object>(glow->shared_from_this()), ANGER_PULSE, "linear");
    tween->animate("alpha", ANGER_DIM_ALPHA);
    tween->setOnComplete(runtime::Function(mTweens.bind([this] { angerLight(); })));
    mTweens += engine::core::Engine::juggler()->add(tween);
}

// Second half of the pulse. It needs no check of the anger value, since updateAnger stops the loop
// by removing the running tween.
void CaveView::angerLight() {
    auto* glow = getChildDeeply("_N_bitmapex_max");
    if (!glow) return;
    auto tween = std::make_shared<engine::animation::Tween>(
        std::static_pointer_cast<runtime::Object>(glow->shared_from_this()), ANGER_PULSE, "linear");
    tween->animate("alpha", 1);
    tween->setOnComplete(runtime::Function(mTweens.bind([this] { angerDark(); })));
    mTweens += engine::core::Engine::juggler()->add(tween);
}

}  // namespace Module::cave::view
