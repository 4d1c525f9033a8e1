/*
 * Runs the common part of a starting-hero screen, from loading the layout to sending the role
 * creation. The chosen hero is kept as a configuration id in LoginProxy's _selectRole: choose
 * writes it, and updateMers redraws the slots, the texts and the start button from it. Touches and
 * the random pick both go through choose. Positions count from 1 throughout, while mRows counts
 * from 0. The subclass supplies the layout, places the cards and adds its extras for the chosen
 * position.
 */
#include "login/GameBase/Login/view/SelectRoleView.h"

#include <cmath>

#include "core/Config/LanguageConfig.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/Login/model/LoginProxy.h"
#include "login/GameBase/Login/model/RadomNameMgr.h"
#include "login/GameBase/Login/model/SelectRoleCfg.h"
#include "login/GameBase/Login/view/NameField.h"
#include "login/GameBase/Login/view/SelectRolePic.h"
#include "platform/runtime/lang/Random.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "textinput/controls/TextInput.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace GameBase::Login::view {

using model::LoginProxy;

SelectRoleView::SelectRoleView(int32_t positions) : mPositions(positions) {}

SelectRoleView::~SelectRoleView() = default;

// Does nothing when already on a stage. The card layout is loaded before the view's own one. The
// callback holds only a weak pointer, so a view released while the load is running is neither kept
// alive nor touched.
void SelectRoleView::addToStage(engine::display::DisplayObjectContainer* container) {
    if (stage() || !container) return;
    container->addChild(std::static_pointer_cast<engine::display::DisplayObject>(shared_from_this()));
    auto self = std::static_pointer_cast<SelectRoleView>(shared_from_this());
    std::weak_ptr<SelectRoleView> weak = self;
    loadClass({SelectRolePic::LAYOUT}, runtime::Delegate<>([weak] {
                  if (auto view = weak.lock()) view->setUiRPath(view->layoutPath());
              }));
}

void SelectRoleView::removeFromStage() {
    if (!stage()) return;
    removeFromParent();
    destory();
}

// The steps depend on each other: rowAt reads mRows, so the rows come before the cards, and the
// cards exist before placeCards and before updateMers, which may call showChosen.
void SelectRoleView::onInitView() {
    createView();
    layout();
    addEvent();
    mRows = LoginProxy::instance()->getCreatRoleCfg();
    // One entry more than there are positions, so that position i is index i; entry 0 stays null.
    _mercArr.assign(mPositions + 1, nullptr);
    _mercPicArr.assign(mPositions + 1, nullptr);
    for (int32_t i = 1; i <= mPositions; ++i) {
        auto* s = dynamic_cast<engine::display::DisplayObjectContainer*>(getChildDeeply("_merc" + std::to_string(i)));
        _mercArr[i] = s;
        if (s) mSubs += engine::events::onTap(*s, [this](engine::events::TouchEvent& e) { onTouchHandler(&e); });
        auto card = std::make_shared<SelectRolePic>(rowAt(i));
        // onTouchHandler reads the position from the sixth character, so "pmerc3" and "_merc3"
        // both mean position 3. A changed prefix length would break the touch.
        card->setName("pmerc" + std::to_string(i));
        _mercPicArr[i] = card;
    }
    placeCards();
    loadSingleAndFill("_N_bgpic", BACKGROUND);
    _des = common::Consts::ColorTxt::create(t("_N_jscontent"));
    _des2 = t("_N_cardescribe");
    // The coloured text stands in for the emptied field: it is the one lifted.
    if (_des) _des->setY(_des->y() - DESCRIPTION_LIFT);
    if (_des2) _des2->setY(_des2->y() - DESCRIPTION_LIFT);
    // Must run even though randomSelect follows: choose returns without redrawing when the drawn
    // hero is already the selected one, and the screen would then stay unfilled.
    updateMers();
    randomSelect();
}

// Puts an editable field with a random name over the placeholder label, then empties the label so
// that its text does not show along with the field's.
void SelectRoleView::createView() {
    auto* place = getChildDeeply(NAME_PLACE);
    _playerName = NameField::over(place, model::RadomNameMgr::getInstance().getRamdomName(), NAME_MAX_CHARS);
    if (_playerName && _skin) _skin->addChild(_playerName);
    setText(NAME_PLACE, "");
}

void SelectRoleView::layout() { NameField::placeAt(_playerName.get(), getChildDeeply(NAME_PLACE)); }

void SelectRoleView::addEvent() {
    bindTouchEvent(RANDOM_BUTTON, TouchFunction(this, &SelectRoleView::onSelectHandle), START_BUTTON,
                   TouchFunction(this, &SelectRoleView::onSelectHandle));
}

// Serves both buttons. The touch may have landed on a child of a button, so the parents are walked
// upwards until a known name turns up; without one the touch has no effect.
void SelectRoleView::onSelectHandle(engine::events::TouchEvent* event) {
    auto* target = event ? dynamic_cast<engine::display::DisplayObject*>(event->target()) : nullptr;
    for (auto* o = target; o; o = o->parent()) {
        if (o->name() == RANDOM_BUTTON) {
            if (_playerName) _playerName->setText(model::RadomNameMgr::getInstance().getRamdomName());
            return;
        }
        if (o->name() == START_BUTTON) return onStartGame();
    }
}

std::shared_ptr<model::SelectRoleCfg> SelectRoleView::rowAt(int32_t position) const {
    if (position < 1 || position > static_cast<int32_t>(mRows.size())) return nullptr;
    return mRows[position - 1];
}

// Gives null for position 0, for one past the end, and for any position before onInitView has
// filled the array.
engine::display::DisplayObjectContainer* SelectRoleView::slot(int32_t position) const {
    if (position < 1 || position >= static_cast<int32_t>(_mercArr.size())) return nullptr;
    return _mercArr[position];
}

SelectRolePic* SelectRoleView::card(int32_t position) const {
    if (position < 1 || position >= static_cast<int32_t>(_mercPicArr.size())) return nullptr;
    return _mercPicArr[position].get();
}

// Takes a single digit as the position. Shorter names are ignored here, and a position without a
// row is ignored by choose.
void SelectRoleView::onTouchHandler(engine::events::Event* event) {
    auto* current = dynamic_cast<engine::display::DisplayObject*>(event->currentTarget());
    if (!current) return;
    const std::string& name = current->name();
    if (name.size() < 6) return;
    choose(name[5] - '0');
}

void SelectRoleView::choose(int32_t position) {
    auto row = rowAt(position);
    auto proxy = LoginProxy::instance();
    // A repeated touch on the chosen hero ends here, so it causes no redraw.
    if (!row || row->cfg == proxy->_selectRole) return;
    proxy->_selectRole = row->cfg;
    updateMers();
}

void SelectRoleView::randomSelect() {
    // With 5 positions a draw of 0.5 gives floor(2.5) + 1 = 3. The min below keeps a draw of
    // exactly 1, which would give 6, at 5.
    auto n = static_cast<int32_t>(std::floor(runtime::Random::next() * mPositions)) + 1;
    choose(std::min(n, mPositions));
}

void SelectRoleView::setStartEnabled(bool enabled) {
    if (auto* start = getChildDeeply(START_BUTTON)) start->setTouchable(enabled);
}

bool SelectRoleView::startEnabled() const {
    auto* start = getChildDeeply(START_BUTTON);
    return start && start->touchable();
}

// Works in two passes: the first resets the captions and the slots and fills in the heads, the
// second marks the slot whose row has the selected id. The start button is off until that second
// pass finds a match, so no match means no start.
void SelectRoleView::updateMers() {
    setText("_N_name", Config::LanguageConfig::Get(CAPTION_TEXT));
    setText("_N_jsjs", "");
    show("_N_tips");
    if (_des) _des->setTxt("");
    if (_des2) _des2->setText("");
    setStartEnabled(false);
    int32_t chosen = LoginProxy::instance()->_selectRole;
    for (int32_t i = 1; i <= mPositions; ++i) {
        auto* s = slot(i);
        if (!s) continue;
        hide(std::vector<VisibleItem>{getChildDeeply("_N_gou", s), getChildDeeply("_N_canvas_choose", s)});
        clearSlot(s);
        auto row = rowAt(i);
        if (!row) continue;
        // A hero the tables do not know leaves the slot's picture and tab as they are.
        if (auto h = SelectRolePic::hero(row->cfg)) {
            if (auto* pic = getChildDeeply("_N_pic", s))
                loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(pic->shared_from_this()),
                                  HEAD_FOLDER + std::to_string(h->resId) + ".png");
            if (auto* tab = c("_N_tab", s)) tab->setStyle(common::Consts::Color::StarHeadTab(h->star));
        }
    }
    for (int32_t i = 1; i <= mPositions; ++i) {
        auto row = rowAt(i);
        auto* s = slot(i);
        if (!row || !s || row->cfg != chosen) continue;
        show(std::vector<VisibleItem>{getChildDeeply("_N_gou", s), getChildDeeply("_N_canvas_choose", s)});
        if (_des) _des->setTxt(row->des);
        if (_des2) _des2->setText(row->des2);
        hide("_N_tips");
        _centerIndex = i;
        setStartEnabled(true);
        showChosen(i, *row);
    }
}

// Ignores touches while a creation is still waiting. A name of nothing but white space goes to the
// sender merely for its alert, and returns before the first-login flag is set. For a usable name
// the flag is set before the send, so that it already holds when the answer is handled.
void SelectRoleView::onStartGame() {
    if (mSend.waiting()) return;
    beforeStart();
    std::string name = _playerName ? _playerName->text() : "";
    if (RoleCreationSend::withoutWhiteSpace(name).empty()) {
        mSend.start(name, std::nullopt);  // the alert
        return;
    }
    controller::LoginController::GetInstance().isFirstLogin = true;
    mSend.start(name, std::nullopt);
}

void SelectRoleView::next() { common::Events::GameDispatcher::sendNotify(SELECT_ROLE); }

// Ends the card effects first, while the cards and the skin are still there, then drops the touch
// subscriptions, whose handlers point at this view, and the pending send. The base's dispose comes
// last.
void SelectRoleView::destory() {
    for (auto& card : _mercPicArr)
        if (card) card->OnCircleEffEnd();
    delEvent();
    mSubs.clear();
    mSend.reset();
    if (_playerName) _playerName->removeFromParent();
    _playerName.reset();
    dispose();
}

}  // namespace GameBase::Login::view
