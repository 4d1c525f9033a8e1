/*
 * Lays out three hero cards on a carousel and follows the player's choice and typing. A choice
 * arrives in showChosen, which turns the carousel and, after a short delay, lets blick move the
 * frame effect to the centre card. Text changes go to OnTextChg, which compares the new length
 * with _PlayerNameLen, so that field must be brought up to date after every change. destory stops
 * the delayed step before the cards go.
 */
#include "login/GameBase/Login/view/SelectRole.h"

#include "core/Config/LanguageConfig.h"
#include "display/events/Event.h"
#include "display/events/TouchEvent.h"
#include "login/GameBase/Login/model/SelectRoleCfg.h"
#include "login/GameBase/Login/view/SelectRolePic.h"
#include "platform/runtime/lang/Utf8.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Consts/RotateHelper.h"
#include "textinput/controls/TextInput.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace GameBase::Login::view {

namespace {

// Lengths count characters, as the runtime does.
std::u32string codePoints(const std::string& text) { return runtime::utf8ToCodePoints(text); }

}  // namespace

SelectRole::SelectRole() : SelectRoleView(3) {}
SelectRole::~SelectRole() = default;

void SelectRole::createView() {
    setText(START_BUTTON, Config::LanguageConfig::Get(START_TEXT));
    SelectRoleView::createView();
    if (!_playerName) return;
    // Measured before listening, so the first change is compared with the text already in the
    // field.
    _PlayerNameLen = static_cast<int32_t>(codePoints(_playerName->text()).size());
    mSubs += _playerName->addEventListener(engine::events::Event::CHANGE,
                                           engine::events::EventListener([this] { OnTextChg(); }));
}

void SelectRole::placeCards() {
    std::vector<common::Consts::RotateHelper::ObjectPtr> cards;
    for (int32_t i = 1; i <= positions(); ++i) {
        auto& card = _mercPicArr[i];
        addChild(card);
        // Cards 1, 2 and 3 land at x 30, 190 and 390; the middle one is pulled 20 to the left.
        card->setX(30 + (i - 1) * 180 - (i == 2 ? 20 : 0));
        card->setY(100);
        mSubs += card->addEventListener(
            engine::events::TouchEvent::TOUCH,
            engine::events::EventListener(static_cast<SelectRoleView*>(this), &SelectRoleView::onTouchHandler));
        cards.push_back(card);
    }
    _rotateHelper = std::make_shared<common::Consts::RotateHelper>(
        std::static_pointer_cast<engine::display::Sprite>(shared_from_this()), cards, CAROUSEL_SCALE, 1.0);
    // front() needs at least one card, so the number of positions must not be zero.
    _rotateHelper->setCenter(cards.front().get());
}

void SelectRole::setStartEnabled(bool enabled) {
    SelectRoleView::setStartEnabled(enabled);
    if (auto* start = b(START_BUTTON)) start->setFontColor(enabled ? START_WHITE : START_GREY);
}

void SelectRole::showChosen(int32_t position, const model::SelectRoleCfg& row) {
    auto h = SelectRolePic::hero(row.cfg);
    setText("_N_jsjs", h ? h->name : "");
    if (_rotateHelper) _rotateHelper->setCenter(card(position));
    // Cancels the blink still pending from an earlier choice, so quick changes end in one blick
    // for the latest centre.
    mLater.clear();
    runtime::EventLoop::instance().setTimeout(mLater.bind([this] { blick(); }), BLINK_DELAY_MS);
}

void SelectRole::blick() {
    // Positions count from 1, so entry 0 is passed over.
    for (int32_t i = 1; i < static_cast<int32_t>(_mercPicArr.size()); ++i) {
        if (!_mercPicArr[i]) continue;
        if (i == _centerIndex)
            _mercPicArr[i]->playEffect();
        else
            _mercPicArr[i]->OnCircleEffEnd();
    }
}

void SelectRole::beforeStart() {
    if (_playerName) _PlayerNameLen = static_cast<int32_t>(codePoints(_playerName->text()).size());
}

void SelectRole::OnTextChg() {
    // setText below can raise CHANGE again; the flag makes that nested call return at once. It is
    // static, hence shared by all instances.
    if (IsInFuncOnTextChg || !_playerName) return;
    IsInFuncOnTextChg = true;
    std::u32string text = codePoints(_playerName->text());
    auto length = static_cast<int32_t>(text.size());
    int32_t d = length - _PlayerNameLen;
    if (d >= 2) {
        std::u32string tail = text.substr(length - d);
        std::u32string head = text.substr(0, length - d);
        // With "ab" stored and "ababc" arriving, d is 3, head is "ab" and tail is "abc"; the tail
        // contains the head, so the field becomes "abc". An addition without the old text, such as
        // "abxy", is left alone, and growth by one character is never examined.
        if (tail.find(head) != std::u32string::npos) _playerName->setText(runtime::codePointsToUtf8(tail));
    }
    // Read back from the field, since the text may just have been replaced.
    _PlayerNameLen = static_cast<int32_t>(codePoints(_playerName->text()).size());
    IsInFuncOnTextChg = false;
}

void SelectRole::destory() {
    mLater.clear();
    if (_rotateHelper) _rotateHelper->dispose();
    _rotateHelper.reset();
    SelectRoleView::destory();
}

}  // namespace GameBase::Login::view
