/*
 * Fills the ten hero slots and runs the highlight cycle over the active bonds. restartCycle()
 * sorts the bonds, lists them and hands the first to startBlick(), which subscribes blick() to the
 * frame event. blick() works on the bond's index, the frames left to hold and a fade position from
 * 0 to 20. The bond on display is shared through YLMateMgr, where the buttons look it up. A
 * derived window supplies the bonds and the touch handling, and the slots, list and texts exist
 * only after initShared().
 */
#include "features/hero/Module/YingLingNew/YLMate/view/YLMateBaseView.h"

#include <algorithm>
#include <utility>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/events/Event.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/YLMate/manager/YLMateMgr.h"
#include "features/hero/Module/YingLingNew/YLMate/view/YLMateBtnList.h"
#include "features/hero/Module/YingLingNew/YLMate/view/YLMateItem.h"
#include "platform/runtime/lang/CompareSort.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::YingLingNew::YLMate::view {

using engine::events::Event;
using Start::model::YLStartManager;

YLMateBaseView::YLMateBaseView() {
    hasReturnBtn = true;
    isShowContentBg = true;
    setBackgroundKey(8);
    _atlasName = "main";
    // Off the stage no frame comes; the cycle stops with it rather than resuming stale.
    mViewSubs += addEventListener(Event::REMOVED_FROM_STAGE, engine::events::EventListener([this] { stopRunning(); }));
}

void YLMateBaseView::loadLayouts() {
    // The slot and bond-button layouts first, then the window's own.
    loadClass({YLMateItem::LAYOUT, BTN_LAYOUT}, runtime::Delegate<>(mViewSubs.bind([this] { setUiRPath(LAYOUT); })));
}

YLMateBaseView::~YLMateBaseView() = default;

void YLMateBaseView::initShared() {
    _title = find<engine::text::TextField>("_N_label_title");
    if (auto* des = find<engine::text::TextField>("_N_label_des"); des && des->parent())
        _des = ::common::Consts::ColorTxt::create(des, 3);
    _cost = find<engine::text::TextField>("_N_label_cost_num");
    _fightPoint = find<engine::text::TextField>("_N_label_point");

    _btnList = std::make_shared<YLMateBtnList>();
    _btnList->setX(LIST_X);
    _btnList->setY(LIST_Y);
    skin()->addChild(_btnList);
    mViewSubs += _btnList->addEventListener(
        YLMateBtnList::SELECT,
        engine::events::EventListener([this](Event*, const runtime::Value& data) { clickBtn(data); }));

    // Index 0 of _mercArr stays empty, so slots count from 1 as the _item_ names do.
    for (int32_t i = 1; i <= SLOTS; ++i) {
        auto item = std::make_shared<YLMateItem>();
        auto* placeholder = getChildDeeply("_item_" + std::to_string(i));
        if (placeholder)
            replaceElement(item, placeholder);
        else
            skin()->addChild(item);
        // The listener holds a plain pointer: a shared one inside the item's own listener would
        // keep the item alive through itself.
        YLMateItem* raw = item.get();
        mViewSubs +=
            item->addEventListener(engine::events::TouchEvent::TOUCH,
                                   engine::events::EventListener([this, raw](Event* e) { touchMerc(*raw, e); }));
        _mercArr[i] = std::move(item);
    }
}

YLMateItem* YLMateBaseView::slot(int32_t i) const {
    return i >= 1 && i <= SLOTS ? _mercArr[static_cast<size_t>(i)].get() : nullptr;
}

// Entries must not be null, since the comparison reads pos from both sides.
void YLMateBaseView::sortByPos(std::vector<Merc>& team) {
    runtime::sortByComparator(team, [](const Merc& a, const Merc& b) {
        return a->pos < b->pos ? -1 : a->pos > b->pos ? 1 : 0;
    });
}

YLMateBaseView::Merc YLMateBaseView::shown(const Merc& merc, bool hasStats) const {
    if (!merc) return nullptr;
    const bool hasRow = YLStartManager::getInstance()->getMercInitCfgVo(merc->mercCfgId) != nullptr;
    if (hasRow && hasStats) return merc;
    // When both the row and the stats are missing, the log names the table row.
    GameBase::Log::controller::SLOG::ERROR("line-up slot: hero " + std::to_string(merc->mercId) + " has no " +
                                           (hasRow ? "stats record" : "table row " + std::to_string(merc->mercCfgId)) +
                                           ", shown as an empty slot");
    return nullptr;
}

// Places give only the order and gaps close up: heroes at places 1 and 3 land in slots 1 and 2.
// The teams come by value, so sorting leaves the caller's lists alone.
void YLMateBaseView::fillSlots(std::vector<Merc> team1, std::vector<Merc> team2) {
    sortByPos(team1);
    sortByPos(team2);
    for (int32_t i = 1; i <= SLOTS; ++i) {
        auto* item = slot(i);
        if (!item) continue;
        const auto& team = i <= TEAM_SLOTS ? team1 : team2;
        // Slot 3 reads team1[2] and slot 7 reads team2[7 - 5 - 1], its second hero. A slot past
        // the end of its team is emptied, and a sixth hero is not shown.
        const size_t at = static_cast<size_t>(i <= TEAM_SLOTS ? i - 1 : i - TEAM_SLOTS - 1);
        item->setInfo(at < team.size() ? team[at] : nullptr);
    }
}

YLMateBaseView::ComboList YLMateBaseView::sortedCombos() const {
    auto combos = currentCombos();
    // Star 5 id 1 comes before star 5 id 3, and both before star 4 id 2.
    runtime::sortByComparator(combos, [](const Combo& a, const Combo& b) {
        if (a->star != b->star) return a->star > b->star ? -1 : 1;
        return a->id < b->id ? -1 : a->id > b->id ? 1 : 0;
    });
    return combos;
}

void YLMateBaseView::showCombos() {
    if (!_btnList) return;
    auto items = std::make_shared<runtime::Array>();
    items->reserve(_combos.size());
    for (const auto& combo : _combos) items->push_back(runtime::Value(combo));
    _btnList->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(items));
}

void YLMateBaseView::restartCycle() {
    _combos = sortedCombos();
    showCombos();
    endBlick();
    if (_combos.empty()) return resetAll();
    // The first bond's name and effect come at once: the texts are not emptied first.
    resetHighlights();
    startBlick(0, HOLD);
}

void YLMateBaseView::resetAll() {
    showTexts("", 0, "");
    resetHighlights();
}

void YLMateBaseView::showTexts(const std::string& title, uint32_t color, const std::string& effect) {
    // Texts are drawn again on every change; the cycle shows the same bond again and again.
    if (_title && (_title->text() != title || _title->color() != color)) {
        _title->setText(title);
        // Colour 0 keeps the current colour; resetAll() passes it along with the empty title.
        if (color) _title->setColor(color);
    }
    if (_des && mShownEffect != effect) {
        _des->setTxt(effect);
        mShownEffect = effect;
    }
}

void YLMateBaseView::resetHighlights() {
    for (int32_t i = 1; i <= SLOTS; ++i)
        if (auto* item = slot(i)) item->set_choose(0);
}

// The manager is written first, because each button compares its row with _curCombo when it is
// refreshed. _combos is replaced here, so callers hold their combo in a pointer of their own; a
// reference into the old list would dangle.
void YLMateBaseView::setCurBtn(const Combo& combo) {
    manager::YLMateMgr::getInstance()->_curCombo = combo;
    _combos = sortedCombos();
    showCombos();
}

void YLMateBaseView::showBond(const Combo& combo) {
    if (combo) showTexts(combo->name, ::common::Consts::Color::StarColor(combo->star), combo->effect);
}

namespace {
YLMateBaseView::Combo comboAt(const YLMateBaseView::ComboList& combos, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < combos.size() ? combos[static_cast<size_t>(index)] : nullptr;
}
}  // namespace

void YLMateBaseView::startBlick(int32_t index, int32_t hold) {
    _currentBtn = index;
    _seeCounter = hold;
    // The fade position starts just past the peak, at 11, so the first step after the hold is 12
    // with alpha 0.8 and the bond fades out. A start below 10 would reach the peak again and hold
    // the bond a second time.
    _fateCounter = _MaxFate / 2 + 1;
    _turnflag = true;
    auto combo = comboAt(_combos, index);
    setCurBtn(combo);
    showBond(combo);
    // A running subscription is kept, as a second one would step the cycle twice a frame.
    if (!mFrame.active())
        mFrame = addEventListener(Event::ENTER_FRAME, engine::events::EventListener([this] { blick(); }));
}

void YLMateBaseView::blick() {
    // Runs once per bond: every mark goes out, then the slots whose hero's mainId is in the bond's
    // role_arr are gathered. A slot refilled later is not matched again until the next turn or
    // restart.
    if (_turnflag) {
        auto combo = comboAt(_combos, _currentBtn);
        if (!combo && !_combos.empty()) combo = _combos.front();
        _blickArr.clear();
        auto store = YLStartManager::getInstance();
        for (int32_t i = 1; i <= SLOTS; ++i) {
            auto* item = slot(i);
            if (!item) continue;
            item->set_choose(0);
            if (!combo || !item->vo()) continue;
            auto row = store->getMercInitCfgVo(item->vo()->mercCfgId);
            if (row && std::find(combo->role_arr.begin(), combo->role_arr.end(), row->mainId) != combo->role_arr.end())
                _blickArr.push_back(i);
        }
        _turnflag = false;
    }
    // With the normal hold a full round takes 71 frames: 11 fading in (positions 0 to 10), 50 held
    // and 10 fading out (11 to 20).
    if (_seeCounter < 1) {
        addFateCounter();
        const int32_t f = _fateCounter;
        // Rises to 1 at position 10 and falls to 0 at 20: 5 gives 0.5, 15 gives 0.5 again.
        const double alpha = f < _MaxFate / 2 ? 2.0 * f / _MaxFate : 2.0 * (_MaxFate - f) / _MaxFate;
        for (int32_t i : _blickArr) slot(i)->set_choose(alpha);
        // At the peak the button mark and the texts change to the bond whose slots have just faded
        // in, and the hold begins.
        if (f == _MaxFate / 2) {
            _seeCounter = HOLD;
            auto combo = comboAt(_combos, _currentBtn);
            setCurBtn(combo);
            showBond(combo);
        } else if (f == _MaxFate) {
            // The old slots have reached alpha 0, so the next frame can gather the new bond's
            // slots without a visible jump.
            addCurrentBtn();
            _turnflag = true;
        }
    } else {
        --_seeCounter;
        for (int32_t i : _blickArr) slot(i)->set_choose(1);
    }
}

void YLMateBaseView::endBlick() { mFrame.cancel(); }

void YLMateBaseView::addFateCounter() {
    if (++_fateCounter > _MaxFate) _fateCounter = 0;
}

void YLMateBaseView::addCurrentBtn() {
    if (++_currentBtn >= static_cast<int32_t>(_combos.size())) _currentBtn = 0;
}

// The bond is matched by pointer, so a row object that is no longer in _combos is ignored.
void YLMateBaseView::clickBtn(const runtime::Value& data) {
    auto combo = data.as<Start::model::vo::MercComboVo>();
    if (!combo) return;
    auto it = std::find(_combos.begin(), _combos.end(), combo);
    if (it == _combos.end()) return;
    endBlick();
    // The index is worked out before the call, since startBlick() replaces _combos.
    startBlick(static_cast<int32_t>(it - _combos.begin()), HOLD_CHOSEN);
}

void YLMateBaseView::stopRunning() { endBlick(); }

void YLMateBaseView::onDeactive() {
    ContentView::onDeactive();
    mBus.clear();
    stopRunning();
}

// Undoes the RemoveListener() of OnPutIntoPool(). The cycle is not resumed here; it needs a new
// restartCycle() or startBlick().
void YLMateBaseView::OnGetFromPool() {
    if (skin() && _btnList) _btnList->AddListener();
    ContentView::OnGetFromPool();
}

void YLMateBaseView::OnPutIntoPool() {
    mBus.clear();
    stopRunning();
    if (skin() && _btnList) _btnList->RemoveListener();
    ContentView::OnPutIntoPool();
}

// mViewSubs is cleared only here, so the slot, list and stage listeners survive deactivation and a
// stay in the pool.
void YLMateBaseView::dispose() {
    mBus.clear();
    stopRunning();
    mViewSubs.clear();
    ContentView::dispose();
}

}  // namespace Module::YingLingNew::YLMate::view
