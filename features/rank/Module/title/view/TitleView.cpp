/*
 * Puts the titles window on the tips layer and keeps it in step with TitleMgr. What gets shown and
 * removed is the skin, so being open means that the skin's parent is that layer. Once the layout
 * is ready, onInitView builds the parts, fills them from data already in the model, subscribes to
 * the title events and shows the window. After that, replies reach the screen through those
 * events, and a tap on a band row swaps the list for the detail. Closing keeps all parts for the
 * next opening; dispose ends them.
 */
#include "features/rank/Module/title/view/TitleView.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/StageManager/StageProxy.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/rank/Module/title/manager/TitleMgr.h"
#include "features/rank/Module/title/view/TitleItemBig.h"
#include "features/rank/Module/title/view/TitleList.h"
#include "features/rank/Module/title/vo/TitleEvent.h"
#include "net/Socket/title/SCMD4803Info.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace Module::title::view {

using ::common::Events::GameDispatcher;
using Config::LanguageConfig;
using GameBase::LayerMgr::LayerMgr;
using manager::TitleMgr;

TitleView::TitleView() : PopContainer(1) {
    setStyle(2);
    setKey(KEY);
    setUiRPath(LAYOUT);
}

TitleView::~TitleView() { mSubs.clear(); }

// Looks inside the skin and gives null before the layout is there, so callers have to test the
// result.
engine::display::DisplayObject* TitleView::element(const std::string& name) const {
    return _skin ? getChildDeeply(name, _skin.get()) : nullptr;
}

void TitleView::onInitView() {
    for (const char* name : {"_N_label_time", "_N_label_attr"}) setText(name, LanguageConfig::Get(TEXT_NONE));
    // The mask is made once and put at index 0, below everything else in the skin. It takes the
    // stage's size at that moment, or the standard interface size when there is no stage.
    if (!_img) {
        auto* stage = StageManager::StageProxy::GStage();
        const auto width = static_cast<int32_t>(stage ? stage->stageWidth() : StageManager::StageProxy::UI_WIDTH);
        const auto height = static_cast<int32_t>(stage ? stage->stageHeight() : StageManager::StageProxy::UI_HEIGHT);
        _img = GameBase::AssetsMgr::ColorImageMgr::getColorImage(width, height, MASK_COLOR);
        if (_img) _skin->addChildAt(_img, 0);
    }
    _title = find<engine::text::TextField>("_N_label_title");
    _att = find<engine::text::TextField>("_N_label_attr");
    if (_title) _titleColor = ::common::Consts::ColorTxt::create(_title, 3);
    if (_att) _attrsColor = ::common::Consts::ColorTxt::create(_att, 3);
    // The multi-colour line takes the field's place and blanks it: it carries the first text instead.
    if (_attrsColor) _attrsColor->setTxt(LanguageConfig::Get(TEXT_NONE));
    _cav = find<::common::uiComponents::Canvas>("_N_canvas_mainbg");
    setText("_N_btn_close", LanguageConfig::Get(TEXT_CLOSE));
    _list = ::common::uiComponents::SimpleScroller::create<TitleList>();
    _list->setX(LIST_X);
    _list->setY(LIST_Y);
    _list->autoShowScollBar = true;
    if (_cav) _cav->addChild(_list);
    // Holders may have been stored before the layout was ready, and their event then had no
    // listener here.
    updateList();
    // Own titles that came while the layout loaded would otherwise wait for the next opening.
    if (TitleMgr::getInstance()->scmd4800) updateMytitle();
    if (auto* close = getChildDeeply("_N_btn_close"))
        mSubs += engine::events::onTap(*close, [this] { closeHandler(); });
    auto on = [this](const char* type, void (TitleView::*handler)()) {
        // Listeners and the texture callback are both bound to mSubs, which dispose and the
        // destructor clear first.
        mSubs +=
            GameDispatcher::addNotify(type, runtime::Listener(mSubs.bind([this, handler] { (this->*handler)(); })));
    };
    on(vo::TitleEvent::TITLE_MY_CHANGE, &TitleView::updateMytitle);
    on(vo::TitleEvent::TITLE_RANK_CHANGE, &TitleView::updateList);
    on(vo::TitleEvent::TITLE_ITEMBIGSHOW, &TitleView::itemBigShow);
    on(vo::TitleEvent::TITLE_ITEMBIGCLOSE, &TitleView::itemBigClose);
    loadTextureAltas({"main/main.png", "main/main.xml"}, mSubs.bind([this] {
        _atlasName = "main";
        setTextureByName("_N_bitmap_title_bg", "title_bg_01", _skin.get());
    }));
    // A request to show the window made before the skin existed had no effect, so it is made good
    // here, after the parts are filled.
    setIsPop(true);
}

bool TitleView::isPop() const { return _skin && LayerMgr::TipsLayer && _skin->parent() == LayerMgr::TipsLayer.get(); }

void TitleView::setIsPop(bool value) {
    if (!_skin) return;
    auto& layer = LayerMgr::TipsLayer;
    if (!layer) return;
    if (value) {
        // The skin goes on the layer, not this object, which is why isPop tests the skin's parent
        // and dispose has to take the skin off by itself.
        layer->addChild(_skin);
    } else if (_skin->parent() == layer.get()) {
        // Opened again, it shows its list from the top, not a band's detail left open.
        itemBigClose();
        if (_list) _list->moveToTop(true);
        layer->removeChild(_skin.get());
        // Kept for the next opening: off screen it holds no buffers.
        _skin->releaseBuffers();
        if (_itemBig) _itemBig->releaseBuffers();
    }
}

void TitleView::closeHandler() { setIsPop(false); }

void TitleView::updateMytitle() {
    if (_title) _title->setText("");
    if (_att) _att->setText("");
    auto model = TitleMgr::getInstance();
    // Read before getMyAttrs, which sorts the same stored list by type; swapping the two calls
    // would change the order of the titles shown.
    const runtime::Array mine = model->getMyTitle();
    if (_titleColor) {
        if (!mine.empty())
            _titleColor->setTxtArr(mine);
        else
            _titleColor->setTxt(LanguageConfig::Get(TEXT_NO_TITLE));
    }
    if (!_attrsColor) return;
    runtime::Array attrs = model->getMyAttrs();
    // Starts at the second run, so the gap stands between attributes and not before the first:
    // three attributes get two gaps. getMyAttrs builds new runs on each call, so gaps don't pile
    // up over repeated updates.
    for (size_t i = 1; i < attrs.size(); ++i)
        if (attrs[i].isMap()) attrs[i].set("text", runtime::Value(ATTR_GAP + attrs[i].get("text").toString()));
    _attrsColor->setTxtArr(attrs);
    // Without a title there is no bonus: its caption would stand over nothing.
    if (auto* caption = element(BONUS_CAPTION)) caption->setVisible(!attrs.empty());
}

void TitleView::updateList() {
    const auto holders = TitleMgr::getInstance()->getShowItemInfos();
    // Without holders the list keeps the rows it has.
    if (!_list || !holders || holders->empty()) return;
    runtime::Array rows;
    rows.reserve(holders->size());
    for (const auto& holder : *holders) rows.push_back(runtime::Value(holder));
    _list->data()->update(runtime::Value::array(std::move(rows)));
}

void TitleView::itemBigShow() {
    // Made at the first band tap and kept after that. It sits at the list's own position, so it
    // takes the place of the list, which is hidden but keeps its rows.
    if (!_itemBig) {
        _itemBig = std::make_shared<TitleItemBig>();
        _itemBig->setX(LIST_X);
        _itemBig->setY(LIST_Y);
    }
    if (_list) _list->setVisible(false);
    // Refreshes a detail that already has its layout; a new one without a skin fills itself in its
    // onInitView.
    _itemBig->updateList();
    if (_cav) _cav->addChild(_itemBig);
}

// Also called when the window closes. With no detail open it just makes the list visible, so
// calling it twice does no harm.
void TitleView::itemBigClose() {
    if (_list) _list->setVisible(true);
    if (_itemBig && _itemBig->parent()) _itemBig->removeFromParent();
}

void TitleView::dispose() {
    // Listeners go first, so no title event can reach the view while its parts are being taken
    // down.
    mSubs.clear();
    // Detail and list are moved out of their members before being disposed, so code called
    // meanwhile finds null there and not a half-ended object.
    if (auto big = std::move(_itemBig)) big->dispose();
    _itemBig.reset();
    if (auto list = std::move(_list)) list->dispose();
    _list.reset();
    // The skin hangs on the shared tips layer and would stay there if the window were disposed
    // while open.
    if (_skin) _skin->removeFromParent();
    PopContainer::dispose();
}

}  // namespace Module::title::view
