/*
 * Shows the player's friends, or the hits of a search, in one shared grid, with a search box, a
 * back button and a pop-up card for a friend's details. FriendProxy holds the data, and
 * GameDispatcher events make the page rebuild the grid, append a row or change one row's state.
 * Those events are heard only between addEvent and removeEvent, which follow the page out of and
 * into the pool, so OnGetFromPool rebuilds the list to catch up. The event handlers do nothing
 * until the layout is built.
 */
#include "features/social/Module/friend/FriendView.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/social/Module/WireFields.h"
#include "features/social/Module/friend/model/FriendProxy.h"
#include "features/social/Module/friend/request/FriendRequest.h"
#include "features/social/Module/friend/view/FriendInfoView.h"
#include "features/social/Module/friend/view/FriendList.h"
#include "features/social/Module/friend/view/LianXiRenCellRender.h"
#include "net/Socket/friendCmd/SCMDFriendInfo.h"
#include "net/Socket/friendCmd/SCMDFriendVo.h"
#include "net/Socket/friendCmd/SCMDSearchInfo.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/lang/Utf8.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "textinput/controls/TextInput.h"
#include "textinput/core/PropertyProxy.h"
#include "textinput/events/InputEventType.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace Module::friend_ {

using ::common::Events::GameDispatcher;
using ::common::Events::ParamEvent;
using Config::LanguageConfig;
using model::FriendMessage;
using model::FriendProxy;
using Module::social::num;
using Module::social::str;

namespace {

// White space as the player may type it, CJK's ideographic space included.
bool hasWhiteSpace(const std::string& text) {
    // Works on code points, not bytes: "à" is the bytes C3 A0 in UTF-8, and a byte scan would take
    // its A0 for a no-break space.
    for (char32_t c : runtime::utf8ToCodePoints(text))
        if (c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
            (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 ||
            c == 0xFEFF)
            return true;
    return false;
}

}  // namespace

FriendView::FriendView() {
    setKey(KEY);
    setBtnStyle(0);
    setDataRequester([this] { dataBuild(); });
    setUiRPath(LAYOUT);
}

FriendView::~FriendView() {
    mBus.clear();
    mTouches.clear();
}

void FriendView::onInitView() {
    setText("_N_label_jieshao", LanguageConfig::Get(TEXT_INTRO));
    // Without the placeholder _grid stays null, and the methods that fill the list return early.
    if (auto* place = getChildDeeply("_N_gridlist_liebiao"))
        _grid = ::common::uiComponents::SimpleScroller::create<view::FriendList>(place);
    if (auto* back = getChildDeeply(BACK_BUTTON)) back->setVisible(false);
    auto* label = t("_N_label_tstext");
    if (label) label->setText("");
    for (const char* name : {BACK_BUTTON, SEARCH_BUTTON})
        if (auto* button = getChildDeeply(name)) {
            // Each button's closure owns a copy of its name, from which the shared handler picks
            // search or back.
            const std::string which = name;
            mTouches += engine::events::onTap(*button, [this, which] {
                if (which == SEARCH_BUTTON)
                    onSearch();
                else
                    onBack();
            });
        }
    // The label only supplies position, size and parent for the input. If it is missing there is
    // no input, and onSearch then sees an empty text and refuses it.
    if (label && label->parent()) {
        _input = std::make_shared<textinput::controls::TextInput>();
        auto& editor = _input->textEditorProperties();
        editor.setProperty("fontSize", SEARCH_FONT_SIZE);
        editor.setProperty("color", SEARCH_COLOR);
        editor.setProperty("textAlign", "center");
        _input->setText(LanguageConfig::Get(TEXT_PROMPT));
        // The prompt is the input's actual text, so this flag is what keeps searchText from
        // returning it as a query.
        mShowsPrompt = true;
        _input->setWidth(label->width());
        _input->setHeight(label->height());
        // Over the label, in the label's own parent.
        _input->setX(label->x());
        _input->setY(label->y());
        _input->setMaxChars(SEARCH_MAX_CHARS);
        label->parent()->addChild(_input);
        mTouches += _input->addEventListener(textinput::events::InputEventType::FOCUS_IN,
                                             engine::events::EventListener([this] { onInputHandle(); }));
    }
    _info = std::make_shared<view::FriendInfoView>();
    updateList();
}

void FriendView::dataBuild() {
    if (layoutBuilt()) updateList();
    // Reported even without a layout, so the data request still completes; onInitView calls
    // updateList itself.
    onDataCompleted();
}

void FriendView::OnGetFromPool() {
    addEvent();
    if (layoutBuilt() && _grid) updateList();
    ContentView::OnGetFromPool();
}

void FriendView::OnPutIntoPool() {
    removeEvent();
    ContentView::OnPutIntoPool();
}

void FriendView::addEvent() {
    // Clearing first keeps a repeated call from delivering each event twice.
    removeEvent();
    const auto on = [this](const char* type, std::function<void(const runtime::Value&)> fn) {
        mBus += GameDispatcher::addNotify(type, runtime::Listener([fn = std::move(fn)](ParamEvent* e) {
                                              // A notification without an event object reaches the
                                              // handler as a null value.
                                              fn(e ? e->param : runtime::Value::null());
                                          }));
    };
    on(FriendMessage::watchFriendInfo, [this](const runtime::Value& p) { onWatchInfo(p); });
    on(FriendMessage::addFriend, [this](const runtime::Value& p) { onAddFriendHandle(p); });
    on(FriendMessage::delFriend, [this](const runtime::Value&) { updateList(); });
    on(FriendMessage::moveToBlack, [this](const runtime::Value&) { updateList(); });
    on(FriendMessage::updateFriendList, [this](const runtime::Value&) { updateList(); });
    on(FriendMessage::updateSearchList, [this](const runtime::Value&) { onUpdateSearchList(); });
    on(FriendMessage::gaveTiLi,
       [this](const runtime::Value& p) { onResetTiLiHandle(view::LianXiRenCellRender::GIVE, p); });
    on(FriendMessage::getTiLi,
       [this](const runtime::Value& p) { onResetTiLiHandle(view::LianXiRenCellRender::TAKE, p); });
}

// Only the bus events are dropped; the taps and the focus listener sit in mTouches and last until
// dispose or destruction.
void FriendView::removeEvent() { mBus.clear(); }

// The keys are a contract with their readers: updateList sorts by "lingQu" and onResetTiLiHandle
// finds a row by "id", so a key renamed only here would break them without a compile error.
runtime::Value FriendView::getObj(const Socket::friendCmd::SCMDFriendVo& vo) {
    return runtime::Value::object({{"id", runtime::Value(num(vo.a_roleId))},
                                   {"head", runtime::Value(num(vo.b_sourceId))},
                                   {"nameTxt", runtime::Value(str(vo.c_roleName))},
                                   {"level", runtime::Value(num(vo.d_roleLevel))},
                                   {"jiaoHu", runtime::Value(num(vo.f_jiaohuTimes))},
                                   {"queue", runtime::Value(num(vo.g_queue))},
                                   {"zengSong", runtime::Value(num(vo.i_zengSongState))},
                                   {"lingQu", runtime::Value(num(vo.j_lingQuState))}});
}

// Uses the same keys as getObj, so that one grid can take both kinds of row, except "jiaoHu",
// which search rows lack.
runtime::Value FriendView::getObj2(const Socket::friendCmd::SCMDSearchInfo& hit) {
    return runtime::Value::object({{"id", runtime::Value(num(hit.a_roleId))},
                                   {"head", runtime::Value(num(hit.b_headId))},
                                   {"nameTxt", runtime::Value(str(hit.c_roleName))},
                                   {"level", runtime::Value(num(hit.d_level))},
                                   {"queue", runtime::Value(num(hit.e_queue))},
                                   {"zengSong", runtime::Value(num(hit.g_zengSong))},
                                   {"lingQu", runtime::Value(num(hit.h_lingQu))}});
}

// Replaces whatever the grid shows, so a friend event that arrives while search hits are displayed
// brings the friends back.
void FriendView::updateList() {
    if (!layoutBuilt() || !_grid) return;
    std::vector<runtime::Value> rows;
    for (const auto& vo : FriendProxy::instance()->getTypeList(model::FriendType::FRIEND_TYPE_FRIEND))
        if (vo) rows.push_back(getObj(*vo));
    // Friends whose gift waits first; the rest keep the model's order.
    std::stable_sort(rows.begin(), rows.end(), [](const runtime::Value& a, const runtime::Value& b) {
        // Descending on "lingQu": friends A, B, C and D with 0, 1, 0 and 1 come out as B, D, A, C.
        return a.get("lingQu").toInt() > b.get("lingQu").toInt();
    });
    const bool empty = rows.empty();
    auto data = _grid->data();
    data->removeAll();
    data->update(runtime::Value::array(runtime::Array(rows.begin(), rows.end())));
    if (auto* tips = getChildDeeply(TIPS_LABEL)) tips->setVisible(empty);
    if (empty)
        showTip();
    else
        hideTip();
}

void FriendView::onUpdateSearchList() {
    if (!layoutBuilt() || !_grid) return;
    runtime::Array rows;
    for (const auto& hit : FriendProxy::instance()->getSearchList())
        if (hit) rows.push_back(getObj2(*hit));
    // This label is hidden whatever the number of hits. Unlike the friends, hits are not sorted
    // and keep the proxy's order.
    if (auto* tips = getChildDeeply(TIPS_LABEL)) tips->setVisible(false);
    auto data = _grid->data();
    data->removeAll();
    data->merge(runtime::Value::array(std::move(rows)));
}

void FriendView::showTip() {
    if (!_grid) return;
    // Created on first need and then kept; hideTip only detaches it, so the next empty list reuses
    // it.
    if (!_txtTip) {
        _txtTip = std::make_shared<engine::text::TextField>(TIP_WIDTH, TIP_HEIGHT, LanguageConfig::Get(TEXT_NO_FRIENDS),
                                                            view::LianXiRenCellRender::FONT, TIP_SIZE, TIP_COLOR, true);
    }
    // Centres the tip in the clip window if there is one, else in the grid's own size. The cast
    // drops fractions: 101 spare units give an offset of 50.
    const auto clip = _grid->clipRect();
    const double width = clip ? clip->width : _grid->width(), height = clip ? clip->height : _grid->height();
    _txtTip->setX(static_cast<int32_t>((width - TIP_WIDTH) / 2));
    _txtTip->setY(static_cast<int32_t>((height - TIP_HEIGHT) / 2));
    _grid->addChild(_txtTip);
}

void FriendView::hideTip() {
    if (_txtTip && _txtTip->parent()) _txtTip->removeFromParent();
}

std::string FriendView::searchText() const {
    if (!_input || mShowsPrompt) return "";
    return _input->text();
}

void FriendView::onSearch() {
    const std::string text = searchText();
    // White space anywhere refuses the search, so "Li " is rejected rather than trimmed. The
    // separate empty check is needed because hasWhiteSpace returns false for an empty text.
    if (text.empty() || hasWhiteSpace(text)) {
        ::common::uiComponents::Alert::show(LanguageConfig::Get(TEXT_REFUSED), ::common::uiComponents::Alert::OK,
                                            nullptr, true, ALERT_WIDTH, ALERT_HEIGHT);
        return;
    }
    request::FriendRequest::instance()->searchFriend(text);
    // The button appears with the request, not with the hits, which reach the grid through the
    // updateSearchList event.
    if (auto* back = getChildDeeply(BACK_BUTTON)) back->setVisible(true);
}

// Sends no request: updateList reads the friends again from FriendProxy.
void FriendView::onBack() {
    if (auto* back = getChildDeeply(BACK_BUTTON)) back->setVisible(false);
    updateList();
}

void FriendView::onInputHandle() {
    if (!_input) return;
    // From the first focus on, whatever the input holds counts as search text; only onInitView
    // sets the flag again.
    mShowsPrompt = false;
    if (_input->text() == LanguageConfig::Get(TEXT_CLEARED_ON_FOCUS)) _input->setText("");
}

void FriendView::onWatchInfo(const runtime::Value& payload) {
    if (!layoutBuilt() || !_info) return;
    _info->setData(payload.as<Socket::friendCmd::SCMDFriendInfo>());
    _info->setIsPop(true);
}

void FriendView::onAddFriendHandle(const runtime::Value& payload) {
    if (!layoutBuilt() || !_grid) return;
    // The payload is the number FriendProxy looks the friend up by; if none is found, nothing is
    // added. The new row goes to the end and is sorted in only by the next updateList.
    if (auto vo = FriendProxy::instance()->getFriendVo(payload.toInt())) _grid->data()->addItem(getObj(*vo));
}

// Changes one row in place instead of rebuilding the grid, so the row keeps its position even
// though updateList sorts by "lingQu". The type says which of the two states, GIVE or TAKE, goes
// to 0.
void FriendView::onResetTiLiHandle(int32_t type, const runtime::Value& payload) {
    if (!layoutBuilt() || !_grid || !payload.isMap()) return;
    const int32_t id = payload.get("id").toInt();
    const int32_t count = static_cast<int32_t>(_grid->data()->length());
    for (int32_t i = 0; i < count; ++i) {
        auto* row = dynamic_cast<view::LianXiRenCellRender*>(_grid->getCellAt(i).get());
        // Cells that are absent, of another type or without map data are passed over, and the
        // first match ends the search.
        if (!row || !row->data().isMap() || row->data().get("id").toInt() != id) continue;
        row->setTiLiState(type, 0);
        return;
    }
}

void FriendView::dispose() {
    ContentView::dispose();
    removeEvent();
    // The listeners go before the input they are attached to is removed.
    mTouches.clear();
    if (auto field = std::move(_input)) field->removeFromParent();
    _input.reset();
    // Moving the pointer out empties the member before list->dispose() runs, so a handler called
    // during the teardown finds _grid null and returns.
    if (auto list = std::move(_grid)) list->dispose();
    _grid.reset();
    if (auto card = std::move(_info)) card->dispose();
    _info.reset();
    if (auto tip = std::move(_txtTip)) tip->removeFromParent(true);
    _txtTip.reset();
}

}  // namespace Module::friend_
