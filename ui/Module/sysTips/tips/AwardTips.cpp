// The single-award tip, the two-line tip and the item information tip.
#include <string>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/StageManager/StageProxy.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "services/common/Consts/Color.h"
#include "ui/Module/sysTips/tips/AwardRecords.h"
#include "ui/Module/sysTips/tips/AwardTip.h"
#include "ui/Module/sysTips/tips/AwardTip2.h"
#include "ui/Module/sysTips/tips/AwardTip2Asks.h"
#include "ui/Module/sysTips/tips/AwardTip4.h"
#include "ui/Module/sysTips/tips/TipSupport.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::sysTips::tips {

using GameBase::LayerMgr::LayerMgr;

namespace {

constexpr uint32_t AWARD_DIM = 0x88000000;
constexpr uint32_t AWARD_WHITE = 0xFFFFFF;

// A null layer or a null object gives false, so isOpen and takeOff can be called before the skin
// has loaded. The test looks at the direct parent: something nested deeper inside the layer does
// not count as being on it.
bool onLayerOf(const std::shared_ptr<engine::display::Sprite>& layer, const engine::display::DisplayObject* object) {
    return layer && object && object->parent() == layer.get();
}

// The parent check makes a second removal do nothing, so closing a tip that is already closed is
// harmless.
void takeOff(const std::shared_ptr<engine::display::Sprite>& layer, engine::display::DisplayObject* object) {
    if (onLayerOf(layer, object)) layer->removeChild(object);
}

}  // namespace

// ---------------------------------------------------------------- AwardTip

void AwardTip::endSingleton() { takeOff(LayerMgr::TopLayer, _skin.get()); }

AwardTip::AwardTip() { setUiRPath(LAYOUT); }

AwardTip::~AwardTip() = default;

bool AwardTip::isOpen() const { return onLayerOf(LayerMgr::TopLayer, _skin.get()); }

// Runs once the skin exists. Each lookup yields null when the layout lacks the name or holds
// another kind of object there. The dimming image is put in place before any waiting award is
// shown.
void AwardTip::onInitView() {
    _txt1 = dynamic_cast<engine::text::TextField*>(getSkinChildDeeply("_txt1"));
    _txt2 = dynamic_cast<engine::text::TextField*>(getSkinChildDeeply("_txt2"));
    _txt3 = dynamic_cast<engine::text::TextField*>(getSkinChildDeeply("_txt3"));
    _itemPic = dynamic_cast<common::uiComponents::BitmapEx*>(getSkinChildDeeply("_itemPic"));
    drawBg();
    // Replays a request that came too early. If showTip(ITEM, 7, 3, "x") ran while there was no
    // skin, it stored its four arguments and returned, and this call shows them now. A type of 0
    // or less is not replayed.
    if (_type > 0) showTip(_type, _cfgId, _value, _des);
}

void AwardTip::drawBg() {
    // Creates the image at most once for a skin, however often it is called.
    if (_img || !_skin) return;
    _img = dimmingImage(AWARD_DIM);
    // Index 0 puts the dimming image behind the other children of the skin. As a child it appears
    // and leaves together with the skin, so closing needs no separate removal.
    if (_img) _skin->addChildAt(_img, 0);
}

// The arguments are stored before the skin is checked, because onInitView reads them back when the
// skin arrives later. The type then decides where name and icon come from: the item table, the
// hero table, or the fixed list for types 3 to 6.
void AwardTip::showTip(int32_t type, int32_t cfgId, int32_t value, const std::string& des) {
    _type = type;
    _cfgId = cfgId;
    _value = value;
    _des = des;
    if (!_skin) return;
    showText(_txt1, des);
    showText(_txt3, "\u00D7" + std::to_string(value));
    // Stays empty when no record is found or the type matches no branch, and the loading step
    // further down is then skipped.
    std::string icon;
    if (type == ITEM) {
        // An unknown id is reported and the tip is still put on screen, with its description and
        // count.
        if (auto item = AwardRecords::findItem(cfgId)) {
            icon = item->iconPath;
            showText(_txt2, item->name, common::Consts::Color::StarColor(item->quality));
        } else {
            tipError("AwardTip: no item " + std::to_string(cfgId));
        }
    } else if (type == HERO) {
        if (auto hero = AwardRecords::findHero(cfgId)) {
            icon = "Assets/ModelPic/Player/Head/" + std::to_string(hero->resId) + ".png";
            showText(_txt2, hero->name, common::Consts::Color::StarColor(hero->star));
        } else {
            tipError("AwardTip: no hero " + std::to_string(cfgId));
        }
    } else if (type >= 3 && type <= 6) {
        // Kinds 3 and 4 pair icons 44 and 45 the other way round from the award list.
        static constexpr const char* ICONS[] = {"44", "45", "43", "241"};
        // The branch condition keeps the index within 0 to 3. Type 3 takes the first entry and
        // gives Assets/GoodsIcon/44.png, type 6 takes the last and gives Assets/GoodsIcon/241.png.
        // A new type needs both a wider range and another entry.
        icon = std::string("Assets/GoodsIcon/") + ICONS[type - 3] + ".png";
        // The captions of these types have consecutive text ids, so type 5 uses TEXT_KIND_3 + 2.
        showText(_txt2, Config::LanguageConfig::textOrNumber(TEXT_KIND_3 + type - 3), AWARD_WHITE);
    }
    // shared_from_this returns a pointer to a base type, hence the cast to the DisplayObject that
    // the loader takes.
    if (!icon.empty() && _itemPic)
        loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_itemPic->shared_from_this()), icon);
    if (LayerMgr::TopLayer) LayerMgr::TopLayer->addChild(_skin);
    // A tap anywhere on the stage closes the tip. The active() test keeps a single subscription
    // when showTip runs again while the tip is still open; otherwise one tap would run the handler
    // several times.
    if (auto* stage = StageManager::StageProxy::GStage(); stage && !mStageTouch.active())
        mStageTouch = engine::events::onTap(*stage, [this](engine::events::TouchEvent& e) { onTouchHandler(&e, {}); });
}

// Neither parameter is used. The stage subscription is cancelled here, so taps after the closing
// no longer reach this tip and the next showTip subscribes anew.
void AwardTip::onTouchHandler(engine::events::Event* event, const runtime::Value&) {
    mStageTouch.cancel();
    takeOff(LayerMgr::TopLayer, _skin.get());
    releaseSingleFillTextures();
}

// ---------------------------------------------------------------- AwardTip2

void AwardTip2::endSingleton() { close(); }

AwardTip2::AwardTip2() { setUiRPath(LAYOUT); }

AwardTip2::~AwardTip2() = default;

bool AwardTip2::isOpen() const { return onLayerOf(LayerMgr::TopLayer, _skin.get()); }

void AwardTip2::onInitView() {
    // Wraps a text field of the layout in a ColorTxt. A field that is missing or has no parent is
    // reported and yields null, and showTip skips a null line, so the other one can still be
    // shown.
    auto makeLine = [this](const char* name) -> std::shared_ptr<common::Consts::ColorTxt> {
        auto* field = dynamic_cast<engine::text::TextField*>(getSkinChildDeeply(name));
        if (!field || !field->parent()) {
            tipError("AwardTip2: layout has no " + std::string(name));
            return nullptr;
        }
        return common::Consts::ColorTxt::create(field, 3);
    };
    _txt1 = makeLine("_txt1");
    _txt2 = makeLine("_txt2");
    _ensureBtn = dynamic_cast<common::uiComponents::Scale9Button*>(getSkinChildDeeply("_btn"));
    _acceptBtn = dynamic_cast<common::uiComponents::Scale9Button*>(getSkinChildDeeply("_btn_2"));
    _rejectBtn = dynamic_cast<common::uiComponents::Scale9Button*>(getSkinChildDeeply("_btn_3"));
    if (_ensureBtn) _ensureBtn->setText(Config::LanguageConfig::textOrNumber(TEXT_CONFIRM));
    // All three buttons are bound once, whichever of them is visible; showTip later decides which
    // ones the player can reach.
    bindTouchEvent("_btn", [this] { onTouchHandler(); }, "_btn_2", [this] { acceptHandler(); }, "_btn_3",
                   [this] { rejectHandler(); });
    drawBg();
    // Shows a request that arrived before the skin was there. The first line serves as the marker:
    // while it is empty, nothing is replayed.
    if (!_str1.empty()) showTip(_str1, _str2, _ispecial, _accountId);
}

void AwardTip2::drawBg() {
    if (_img || !_skin) return;
    _img = dimmingImage(AWARD_DIM);
    if (_img) _skin->addChildAt(_img, 0);
}

// The special form shows the accept and reject pair, the plain form the single confirm button. The
// account id is kept for answer() and is not displayed.
void AwardTip2::showTip(const std::string& str1, const std::string& str2, bool special, int32_t accountId) {
    _str1 = str1;
    _str2 = str2;
    _ispecial = special;
    _accountId = accountId;
    if (!_skin) return;
    if (_acceptBtn) _acceptBtn->setVisible(special);
    if (_rejectBtn) _rejectBtn->setVisible(special);
    if (_ensureBtn) _ensureBtn->setVisible(!special);
    auto* stage = StageManager::StageProxy::GStage();
    // Iterates over the addresses of the two members, so each can be tested for null and compared
    // with _txt1 to choose its text.
    for (auto* pair : {&_txt1, &_txt2}) {
        auto& line = *pair;
        if (!line) continue;
        line->setFontName(special ? "Verdana" : "QV_Font");
        line->setTxt(line == _txt1 ? str1 : str2);
        if (stage) line->setX((stage->stageWidth() - line->_width) / 2);
    }
    if (LayerMgr::TopLayer) LayerMgr::TopLayer->addChild(_skin);
}

void AwardTip2::close() { takeOff(LayerMgr::TopLayer, _skin.get()); }

void AwardTip2::onTouchHandler() { close(); }

void AwardTip2::acceptHandler() { answer(1); }

void AwardTip2::rejectHandler() { answer(0); }

// Passes on 1 for accept and 0 for reject, with the account id given to showTip. An id of 0 ends
// the call before anything is sent.
void AwardTip2::answer(int32_t value) {
    if (_accountId == 0) return;
    // The guild side is reached through a seam that may have no provider. In that case the answer
    // is reported as an error, and the tip closes all the same.
    if (common::Seams::Seam<AwardTip2Asks>::provided())
        common::Seams::Seam<AwardTip2Asks>::ask().answerHelp(value, _accountId);
    else
        tipError("AwardTip2: no guild to answer the help request of " + std::to_string(_accountId));
    close();
}

// ---------------------------------------------------------------- AwardTip4

void AwardTip4::endSingleton() { onTouchHandler(); }

AwardTip4::AwardTip4() { setUiRPath(LAYOUT); }

AwardTip4::~AwardTip4() = default;

bool AwardTip4::isOpen() const { return onLayerOf(LayerMgr::TipsLayer, _skin.get()); }

// Ends by calling showTip, so an itemCfg assigned before the skin loaded is displayed now.
void AwardTip4::onInitView() {
    if (auto* close = dynamic_cast<common::uiComponents::Scale9Button*>(getSkinChildDeeply("closeBtn")))
        close->setText(Config::LanguageConfig::textOrNumber(TEXT_CLOSE));
    bindTouchEvent("closeBtn", [this] { onTouchHandler(); });
    _itemNameTf = dynamic_cast<engine::text::TextField*>(getSkinChildDeeply("_N_label_itemname"));
    _itemDescTf = dynamic_cast<engine::text::TextField*>(getSkinChildDeeply("_N_label_itemdes"));
    _itemNumTf = dynamic_cast<engine::text::TextField*>(getSkinChildDeeply("_N_label_itemnum"));
    _itemIconBitmap = dynamic_cast<common::uiComponents::BitmapEx*>(getSkinChildDeeply("_N_bitmap_icon"));
    _itemIconTab = dynamic_cast<common::uiComponents::Canvas*>(getSkinChildDeeply("_N_item_tab"));
    showTip();
}

// Takes no arguments: itemCfg has to be set first, and without it or the skin nothing happens.
// Calling it again refreshes the texts, including the owned count, which is looked up anew.
void AwardTip4::showTip() {
    if (!_skin || !itemCfg) return;
    const auto& item = *itemCfg;
    showText(_itemNameTf, item.name, common::Consts::Color::StarColor(item.quality));
    if (_itemIconTab) _itemIconTab->setStyle(common::Consts::Color::StarHeadTab(item.quality));
    std::string describe = item.describe;
    // The description marks line breaks with two characters, a backslash and the letter n. Each
    // pair becomes one real newline, so a, backslash, n, b shrinks from four characters to three.
    // The search resumes at at + 1, just past the inserted newline.
    for (size_t at = describe.find("\\n"); at != std::string::npos; at = describe.find("\\n", at + 1))
        describe.replace(at, 2, "\n");
    showText(_itemDescTf, describe);
    showText(_itemNumTf, Config::LanguageConfig::textOrNumber(TEXT_OWNED) + std::to_string(AwardRecords::owned(item.id)));
    if (_itemIconBitmap && !item.iconPath.empty())
        loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_itemIconBitmap->shared_from_this()),
                          item.iconPath);
    if (auto* stage = StageManager::StageProxy::GStage()) {
        // The cast drops any fraction and the shift halves, so the skin lands on whole
        // coordinates: stage 960 and skin 401 leave 559, which gives x = 279.
        _skin->setX(static_cast<int32_t>(stage->stageWidth() - _skin->width()) >> 1);
        _skin->setY(static_cast<int32_t>(stage->stageHeight() - _skin->height()) >> 1);
    }
    // Made on the first showing and reused afterwards.
    if (!_mask) _mask = dimmingImage(AWARD_DIM);
    if (auto& layer = LayerMgr::TipsLayer) {
        // The mask goes on before the skin so that it lies beneath it. Here it is a sibling of the
        // skin on the layer, not a child as in the other two tips.
        if (_mask) layer->addChild(_mask);
        layer->addChild(_skin);
    }
}

// Both objects must be taken off, since removing the skin alone would leave the mask dimming the
// screen.
void AwardTip4::onTouchHandler() {
    takeOff(LayerMgr::TipsLayer, _skin.get());
    takeOff(LayerMgr::TipsLayer, _mask.get());
}

}  // namespace Module::sysTips::tips
