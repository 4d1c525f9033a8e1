/*
 * Builds and refreshes the frame of a ranking page from the Setup its derived class hands over.
 * start loads the row layout and then the page layout, after which onInitView creates the list,
 * wires the buttons and fills the rows. Later refreshes come through updateList, either from the
 * data requester or from the refresh event. Subscriptions come in two groups: mPool lives while
 * the page is out of the pool, mSubs until dispose.
 */
#include "features/rank/Module/Rank/view/RankPageBase.h"

#include <utility>

#include "core/Config/LanguageConfig.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/rank/Module/chongBang/controller/ChongBangCtrl.h"
#include "features/rank/Module/chongBang/model/ChongBangConst.h"
#include "mainscreen/GameBase/Main/event/ShowContentEvent.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::Rank::view {

using ::common::Events::GameDispatcher;
using Module::chongBang::controller::ChongBangCtrl;

namespace {
// Parts of the shared layout the rankings do not use.
constexpr const char* HIDDEN[] = {"_rankpanel",  "_N_btn_sqsh", "_N_btn_rankSwitch_1",
                                  "_N_btn_qbtg", "_N_btn_qbjj", "_N_btn_ghcy"};
}  // namespace

RankPageBase::RankPageBase(Setup setup) : _setup(std::move(setup)) {
    setKey(_setup.key);
    _canSplit = true;
    hasReturnBtn = true;
    setDataRequester([this] { dataBuilder(); });
}

// Kept out of the base constructor because a layout already held runs onInitView, and with it the
// virtual showLabels, at once. During base construction a derived override would not be reached
// yet.
void RankPageBase::start() {
    loadClass({_setup.rowLayout}, runtime::Delegate<>(mSubs.bind([this] { init(); })));
}

RankPageBase::~RankPageBase() = default;

void RankPageBase::init() { setUiRPath(LAYOUT); }

void RankPageBase::onInitView() {
    _list = _setup.makeList();
    _list->IsResetScrollPos = false;
    _list->setX(LIST_X);
    _list->setY(LIST_Y);
    if (_setup.listInLayout)
        skin()->addChild(_list);
    else
        addChild(_list);
    for (const char* pattern : HIDDEN) hideLike(pattern);
    _btnChongBang = q("_N_btn_activity");
    _bgChongBangPrizedNum = q("_N_canvas_numbg");
    _textChongBangPrizedNum = t("_N_label_num");
    ChongBangCtrl::setChongBangPrizeNumVisible(_bgChongBangPrizedNum, _textChongBangPrizedNum, false);
    if (_btnChongBang) mSubs += engine::events::onTap(*_btnChongBang, [this] { sendNotifyToOpenChongBangView(); });
    if (_setup.bindsTitle)
        if (auto* title = q("_N_btn_title")) mSubs += engine::events::onTap(*title, [this] { showTitleView(); });
    // A page taken out before its layout existed starts its list now.
    if (mPool.size() > 0) _list->AddListener();
    // Calls to updateList before the layout existed returned early, so a reply that is already
    // there is shown now.
    updateList();
}

void RankPageBase::dataBuilder() {
    // Without a skin the request still completes; onInitView fills the list once the layout is
    // built.
    if (skin()) updateList();
    onDataCompleted();
}

void RankPageBase::updateList() {
    if (!skin() || !_list) return;
    // An empty optional means no reply yet, and the rows and labels stay as they are. A reply with
    // no rows does go on and sets an empty list.
    auto what = _setup.shown();
    if (!what) return;
    _list->setDataProvider(
        std::make_shared<::common::uiComponents::LMList::LMDataProvider>(std::make_shared<runtime::Array>(what->rows)));
    showLabels(*what);
}

void RankPageBase::showLabels(const Shown& what) {
    setText("_N_label_rankname_1", Config::LanguageConfig::Get(_setup.labelText));
    setText("_N_label_ranknumber_1", std::to_string(what.myRank));
}

void RankPageBase::OnGetFromPool() {
    // Cleared first so that taking the page out twice does not double the listeners. A filled
    // mPool also tells onInitView that the page is already out and its list must start listening.
    mPool.clear();
    mPool += GameDispatcher::addNotify(_setup.refreshEvent, runtime::Listener([this] { updateList(); }));
    mPool += GameDispatcher::addNotify(Module::chongBang::model::ChongBangConst::EVENT_PRIZED_NUM_CHANGE,
                                       runtime::Listener([this] { handlePrizedNumChange(); }));
    if (skin() && _list) _list->AddListener();
    ContentView::OnGetFromPool();
}

void RankPageBase::OnPutIntoPool() {
    mPool.clear();
    if (_list) _list->RemoveListener();
    ContentView::OnPutIntoPool();
}

void RankPageBase::onActive() {
    // onInitView leaves the prize badge hidden; the button and badge are handed to the race
    // controller on each activation, and onDeactive disables the button again.
    ChongBangCtrl::Instance()->btnChongBangHandler(_btnChongBang, _bgChongBangPrizedNum, _textChongBangPrizedNum);
}

void RankPageBase::onDeactive() {
    ContentView::onDeactive();
    ChongBangCtrl::setBtnChongBangEnable(_btnChongBang, false);
}

void RankPageBase::handlePrizedNumChange() {
    ChongBangCtrl::Instance()->handlePrizedNumChange(_bgChongBangPrizedNum, _textChongBangPrizedNum);
}

void RankPageBase::sendNotifyToOpenChongBangView() {
    GameDispatcher::sendNotify(GameBase::Main::event::ShowContentEvent::EVENT_SHOW_CONTENT_CHONG_BANG,
                               runtime::Value(ChongBangCtrl::getDefaultPopKey()));
}

void RankPageBase::showTitleView() {
    GameDispatcher::sendNotify(
        GameBase::WindowMgr::model::PopKey::showEvent(GameBase::WindowMgr::model::PopKey::TITLE_KEY));
}

void RankPageBase::dispose() {
    // The subscriptions go before the pointers and the list, since their callbacks use them. The
    // button, badge and count are plain pointers that this class does not own, so they are only
    // nulled.
    mPool.clear();
    mSubs.clear();
    _btnChongBang = _bgChongBangPrizedNum = nullptr;
    _textChongBangPrizedNum = nullptr;
    _list.reset();
    ContentView::dispose();
}

}  // namespace Module::Rank::view
