/*
 * Runs the buy page: it asks the controller for market listings, draws what the manager holds and
 * redraws on TRADE_INFO_CHANGE. Column headers reorder the held listings locally, while the
 * drop-downs and the name lookup send a new query. The chosen filters are not stored in fields:
 * the two buttons' labels are the state, and select_type reads them back. Bus listeners live from
 * OnGetFromPool to OnPutIntoPool, and the stage listener only while a drop-down is open.
 */
#include "features/market/Module/Trade/view/buy/TradeBuyView.h"

#include "core/Config/LanguageConfig.h"
#include "display/core/Engine.h"
#include "display/display/ButtonBase.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/market/Module/Trade/Record/TradeInfo.h"
#include "features/market/Module/Trade/TradeController.h"
#include "features/market/Module/Trade/TradeEvent.h"
#include "features/market/Module/Trade/TradeManager.h"
#include "features/market/Module/Trade/view/TradeList.h"
#include "features/market/Module/Trade/view/TradeViewKit.h"
#include "services/common/Events/GameDispatcher.h"
#include "textinput/controls/TextInput.h"
#include "textinput/events/InputEventType.h"

namespace Module::Trade::view::buy {

using ::common::Events::GameDispatcher;
using Config::LanguageConfig;

namespace {
constexpr const char* BUY_CATEGORY_BTN = "_N_btn1";
constexpr const char* BUY_QUALITY_BTN = "_N_btn2";
constexpr const char* BUY_CATEGORY_LIST = "_N_select1";
constexpr const char* BUY_QUALITY_LIST = "_N_select2";
constexpr const char* BUY_OPTION = "_N_sbtn";
constexpr const char* BUY_INPUT = "_N_input";
constexpr const char* BUY_LOOKUP = "_N_btn_lookup";
// The order matters: header index 0 to 3 is bound to column 1 to 4, and column n owns arrows 2n-1
// and 2n, so the price header works arrows 7 and 8.
constexpr const char* BUY_HEADERS[] = {"_N_label_name", "_N_label_lv", "_N_label_time", "_N_label_price"};
constexpr const char* BUY_ARROW = "_N_sort";
constexpr double BUY_LIST_X = 25, BUY_LIST_Y = 115;

// The text a button or label shows.
std::string labelOf(engine::display::DisplayObject* object) {
    // Tries a text field first, then a button; a null object fails both casts and gives an empty
    // text.
    if (auto* field = dynamic_cast<engine::text::TextField*>(object)) return field->text();
    using Button = engine::display::LabelButton<engine::display::DisplayObjectContainer>;
    if (auto* button = dynamic_cast<Button*>(object)) return button->text();
    return "";
}

// The first character of a UTF-8 text.
std::string firstChar(const std::string& text) {
    if (text.empty()) return "";
    const auto lead = static_cast<unsigned char>(text[0]);
    // The lead byte tells the length: 0x41 stands alone, 0xE5 starts a character of 3 bytes. The
    // min below keeps a text cut short from being read past its end.
    const size_t size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return text.substr(0, std::min(size, text.size()));
}
}  // namespace

TradeBuyView::TradeBuyView() {
    setKey(KEY);
    _canSplit = true;
    hasReturnBtn = true;
    setUiRPath(LAYOUT);
    setDataRequester([this] { dataBuild(); });
}

// The bus and the stage can outlive the page, and their listeners capture this.
TradeBuyView::~TradeBuyView() {
    mBus.clear();
    mStage.cancel();
}

void TradeBuyView::onInitView() {
    for (int32_t n = 1; n <= 8; ++n) setVisible({BUY_ARROW + std::to_string(n)}, false);
    for (const char* header : BUY_HEADERS)
        if (auto* label = q(header)) label->setTouchable(true);
    // The options of both drop-downs share their names: each is found in its own list.
    auto listen = [this](const char* list, int32_t count, void (TradeBuyView::*select)(int32_t)) {
        // A missing list leaves holder null and the loop does not run, so a layout without it is
        // tolerated.
        auto* holder = dynamic_cast<DisplayObjectContainer*>(q(list));
        for (int32_t n = 1; n <= count && holder; ++n) {
            auto* option = q(BUY_OPTION + std::to_string(n), holder);
            if (!option) continue;
            // The listener keeps a raw pointer to the option and to the page; dispose drops these
            // subscriptions before the base class is disposed.
            mOptions += option->addEventListener(
                engine::events::TouchEvent::TOUCH,
                engine::events::EventListener([this, option, n, select](engine::events::Event* e) {
                    auto* touch = dynamic_cast<engine::events::TouchEvent*>(e);
                    if (touch && touch->getTouch(option, engine::events::TouchPhase::ENDED)) (this->*select)(n);
                }));
        }
    };
    listen(BUY_CATEGORY_LIST, CATEGORIES, &TradeBuyView::select1);
    listen(BUY_QUALITY_LIST, QUALITIES, &TradeBuyView::select2);
    closeDropDowns();
    sprite1 = std::make_shared<engine::display::Sprite>();
    sprite1->setX(BUY_LIST_X);
    sprite1->setY(BUY_LIST_Y);
    // Index 1 puts the list just above the skin's first child and below the others; the min gives
    // index 0 when the skin is empty.
    skin()->addChildAt(sprite1, std::min(1, skin()->numChildren()));
    _scroll1 = std::make_shared<TradeList>();
    sprite1->addChild(_scroll1);
    if (auto* frame = q(BUY_INPUT)) {
        _name = fieldOver(*frame, LanguageConfig::Get(TEXT_NAME_BUILT));
        // Focus empties the field only while it shows the prompt, so a name already typed survives
        // a second touch.
        mFocus = _name->addEventListener(textinput::events::InputEventType::FOCUS_IN,
                                         engine::events::EventListener([this] { clearText(); }));
        skin()->addChild(_name);
    }
    // Marks the arrow of the first order and draws the listings already held, before the query
    // below is sent.
    setSort(FIRST_SORT);
    showInfo1();
    bindTouchEvent(BUY_CATEGORY_BTN, [this] { openDropDown(1); }, BUY_QUALITY_BTN, [this] { openDropDown(2); }, BUY_LOOKUP,
                   [this] { lookup(); }, BUY_HEADERS[0], [this] { sortColumn(1); }, BUY_HEADERS[1], [this] { sortColumn(2); },
                   BUY_HEADERS[2], [this] { sortColumn(3); }, BUY_HEADERS[3], [this] { sortColumn(4); });
    auto ctrl = TradeController::getInstance();
    ctrl->askMarket(_sort);
    // The own listings tell the detail pop-up which listings are the player's.
    ctrl->askOwn();
}

// Returns the page to its unfiltered look and asks for the market again. Both ways out call
// onDataCompleted, so the request is also answered when the layout is not built yet.
void TradeBuyView::dataBuild() {
    if (!layoutBuilt()) return onDataCompleted();
    setText(BUY_CATEGORY_BTN, LanguageConfig::Get(TEXT_ALL_CATEGORIES));
    // Resetting the labels resets the filters too, because select_type derives its indices from
    // them.
    setText(BUY_QUALITY_BTN, LanguageConfig::Get(TEXT_ALL_QUALITIES));
    if (_name) {
        _name->setText(LanguageConfig::Get(TEXT_NAME_SHOWN));
        // onDeactive takes the field off the skin, so it is put back here when the page is
        // requested again.
        if (!_name->parent()) skin()->addChild(_name);
    }
    TradeController::getInstance()->askMarket(_sort);
    onDataCompleted();
}

// Shows the one arrow whose number equals the value and redraws. It sends no query; the value goes
// to the server with the next askMarket.
void TradeBuyView::setSort(int32_t value) {
    _sort = value;
    for (int32_t n = 1; n <= 8; ++n) setVisible({BUY_ARROW + std::to_string(n)}, n == value);
    showInfo1();
}

// From the first order 6, touching column 3 gives 5, and touching column 4 then gives 8.
void TradeBuyView::sortColumn(int32_t column) { setSort(toggledSort(_sort, column)); }

void TradeBuyView::showInfo1() {
    if (_scroll1) showListings(*_scroll1, TradeManager::getInstance()->tradeDic(), _sort);
}

void TradeBuyView::refreshInfo1() {
    // The event may come before the layout is there; the held listings are then drawn by
    // onInitView.
    if (layoutBuilt()) showInfo1();
}

// Value 1 opens the categories, any other value the qualities.
void TradeBuyView::openDropDown(int32_t which) {
    setVisible({which == 1 ? BUY_CATEGORY_LIST : BUY_QUALITY_LIST}, true);
    // Drops the listener of an earlier opening, so that one touch is not counted twice.
    mStage.cancel();
    _touchTimes = 0;
    auto* engine = engine::core::Engine::current();
    if (!engine || !engine->stage()) return;
    auto* stage = engine->stage().get();
    mStage = stage->addEventListener(engine::events::TouchEvent::TOUCH,
                                     engine::events::EventListener([this, stage](engine::events::Event* e) {
                                         auto* touch = dynamic_cast<engine::events::TouchEvent*>(e);
                                         if (touch && touch->getTouch(stage, engine::events::TouchPhase::ENDED))
                                             onCloseHandler();
                                     }));
}

// The count starts at 0 on opening: the release of the opening touch makes it 1 and is ignored,
// the next release makes it 2 and closes. That second release may lie on an option, which is how a
// choice also closes its list; select1 and select2 do not close it themselves.
void TradeBuyView::onCloseHandler() {
    // The end of the touch that opened the drop-down is the first.
    if (++_touchTimes < 2) return;
    closeDropDowns();
}

// Hides both lists whichever was opened, and is harmless when neither is.
void TradeBuyView::closeDropDowns() {
    mStage.cancel();
    _touchTimes = 0;
    setVisible({BUY_CATEGORY_LIST, BUY_QUALITY_LIST}, false);
}

bool TradeBuyView::dropDownShown() const {
    auto* category = q(BUY_CATEGORY_LIST);
    auto* quality = q(BUY_QUALITY_LIST);
    return (category && category->visible()) || (quality && quality->visible());
}

void TradeBuyView::select1(int32_t option) {
    auto* list = dynamic_cast<DisplayObjectContainer*>(q(BUY_CATEGORY_LIST));
    // The label must change before select_type runs, since the query is built from the button
    // texts.
    setText(BUY_CATEGORY_BTN, labelOf(q(BUY_OPTION + std::to_string(option), list)));
    GameDispatcher::sendNotify("PlaySoundEffect", runtime::Value::object({{"soundName", CLICK_SOUND}}));
    select_type();
}

void TradeBuyView::select2(int32_t option) {
    auto* list = dynamic_cast<DisplayObjectContainer*>(q(BUY_QUALITY_LIST));
    setText(BUY_QUALITY_BTN, labelOf(q(BUY_OPTION + std::to_string(option), list)));
    GameDispatcher::sendNotify("PlaySoundEffect", runtime::Value::object({{"soundName", CLICK_SOUND}}));
    select_type();
}

// Only the label's first character is compared, but with the whole configured text, so a match
// needs a text of one character. With first 280, a label starting with the character of text 282
// gives 2. No match gives 0, the same as the first entry.
int32_t TradeBuyView::indexOf(const std::string& label, int32_t first, int32_t count) {
    const std::string head = firstChar(label);
    for (int32_t i = 0; i < count; ++i)
        if (head == LanguageConfig::Get(first + i)) return i;
    return 0;
}

void TradeBuyView::select_type() {
    const int32_t category = indexOf(labelOf(q(BUY_CATEGORY_BTN)), TEXT_FIRST_CATEGORY, CATEGORIES);
    const int32_t quality = indexOf(labelOf(q(BUY_QUALITY_BTN)), TEXT_FIRST_QUALITY, QUALITIES);
    // Category and quality are sent together with an empty name, while lookup sends a name with
    // both at 0: a typed name and the drop-downs do not narrow each other.
    TradeController::getInstance()->getMessage(0, 1, category, 0, quality, 0, "");
}

void TradeBuyView::lookup() {
    std::string name = _name ? _name->text() : std::string();
    // The prompt text counts as no name, so it is not searched for.
    if (name == LanguageConfig::Get(TEXT_NAME_EMPTY)) name.clear();
    TradeController::getInstance()->getMessage(0, 1, 0, 0, 0, 0, name);
}

void TradeBuyView::clearText() {
    if (_name && _name->text() == LanguageConfig::Get(TEXT_NAME_CLEARS)) _name->setText("");
}

void TradeBuyView::OnGetFromPool() {
    // Clearing first keeps a repeated call from subscribing twice and redrawing twice per event.
    mBus.clear();
    mBus += GameDispatcher::addNotify(TradeEvent::TRADE_INFO_CHANGE,
                                      runtime::Listener(this, &TradeBuyView::refreshInfo1));
    if (_scroll1) _scroll1->AddListener();
    ContentView::OnGetFromPool();
}

void TradeBuyView::OnPutIntoPool() {
    mBus.clear();
    // Also cancels the stage listener, so a pooled page no longer reacts to touches elsewhere.
    closeDropDowns();
    if (_scroll1) _scroll1->RemoveListener();
    ContentView::OnPutIntoPool();
}

void TradeBuyView::onDeactive() {
    // The field is drawn above everything: it leaves with the page.
    if (_name) _name->removeFromParent();
    ContentView::onDeactive();
}

void TradeBuyView::dispose() {
    mBus.clear();
    mStage.cancel();
    mFocus.cancel();
    mOptions.clear();
    // The move empties the member before the list is disposed, so showInfo1 and a second dispose
    // find null and skip it.
    if (auto list = std::move(_scroll1)) list->dispose();
    ContentView::dispose();
}

}  // namespace Module::Trade::view::buy
