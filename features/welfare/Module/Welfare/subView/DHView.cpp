/*
 * Runs the code exchange page: onInitView builds two text fields, run checks the typed code and
 * sends it, and codeOf tells real input from prompt texts. setInput puts the fields on the skin or
 * takes them off, and is driven by data arrival, the award event, pooling and deactivation. mSubs
 * holds the game events and is renewed by addEvent, while mFocus holds the focus listeners that
 * live as long as the fields.
 */
#include "features/welfare/Module/Welfare/subView/DHView.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "display/text/TextField.h"
#include "features/welfare/Module/Welfare/controller/WelfareEvent.h"
#include "features/welfare/Module/Welfare/controller/WelfareRequest.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "mainscreen/GameBase/Main/view/map/ContentBtnType.h"
#include "platform/runtime/net/navigateToURL.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "textinput/controls/TextInput.h"
#include "textinput/core/PropertyProxy.h"
#include "textinput/events/InputEventType.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::Welfare::subView {

using ::common::Events::GameDispatcher;
using Config::LanguageConfig;

namespace {
// The quotes go first, then the written-out line breaks become real ones, so a stored "a\nb" shows
// as a and b on two lines without quotes.
std::string sysText(int32_t id) {
    return DHView::nToN(DHView::subStr(GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(id).toString()));
}
}  // namespace

DHView::DHView() {
    setKey(KEY);
    _canSplit = true;
    setBtnStyle(GameBase::Main::view::map::ContentBtnType::BTN_RETURN);
    hasReturnBtn = true;
    setDataRequester([this] { dataBuild(); });
    setUiRPath(LAYOUT);
}

DHView::~DHView() {
    // The listeners capture this, so both sets are cleared before the fields are destroyed.
    mSubs.clear();
    mFocus.clear();
}

std::string DHView::subStr(const std::string& text) {
    std::string out;
    // Drops every double quote, including those inside the text and not just the outer pair.
    for (char ch : text)
        if (ch != '"') out += ch;
    return out;
}

std::string DHView::nToN(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // The bound check keeps a lone backslash at the end of the text as it is; the extra step
        // of i below skips the n that was just used.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string DHView::codeOf(const std::string& text, const FieldTexts& texts) {
    // Only an exact match counts as a prompt: a prompt with one more character typed behind it is
    // taken as a code. The warning text is not compared, and an empty field comes back empty
    // anyway.
    for (int32_t id : {texts.prompt, texts.focus, texts.unsent})
        if (text == LanguageConfig::Get(id)) return {};
    return text;
}

void DHView::onInitView() {
    setText("_R_label_xskdh", LanguageConfig::Get(1565));
    setText("_R_label_srkh", LanguageConfig::Get(1566));
    setText("_R_label_hdjl", LanguageConfig::Get(1567));
    setText("_R_label_jjkasr", LanguageConfig::Get(1568));
    for (const char* place : {"_R_canvas_txt1", "_R_canvas_txt2"})
        if (auto* canvas = q(place)) canvas->setTouchable(true);
    setText(BTN_CARD, LanguageConfig::Get(TEXT_EXCHANGE));
    setText(BTN_CODE, LanguageConfig::Get(TEXT_EXCHANGE));
    // Only the code button is enabled for good here; the card button's colour and touch depend on
    // the newcomer card state and are set by setXSCard below.
    if (auto* btn = b(BTN_CODE)) {
        btn->setFontColor(ACTIVE_COLOR);
        btn->setTouchable(true);
    }
    setVisible({BTN_CARD_LINK, BTN_CODE_LINK}, false);
    bindTouchEvent(
        BTN_CARD, [this] { run(BTN_CARD); }, BTN_CODE, [this] { run(BTN_CODE); }, BTN_CARD_LINK,
        [this] { network(BTN_CARD_LINK); }, BTN_CODE_LINK, [this] { network(BTN_CODE_LINK); });
    setText("_R_label_jljs", sysText(RULE_CARD));
    setText("_R_label_hdjs", sysText(RULE_CODE));
    _card1 = makeInput("_R_canvas_txt1", CARD_TEXTS.prompt);
    _card2 = makeInput("_R_canvas_txt2", CODE_TEXTS.prompt);
    mFocus.clear();
    mFocus += _card1->addEventListener(textinput::events::InputEventType::FOCUS_IN,
                                       engine::events::EventListener([this] { clearText1(); }));
    mFocus += _card2->addEventListener(textinput::events::InputEventType::FOCUS_IN,
                                       engine::events::EventListener([this] { clearText2(); }));
    setXSCard();
    // Has to follow makeInput, because setInput does nothing until both fields exist.
    setInput(true);
    addEvent();
}

std::shared_ptr<textinput::controls::TextInput> DHView::makeInput(const char* place, int32_t prompt) {
    auto input = std::make_shared<textinput::controls::TextInput>();
    // The field copies the placeholder's position and size, as it is later added to the skin and
    // not to the placeholder. Without a placeholder it keeps its default size and position.
    if (auto* holder = q(place)) {
        input->setWidth(holder->width());
        input->setHeight(holder->height());
        input->setX(holder->x());
        input->setY(holder->y());
    }
    auto& editor = input->textEditorProperties();
    editor.setProperty("fontSize", FONT_SIZE);
    editor.setProperty("color", FONT_COLOR);
    editor.setProperty("textAlign", std::string("center"));
    input->setMaxChars(MAX_CHARS);
    input->setText(LanguageConfig::Get(prompt));
    return input;
}

void DHView::dataBuild() {
    // Before the layout is built there is nothing to show, and onInitView does these two steps
    // itself; completion is reported either way.
    if (skin()) {
        setInput(true);
        addEvent();
    }
    onDataCompleted();
}

void DHView::run(const std::string& button) {
    const bool card = button == BTN_CARD;
    // Checks the same state as setXSCard, so a direct call sends nothing while the card button is
    // disabled.
    if (card && Module::Welfare::module::WelfareManager::getInstance()->_xscard <= 0) return;
    const auto* input = card ? _card1.get() : _card2.get();
    const FieldTexts& texts = card ? CARD_TEXTS : CODE_TEXTS;
    // A missing field counts as an empty code and ends in the warning, so no request goes out
    // without a code.
    const std::string code = input ? codeOf(input->text(), texts) : std::string();
    if (code.empty())
        return ::common::uiComponents::manager::TipsManager::show(
            Module::sysTips::tips::WarnTip::NAME, runtime::Value(LanguageConfig::Get(texts.warning)), true, -1, -1);
    controller::WelfareRequest::getInstance()->requestCardAward(card ? KIND_CARD : KIND_CODE, code);
}

void DHView::network(const std::string& button) {
    // Any name other than BTN_CARD_LINK takes the code link's value.
    const int32_t id = button == BTN_CARD_LINK ? LINK_CARD : LINK_CODE;
    // Only web addresses open (the opener refuses any other scheme).
    runtime::navigateToURL(
        runtime::URLRequest(subStr(GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(id).toString())));
}

void DHView::clearText1() {
    // Clears the field only while it shows a prompt, so a code already typed survives a second
    // focus.
    if (_card1 && codeOf(_card1->text(), CARD_TEXTS).empty()) _card1->setText("");
}

void DHView::clearText2() {
    if (_card2 && codeOf(_card2->text(), CODE_TEXTS).empty()) _card2->setText("");
}

// The first field stands for both, since setInput adds and removes them together.
bool DHView::inputShown() const { return _card1 && skin() && _card1->parent() == skin().get(); }

void DHView::setInput(bool show) {
    if (!skin() || !_card1 || !_card2) return;
    // A hidden skin counts as not showing: setInput(true) then takes the fields off. The
    // inputShown checks let repeated calls pass without adding or removing twice.
    if (show && skin()->visible()) {
        if (!inputShown()) {
            skin()->addChild(_card1);
            skin()->addChild(_card2);
        }
    } else if (inputShown()) {
        _card1->removeFromParent();
        _card2->removeFromParent();
    }
}

void DHView::setXSCard() {
    if (!skin()) return;
    // A state of 0 or below greys the card button and blocks its touches.
    const bool usable = Module::Welfare::module::WelfareManager::getInstance()->_xscard > 0;
    if (auto* btn = b(BTN_CARD)) {
        btn->setFontColor(usable ? ACTIVE_COLOR : INACTIVE_COLOR);
        btn->setTouchable(usable);
    }
}

// The tip and the fields exclude each other: showing the award hides the fields, and closing it
// brings them back.
void DHView::awardShow(bool shown) { setInput(!shown); }

void DHView::addEvent() {
    // Called from building, data arrival and the pool, so the old listeners go first and each
    // event is handled once.
    mSubs.clear();
    mSubs += GameDispatcher::addNotify(controller::WelfareEvent::WELFARE_AWARD_SHOW,
                                       runtime::Listener(mSubs.bind([this](::common::Events::ParamEvent* e) {
                                           // A missing event counts as "not shown" and so puts the
                                           // fields back.
                                           awardShow(e && e->param.toBoolean());
                                       })));
    mSubs += GameDispatcher::addNotify(controller::WelfareEvent::WELFARE_XSCard_CHANGE,
                                       runtime::Listener(mSubs.bind([this] { setXSCard(); })));
}

void DHView::removeEvent() { mSubs.clear(); }

void DHView::OnGetFromPool() {
    addEvent();
    ContentView::OnGetFromPool();
}

void DHView::OnPutIntoPool() {
    removeEvent();
    // Runs after the listeners are gone, so no award event can put the fields back on a pooled
    // page.
    setInput(false);
    ContentView::OnPutIntoPool();
}

void DHView::onDeactive() {
    ContentView::onDeactive();
    setInput(false);
    removeEvent();
}

void DHView::dispose() {
    mSubs.clear();
    mFocus.clear();
    // setInput needs the skin, so the fields come off before the base class disposes of the page.
    setInput(false);
    ContentView::dispose();
}

}  // namespace Module::Welfare::subView
