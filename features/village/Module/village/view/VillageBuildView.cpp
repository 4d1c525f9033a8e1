/*
 * Draws the village's twelve slots and turns touches on them into taps or drags. The model is the
 * source of truth: updateInfo copies building records into the slots, updateEffect lights the
 * connectors, and updateFrame moves the combo highlight on through showPosEffect. A press runs
 * through touchBuild and the timer in addTouchCounter, and once lifted, a hidden copy follows the
 * finger while ItemMoveTo and ItemMoveBack preview the exchange. _isTouch ties the two halves
 * together: while it is set, refreshes return early so that they cannot overwrite the preview.
 */
#include "features/village/Module/village/view/VillageBuildView.h"

#include <algorithm>
#include <cmath>

#include "core/common/Consts/ColorTxt.h"
#include "display/animation/Juggler.h"
#include "display/animation/Transitions.h"
#include "display/animation/Tween.h"
#include "display/core/Engine.h"
#include "display/events/Event.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/village/Module/village/controller/VillageCtrl.h"
#include "features/village/Module/village/manager/VillageMgr.h"
#include "features/village/Module/village/view/ViewParts.h"
#include "features/village/Module/village/view/VillageBuildComboList.h"
#include "features/village/Module/village/view/VillageBuildingEffect.h"
#include "features/village/Module/village/view/VillageBuildingItem.h"
#include "features/village/Module/village/vo/VillageBuildComboInfo.h"
#include "features/village/Module/village/vo/VillageInstance.h"
#include "net/Socket/villageCmd/SCMD5020Info.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace Module::village::view {

using ::common::Events::GameDispatcher;
using engine::events::TouchPhase;
using manager::VillageMgr;
using vo::VillageInstance;

namespace {

VillageMgr& model() { return *VillageMgr::getInstance(); }

// Makes a slot outside the grid for the drag copy and the two slide carriers. It gets no touch
// listener, so touchBuild is not attached to it.
std::shared_ptr<VillageBuildingItem> hiddenSlot(engine::display::DisplayObjectContainer& parent) {
    auto item = std::make_shared<VillageBuildingItem>();
    item->setVisible(false);
    parent.addChild(item);
    return item;
}

}  // namespace

// Order of the arguments does not matter, and equal or off-grid positions give none. Positions 2
// and 3 give ROW with key 5, while 1 and 4 give COLUMN with the same key 5, which is why the two
// types need separate tables.
std::optional<std::pair<int32_t, int32_t>> VillageBuildView::connectorOf(int32_t pos1, int32_t pos2) {
    const auto onGrid = [](int32_t p) { return p >= 1 && p <= POSITIONS; };
    if (!onGrid(pos1) || !onGrid(pos2)) return std::nullopt;
    const int32_t low = std::min(pos1, pos2), high = std::max(pos1, pos2);
    if (high - low == COLUMNS) return std::make_pair(VillageBuildingEffect::COLUMN, low + high);
    // Side by side only within one row: 3 and 4 differ by 1 but stand at the two ends of two rows.
    if (high - low == 1 && (low - 1) / COLUMNS == (high - 1) / COLUMNS)
        return std::make_pair(VillageBuildingEffect::ROW, low + high);
    return std::nullopt;
}

// Only the slot's centre counts, so neighbours that merely overlap the copy are not hit. With the
// copy at x 90, the centre must lie between 98 and 298, both ends excluded; the same goes for y.
bool VillageBuildView::underCopy(double copyX, double copyY, double x, double y, double width, double height) {
    const double cx = x + width / 2, cy = y + height / 2;
    return cx > copyX + HIT_FROM && cx < copyX + HIT_TO && cy > copyY + HIT_FROM && cy < copyY + HIT_TO;
}

VillageBuildView::VillageBuildView() {
    MaxTouch = MAX_TOUCH;
    shaking = true;
    // The layouts are requested in a chain, with the page's own last, because onInitView creates
    // slots and strip rows that use the first two.
    loadClass({SLOT_LAYOUT}, runtime::Delegate<>(mCalls.bind([this] {
                  loadClass({STRIP_LAYOUT}, runtime::Delegate<>(mCalls.bind([this] { setUiRPath(LAYOUT); })));
              })));
}

VillageBuildView::~VillageBuildView() {
    // A pending tick would call addTouchCounter on a destroyed page.
    if (timeID != 0) runtime::clearTimeout(timeID);
}

void VillageBuildView::onInitView() {
    _list = ::common::uiComponents::SimpleScroller::create<VillageBuildComboList>(
        find<engine::display::DisplayObject>("attlist"));
    if (!_list->parent()) skin()->addChild(_list);
    mCalls += _list->addEventListener(
        engine::events::Event::SELECT,
        engine::events::EventListener([this](engine::events::Event*, const runtime::Value& data) {
            // A selection without a combo passes null, which clickCard turns into index -1, the
            // state that highlights all combos together.
            const auto* info = data.unbox<Info>();
            clickCard(info ? *info : nullptr);
        }));
    _bg = find<::common::uiComponents::BitmapEx>("_N_bg");
    // The picture is taller than the page: it must not take the touches of the window's tabs below.
    if (_bg) _bg->setTouchable(false);
    fillOnce(*this, _bg, BG, mBgShown);
    if (auto* field = find<engine::text::TextField>("_cd_des"); field && field->parent()) {
        _cdDes = ::common::Consts::ColorTxt::create(field, LINE_GAP);
        _cdDes->setY(_cdDes->y() - LINE_RAISE);
        _cdDes->_maxWidth = LINE_WIDTH;
        // The new line is still empty, so the remembered counts are reset to make the next
        // updateInfo lay it out.
        mIdleLineShows.fill(-1);
    }
    // Positions count from 1, as in the model; index 0 of _buildArr stays null.
    for (int32_t k = 1; k <= POSITIONS; ++k) {
        auto item = std::make_shared<VillageBuildingItem>();
        item->pos = k;
        mCalls += item->addEventListener(engine::events::TouchEvent::TOUCH,
                                         engine::events::EventListener(this, &VillageBuildView::touchBuild));
        if (auto* placeholder = find<engine::display::DisplayObject>("_build" + std::to_string(k)))
            replaceElement(item, placeholder);
        else
            skin()->addChild(item);
        _buildArr[k] = item;
    }
    // Fills one connector table by key. Connectors take no touches, so they cannot cover the slots
    // they join; placeholders carry the key in their name, such as _h_line5.
    auto connectors = [this](auto& table, const auto& keys, int32_t type, const char* prefix) {
        for (int32_t key : keys) {
            auto effect = std::make_shared<VillageBuildingEffect>(type);
            effect->setTouchable(false);
            if (auto* placeholder = find<engine::display::DisplayObject>(prefix + std::to_string(key)))
                replaceElement(effect, placeholder);
            else
                skin()->addChild(effect);
            table[key] = effect;
        }
    };
    connectors(_effectArrH, ROW_KEYS, VillageBuildingEffect::ROW, "_h_line");
    connectors(_effectArrV, COLUMN_KEYS, VillageBuildingEffect::COLUMN, "_v_line");
    // The carriers and the copy are separate objects because a slide back, a slide forward and the
    // drag can all be on screen at the same time.
    moveItem1 = hiddenSlot(*skin());
    moveItem2 = hiddenSlot(*skin());
    _copyItem = hiddenSlot(*skin());
    _copyItem->setScaleX(COPY_SCALE);
    _copyItem->setScaleY(COPY_SCALE);
    // Refreshes called before the skin existed returned at once, so the page catches up with the
    // model here.
    updateInfo();
    updateEffect();
}

VillageBuildingItem* VillageBuildView::slot(int32_t pos) const {
    return pos >= 1 && pos <= POSITIONS ? _buildArr[pos].get() : nullptr;
}

// Row tables serve ROW and column tables any other type. Keys between the valid ones, such as row
// key 4, lie in range but hold nothing, so callers must expect null for them too.
VillageBuildingEffect* VillageBuildView::connector(int32_t type, int32_t key) const {
    if (key < 0 || key >= static_cast<int32_t>(_effectArrH.size())) return nullptr;
    return (type == VillageBuildingEffect::ROW ? _effectArrH : _effectArrV)[key].get();
}

bool VillageBuildView::settled() const {
    // Without a skin the slots may not have been created yet, so this test has to come before the
    // loops.
    if (!skin()) return false;
    for (int32_t p = 1; p <= POSITIONS; ++p)
        if (!_buildArr[p]->settled()) return false;
    for (const auto* table : {&_effectArrH, &_effectArrV})
        for (const auto& effect : *table)
            if (effect && !effect->settled()) return false;
    return true;
}

// ---- refreshes

void VillageBuildView::updateInfo() {
    // During a touch the slots may show exchanged records, which setInfo would overwrite. Such a
    // refresh is skipped, not queued.
    if (!skin() || _isTouch) return;
    auto& mgr = model();
    const int32_t idle = mgr._curCanBuild - mgr.getInBuildMun();
    const std::array<int32_t, 4> counts{idle, mgr._curCanBuild, mgr._nextLv, mgr._nextCanBuild};
    if (_cdDes && counts != mIdleLineShows) {
        // With 3 squads and 1 at work the line reads 2/3 in green; with all 3 at work it reads 0/3
        // in red. The part about the next level is left out when _nextLv is 0 or less.
        mIdleLineShows = counts;
        auto run = [](std::string text, uint32_t color) {
            return runtime::Value::object(
                {{"text", runtime::Value(std::move(text))}, {"color", runtime::Value(color)}});
        };
        runtime::Array runs = {run(IDLE, WHITE), run(std::to_string(idle) + "/" + std::to_string(mgr._curCanBuild),
                                                     idle > 0 ? GREEN : RED)};
        if (mgr._nextLv > 0)
            runs.push_back(run(std::string(NEXT_VIP) + std::to_string(mgr._nextLv) + NEXT_OPENS +
                                   std::to_string(mgr._nextCanBuild) + NEXT_SQUAD,
                               WHITE));
        _cdDes->setTxtArr(runs);
        _cdDes->setX((PAGE_WIDTH - _cdDes->_width) / 2);
    }
    fillOnce(*this, _bg, BG, mBgShown);
    // A position without a building passes null, which makes the slot show its empty state.
    for (int32_t p = 1; p <= POSITIONS; ++p) _buildArr[p]->setInfo(mgr.getBuildingByPos(p));
    UpdateList();
}

void VillageBuildView::updateEffect() {
    if (!skin() || _isTouch) return;
    // All connectors are ended first, so a combo that is no longer in force goes dark without
    // comparing the old and new lists.
    hideAllEffect();
    const auto combos = model()._curCombos;
    for (const auto& c : combos) showEffect(c);
    // A building removed or moved out of every combo must not keep its glow until the cycle steps.
    auto& held = mLit;
    held.clear();
    for (const auto& c : combos)
        if (c) held.insert(held.end(), {c->pos_1, c->pos_2});
    // This loop only ends glows. Starting them is left to showPosEffect, so a refresh does not
    // disturb the turn of the combo highlighted now.
    for (int32_t p = 1; p <= POSITIONS; ++p)
        if (_buildArr[p] && !hasId(held, p)) _buildArr[p]->OnCircleEffEnd();
}

void VillageBuildView::hideAllEffect() {
    for (int32_t key : ROW_KEYS)
        if (_effectArrH[key]) _effectArrH[key]->OnCircleEffEnd();
    for (int32_t key : COLUMN_KEYS)
        if (_effectArrV[key]) _effectArrV[key]->OnCircleEffEnd();
}

// A null combo, or one whose positions are not neighbours, is ignored. Positions 5 and 8 light the
// column connector with key 13.
void VillageBuildView::showEffect(const Info& info) {
    if (!info) return;
    const auto at = connectorOf(info->pos_1, info->pos_2);
    auto* effect = at ? connector(at->first, at->second) : nullptr;
    if (!effect) return;
    effect->setVisible(true);
    effect->PlayEffect();
}

void VillageBuildView::showPosEffect() {
    auto& mgr = model();
    // Kept storage: the highlight step makes no vector.
    auto& lit = mLit;
    // mLit is shared with updateEffect, so each user clears it before filling it, and nothing may
    // rely on its contents between calls.
    lit.clear();
    if (mgr._showComboIndex == -1) {
        for (const auto& c : mgr._curCombos) lit.insert(lit.end(), {c->pos_1, c->pos_2});
    } else {
        // The combos may have shrunk since the index was set. An index past the end leaves the
        // present glow and strip as they are until updateFrame wraps it to -1.
        if (mgr._showComboIndex < 0 || mgr._showComboIndex >= static_cast<int32_t>(mgr._curCombos.size())) return;
        const auto& c = mgr._curCombos[static_cast<size_t>(mgr._showComboIndex)];
        lit.insert(lit.end(), {c->pos_1, c->pos_2});
    }
    for (int32_t p = 1; p <= POSITIONS; ++p) {
        auto& item = _buildArr[p];
        if (!item) continue;
        // During a touch every slot takes the other branch, which is how addTouchCounter puts out
        // all glows when a building is lifted.
        if (hasId(lit, p) && !_isTouch)
            item->PlayEffect();
        else
            item->OnCircleEffEnd();
    }
    UpdateList();
}

void VillageBuildView::UpdateList() {
    if (!_list) return;
    const auto& combos = model()._curCombos;
    // Boxes of combos no longer in force are dropped before the comparison, so the strip is
    // matched against current boxes.
    mBoxes.keepOnly(combos);
    // The rows the list shows already: their cells refresh as the provider's update
    // would do them, without a row array or a change event.
    auto provider = _list->data();
    // The short path needs the same boxes in the same order and an empty cacheDatas(); any
    // difference falls through to a full provider update.
    bool same = provider->length() == combos.size() && _list->cacheDatas().empty();
    for (size_t i = 0; same && i < combos.size(); ++i)
        same = provider->getItemAt(static_cast<int32_t>(i)).strictEquals(mBoxes.of(combos[i]));
    if (same) {
        for (size_t i = 0; i < combos.size(); ++i) _list->invalidAt(static_cast<int32_t>(i));
        return;
    }
    runtime::Array items;
    for (const auto& c : combos) items.push_back(mBoxes.of(c));
    provider->update(runtime::Value::array(std::move(items)));
}

void VillageBuildView::clickCard(const Info& info) {
    auto& mgr = model();
    // Holds the chosen combo by keeping updateFrame from stepping for 120 frames.
    showCounter = HOLD_FRAMES;
    const auto at = std::find(mgr._curCombos.begin(), mgr._curCombos.end(), info);
    // Combos are compared by pointer, so an equal combo in a new object is not found and gives -1,
    // which lights all of them.
    mgr._showComboIndex = at == mgr._curCombos.end() ? -1 : static_cast<int32_t>(at - mgr._curCombos.begin());
    showPosEffect();
}

void VillageBuildView::updateFrame() {
    if (!skin()) return;
    // The shake comes before the hold below, which returns early; in the other order a held combo
    // would stop the shaking.
    if (_isShack) {
        shaking = true;
        // The counter runs 1, 2, 3, 4, 0, so new angles are drawn twice every five frames. Each
        // slot gets its own angle from 0 up to 0.03 radians, always to the same side.
        if (++shakeCounter > SHAKE_PERIOD) shakeCounter = 0;
        if (shakeCounter == 2 || shakeCounter == 0) {
            std::uniform_real_distribution<double> unit(0.0, 1.0);
            for (int32_t p = 1; p <= POSITIONS; ++p) _buildArr[p]->setRotation(unit(mShake) * SHAKE_RADIANS);
        }
    } else if (shaking) {
        // Runs once after a shake ends, so the slots do not stay at their last random angle.
        for (int32_t p = 1; p <= POSITIONS; ++p) _buildArr[p]->setRotation(0);
        shaking = false;
    }
    if (showCounter >= 1) {
        --showCounter;
        // The step counter is kept at its limit during the hold, so the first frame after it makes
        // 91 and steps at once instead of waiting another full turn.
        frame = STEP_FRAMES;
        return;
    }
    if (++frame <= STEP_FRAMES) return;
    frame = 0;
    auto& mgr = model();
    const int32_t n = static_cast<int32_t>(mgr._curCombos.size());
    // With three combos the index runs -1, 0, 1, 2 and back to -1, where all light together. With
    // none it stays -1, and an index left too high by a shorter list also wraps.
    mgr._showComboIndex = mgr._showComboIndex >= n - 1 ? -1 : mgr._showComboIndex + 1;
    showPosEffect();
}

// ---- touches

void VillageBuildView::touchBuild(engine::events::Event* event) {
    auto* touchEvent = dynamic_cast<engine::events::TouchEvent*>(event);
    auto* item = dynamic_cast<VillageBuildingItem*>(event ? event->currentTarget() : nullptr);
    // Guards the use of pos below, and keeps out events that are not touches on a numbered slot.
    if (!touchEvent || !item || item->pos < 1 || item->pos > POSITIONS) return;
    auto* touch = touchEvent->getTouch(this);
    if (!touch) return;
    if (touch->phase() == TouchPhase::BEGAN) {
        // An empty slot cannot be lifted, so no timer starts. Its release still arrives below with
        // a low counter and opens the choice of building.
        if (!item->vo()) return;
        _touchCounter = 0;
        _isTouch = true;
        // This counts the first tick at once, so the third falls about 200 ms after the press.
        // _touchItem is set only afterwards, which relies on MaxTouch being greater than 1.
        addTouchCounter();
        _touchItem = item;
        _copyItem->setInfo(item->vo());
        _copyItem->setX(item->x() - COPY_OFFSET);
        _copyItem->setY(item->y() - COPY_OFFSET);
        return;
    }
    if (touch->phase() == TouchPhase::MOVED) {
        // The copy follows even while still hidden, so it is already under the finger when the
        // third tick shows it.
        _copyItem->setX(_copyItem->x() + touch->globalX() - touch->previousGlobalX());
        _copyItem->setY(_copyItem->y() + touch->globalY() - touch->previousGlobalY());
        auto* over = getTouchOther();
        // Before the lift getTouchOther gives null, so small movements of a tap preview nothing. A
        // preview still sliding in also blocks the next one.
        if (!over || over == lastItem || _isMoving) return;
        over->setVisible(false);
        // Undoes the previous preview before starting the next. Dragging A over B slides B into
        // A's place; going on to C first slides B home from A, then brings C to A.
        if (lastItem) ItemMoveBack(lastChangeVo, _touchItem, lastItem);
        if (over == _touchItem)
            _touchItem->setVisible(false);
        else
            ItemMoveTo(over->vo(), over, _touchItem);
        lastItem = over;
        // The record belongs to the slot being covered and is what ItemMoveBack will return to it.
        lastChangeVo = over->vo();
        return;
    }
    if (touch->phase() != TouchPhase::ENDED) return;
    // The drag state is cleared before the move or the notification, because updateInfo ignores
    // refreshes while _isTouch is set.
    lastItem = nullptr;
    lastChangeVo = nullptr;
    _isTouch = false;
    _isShack = false;
    if (_touchCounter >= MaxTouch) {
        // The copy must still be visible here, since getTouchOther finds nothing under a hidden
        // one. A drop outside the grid frees the lifted slot for setInfo and then announces a
        // change of building info.
        if (!checkTouchOther()) {
            if (_touchItem) _touchItem->setPicVis(true);
            GameDispatcher::sendNotify(VillageInstance::BUILD_INFO_CHANGE);
        }
    } else if (item->vo()) {
        // The model learns which building or position was tapped before the event goes out, so a
        // listener can read it at once.
        model()._curBuilding = item->vo()->a_id;
        raiseOnBus(VillageInstance::VILLAGE_BUILDING_INFO_OPEN);
    } else {
        model()._curPos = item->pos;
        raiseOnBus(VillageInstance::VILLAGE_CHOOSE_BUILD_VIEW_OPEN);
    }
    _touchCounter = 0;
    if (_touchItem) _touchItem->setPicVis(true);
    _touchItem = nullptr;
    // Previews hide whole slots, so all are shown again whether the drop led to a move or not.
    showAll();
    _copyItem->setVisible(false);
}

void VillageBuildView::addTouchCounter() {
    // A tick left over from an earlier press is cancelled, so two timers never count for the same
    // touch.
    if (timeID != 0) runtime::clearTimeout(timeID);
    timeID = 0;
    // Tested for equality so that the lift happens once, although the counter goes on growing
    // while the finger stays down.
    if (++_touchCounter == MaxTouch) {
        _copyItem->setVisible(true);
        if (_touchItem) _touchItem->setPicVis(false);
        _isShack = true;
        hideAllEffect();
        showPosEffect();
    }
    // Re-arms only during a touch. A tick pending at release runs once more, counts, and stops
    // here; the next press resets the counter.
    if (_isTouch) timeID = runtime::setTimeout(mTicks.bind([this] { addTouchCounter(); }), TICK_MS);
}

// The lowest position wins if several centres fit. Slots hidden by a preview still count, as the
// covered slot and the lifted one are hidden during a drag.
VillageBuildingItem* VillageBuildView::getTouchOther() const {
    if (!_copyItem || !_copyItem->visible()) return nullptr;
    for (int32_t p = 1; p <= POSITIONS; ++p) {
        auto* item = _buildArr[p].get();
        if (item && underCopy(_copyItem->x(), _copyItem->y(), item->x(), item->y(), item->width(), item->height()))
            return item;
    }
    return nullptr;
}

bool VillageBuildView::checkTouchOther() {
    auto* over = getTouchOther();
    if (!over || !_copyItem->vo()) return false;
    // The id comes from the copy, not from the lifted slot, because a preview may have put a
    // neighbour's record into that slot.
    controller::VillageCtrl::getInstance()->move(_copyItem->vo()->a_id, over->pos);
    return true;
}

// The caller places the carrier at the start first. The goal is read once here, so a later move of
// endItem is not followed.
void VillageBuildView::slide(const std::shared_ptr<VillageBuildingItem>& carrier, VillageBuildingItem* endItem,
                             std::function<void()> done) {
    auto tween = std::make_shared<engine::animation::Tween>(std::static_pointer_cast<runtime::Object>(carrier),
                                                            SLIDE_SECONDS, engine::animation::Transitions::LINEAR);
    tween->setTransition(engine::animation::Transitions::EASE_OUT);
    tween->moveTo(endItem->x(), endItem->y());
    tween->setOnComplete(runtime::Function(mSlides.bind(std::move(done))));
    if (auto* juggler = engine::core::Engine::juggler()) mSlides += juggler->add(tween);
}

void VillageBuildView::ItemMoveTo(const Record& vo, VillageBuildingItem* startItem, VillageBuildingItem* endItem) {
    if (!startItem || !endItem) return;
    moveItem1->setInfo(vo);
    moveItem1->setX(startItem->x());
    moveItem1->setY(startItem->y());
    moveItem1->setVisible(true);
    // Stops touchBuild from starting another preview until this slide ends.
    _isMoving = true;
    startItem->setVisible(false);
    endItem->setVisible(false);
    slide(moveItem1, endItem, [this, vo, endItem] {
        moveItem1->setVisible(false);
        // Must precede setInfo: the lifted slot was frozen by setPicVis(false) and would ignore
        // the record.
        endItem->setPicVis(true);
        endItem->setVisible(true);
        endItem->setInfo(vo);
        _isMoving = false;
    });
}

// Returns a covered slot's record to it. Unlike ItemMoveTo it leaves _isMoving alone, so it can
// run together with the forward slide that follows it.
void VillageBuildView::ItemMoveBack(const Record& vo, VillageBuildingItem* startItem, VillageBuildingItem* endItem) {
    if (!startItem || !endItem) return;
    moveItem2->setInfo(vo);
    moveItem2->setX(startItem->x());
    moveItem2->setY(startItem->y());
    moveItem2->setVisible(true);
    endItem->setVisible(false);
    startItem->setVisible(false);
    // The copy was last over its own slot, so nothing was exchanged and the slot simply stays
    // hidden.
    if (startItem == endItem) {
        moveItem2->setVisible(false);
        return;
    }
    slide(moveItem2, endItem, [this, vo, endItem] {
        moveItem2->setVisible(false);
        if (vo) endItem->setPicVis(true);
        endItem->setVisible(true);
        endItem->setInfo(vo);
    });
}

// Restores only the visibility of whole slots; the parts inside a slot are governed by setPicVis
// and setInfo.
void VillageBuildView::showAll() {
    for (int32_t p = 1; p <= POSITIONS; ++p)
        if (_buildArr[p]) _buildArr[p]->setVisible(true);
}

}  // namespace Module::village::view
