/*
 * Draws one prize cell with its icon, amount, won count, selection frame and circling effect, and
 * opens details when it is tapped. The record, won count and selection are stored as members, so
 * they may be set before the layout exists; onInitView then applies them. setInfo redraws the
 * whole cell and restarts the effect if the record asks for one. At most one effect movie lives at
 * a time, and every way of ending it goes through OnCircleEffEnd: completion, a new record,
 * leaving the stage and destruction.
 */
#include "features/welfare/Module/Welfare/subView/newQF/NewQFItem.h"

#include "core/GameBase/Log/controller/Log.h"
#include "core/common/Display/EffectMovie.h"
#include "display/events/Event.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/subView/newQF/NewQFItemAsks.h"
#include "features/welfare/Module/Welfare/vo/QFCfg.h"
#include "services/common/Consts/Color.h"
#include "services/common/Seams/Seam.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::Welfare::subView::newQF {

using ::common::Consts::Color;

NewQFItem::NewQFItem(std::shared_ptr<vo::QFCfg> vo) : _vo(std::move(vo)) {
    setUiRPath(LAYOUT);
    mStage += addEventListener(engine::events::Event::REMOVED_FROM_STAGE,
                               engine::events::EventListener([this] { OnRemoveFromStage(); }));
}

NewQFItem::~NewQFItem() {
    // The stage listener goes first, so that it cannot call back into the cell during destruction.
    mStage.clear();
    OnCircleEffEnd();
}

// Covers the kinds whose icon does not depend on a config record; an empty result tells setInfo
// that there is nothing to show.
std::string NewQFItem::fixedIcon(int32_t type) {
    switch (type) {
        case 3: return "Assets/GoodsIcon/45.png";
        case 4: return "Assets/GoodsIcon/44.png";
        case 5: return "Assets/GoodsIcon/43.png";
        case 6: return "Assets/GoodsIcon/241.png";
        default: return {};
    }
}

const char* NewQFItem::effectPath(int32_t kind) {
    // Kind 2 has its own effect; every other value plays the default one.
    return kind == 2 ? "Assets/Ui/item/effect/5.atf" : "Assets/Ui/item/effect/4.atf";
}

void NewQFItem::onInitView() {
    setVisible({"_N_canvas_jy"}, false);
    if (auto* tab = c("_N_canvas_tab")) tab->setStyle(Color::StarHeadTab(FIRST_GRADE));
    setText("_N_label_got_num", "");
    setVisible({"_N_canvas_gotbg", "_N_Select"}, false);
    // Kept as a member so that setIsSelect need not search the layout on each call.
    _selectPic = q("_N_Select");
    if (skin())
        mStage += skin()->addEventListener(engine::events::TouchEvent::TOUCH,
                                           engine::events::EventListener([this](engine::events::Event* e) {
                                               auto* touch = static_cast<engine::events::TouchEvent*>(e);
                                               // Only the end of a touch counts as a tap; its
                                               // beginning and its moves are ignored.
                                               if (touch->getTouch(skin().get(), engine::events::TouchPhase::ENDED))
                                                   onTouchHandler();
                                           }));
    if (_vo) setInfo(_vo);
    // The count and the selection may have been set while there was no skin, so they are applied
    // again from the members.
    setGotNum(_gotNum);
    setIsSelect(_isSelect);
}

void NewQFItem::setInfo(std::shared_ptr<vo::QFCfg> vo) {
    _vo = std::move(vo);
    if (!_vo || !skin()) return;
    // Stops the previous record's effect before the new record is drawn, since a reused cell may
    // still be playing it.
    OnCircleEffEnd();
    // Blanked first, so a record that cannot be shown does not keep the amount of the one before
    // it.
    setText("_N_label_num", "");
    std::string icon;
    int32_t grade = 0;
    bool shown = true;
    if (_vo->type == TYPE_ITEM) {
        auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(_vo->value);
        // An item without a config shows no amount and leaves the icon and frame as they were.
        shown = cfg != nullptr;
        if (cfg) icon = cfg->IconPath(), grade = cfg->quality;
    } else if (_vo->type == TYPE_HERO) {
        auto hero = Module::YingLingNew::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(_vo->value);
        // A hero the tables lack shows its amount over the frame it had.
        if (hero) icon = "Assets/ModelPic/Player/Head/" + std::to_string(hero->resId) + ".png", grade = hero->star;
    } else {
        // Type 4, for example, gives the icon 44.png with FIXED_GRADE, while an unlisted type such
        // as 9 gives an empty path and is not shown.
        icon = fixedIcon(_vo->type);
        shown = !icon.empty();
        grade = FIXED_GRADE;
    }
    if (shown) {
        if (!icon.empty()) loadSingleAndFill("_N_bitmap_icon", icon);
        setText("_N_label_num", std::to_string(_vo->num));
        // Grade 0 means no grade was found, so the frame keeps its style.
        if (grade > 0)
            if (auto* tab = c("_N_canvas_tab")) tab->setStyle(Color::StarHeadTab(grade));
    }
    auto* num = t("_N_label_num");
    auto* back = c("_N_canvas_numbg");
    if (num && back) {
        // The backing follows the measured text, so the amount must be set before this. For a
        // label at x 40 with width 50 and text 20 wide, the backing is 23 wide at x 69 and ends at
        // 92, two past the label's right edge.
        back->setWidth(num->textBounds().width + 3);
        back->setX(num->x() + num->width() - back->width() + 2);
    }
    if (_vo->blick > 0) PlayEffect(_vo->blick);
    setIsSelect(_isSelect);
}

void NewQFItem::setIsSelect(bool value) {
    _isSelect = value;
    // The running light switches cells every frame: the frame is looked up once.
    if (_selectPic && _selectPic->visible() != value) _selectPic->setVisible(value);
}

void NewQFItem::setGotNum(int32_t n) {
    // Stored before the skin check, so that onInitView can show a count that was set early.
    _gotNum = n;
    if (!skin()) return;
    auto* text = t("_N_label_got_num");
    auto* back = c("_N_canvas_gotbg");
    // Zero and negative counts hide both the text and its backing.
    if (n < 1) {
        if (text) text->setText("");
        if (back) back->setVisible(false);
        return;
    }
    if (text) text->setText("x" + std::to_string(n));
    if (text && back) {
        back->setVisible(true);
        back->setWidth(text->textBounds().width + 3);
        // Centres the backing on the label: for a label at x 10 with width 60 and text 17 wide,
        // the backing is 20 wide and starts at 10 + (60 - 20) / 2 = 30.
        back->setX(text->x() + (text->width() - back->width()) / 2);
    }
}

std::string NewQFItem::gotText() const {
    auto* text = t("_N_label_got_num");
    return text ? text->text() : std::string();
}

std::string NewQFItem::numText() const {
    auto* text = t("_N_label_num");
    return text ? text->text() : std::string();
}

void NewQFItem::PlayEffect(int32_t kind) {
    // Ends any running effect first. This also resets _effectKind to 0, so the new kind has to be
    // stored after it.
    OnCircleEffEnd();
    if (!skin()) return;
    _effectKind = kind;
    _CircleEff = std::make_shared<::common::Display::EffectMovie>("", 1);
    _CircleEff->setFrameRate(EFFECT_FRAME_RATE);
    skin()->addChild(_CircleEff);
    _CircleEff->setX(skin()->x() + EFFECT_DX);
    _CircleEff->setY(skin()->y() + EFFECT_DY);
    _CircleEff->IsCenterPivot = true;
    // The movie's completion event removes it, so a finished effect needs no call from outside.
    mEffect += _CircleEff->addEventListener(::common::Display::EffectMovie::EVENT_COMPLETE,
                                            engine::events::EventListener([this] { OnCircleEffEnd(); }));
    _CircleEff->ResetAndPlay(effectPath(kind), EFFECT_SECONDS, true, 1);
}

// Can be called at any time, also when no effect is running; it then only resets the kind and the
// listeners.
void NewQFItem::OnCircleEffEnd() {
    _effectKind = 0;
    mEffect.clear();
    // The member is emptied before the movie is removed and disposed, so a nested call during that
    // work finds null and does not dispose it twice.
    if (auto gone = std::exchange(_CircleEff, nullptr)) {
        gone->removeFromParent();
        gone->dispose();
    }
}

// An effect cut off by removal is ended here and is not resumed when the cell returns to the
// stage.
void NewQFItem::OnRemoveFromStage() { OnCircleEffEnd(); }

void NewQFItem::onTouchHandler() {
    // Taps are ignored while the manager's _isQFing flag is set, and on a cell without a record.
    if (!_vo || Module::Welfare::module::WelfareManager::getInstance()->_isQFing) return;
    if (_vo->type == TYPE_HERO)
        return Module::YingLingNew::Ziliao::model::YLZiLiaoManager::getInstance()->show_cfg(_vo->value, 0);
    // The kinds drawn with a fixed icon have no details to open.
    if (_vo->type != TYPE_ITEM) return;
    auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(_vo->value);
    if (!cfg) return;
    switch (cfg->type_1) {
        case CLASS_WEAPON:
        case CLASS_ARMOUR:
        case CLASS_JEWEL: ::common::Seams::Seam<NewQFItemAsks>::ask().showEquipCompare(cfg->id); break;
        case CLASS_HERO_ITEM:
            // A role_cfg below 1 names no hero, so the item's own information is requested;
            // otherwise the hero it points to is shown.
            if (cfg->role_cfg < 1)
                Module::Item::Main::ItemController::getInstance()->request_bagInfo(cfg->id, 0);
            else
                Module::YingLingNew::Ziliao::model::YLZiLiaoManager::getInstance()->show_cfg(cfg->role_cfg, 0);
            break;
        default: break;
    }
}

}  // namespace Module::Welfare::subView::newQF
