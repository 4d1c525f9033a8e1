/*
 * Compares one item with what the heroes of the team wear and shows the result per place as a
 * signed difference, a glow and a cover. The layout's controls are looked up once in onInitView();
 * showInfo() then fills them, both at that point and at each later opening. It reads the item id
 * from EquipComposeMrg, the heroes from YLStartManager and the worn gear from ItemManager.
 * PlayEffect() and stopEffect() share the clip and glow-kind arrays, whose indexes run from 1 like
 * the places on screen.
 */
#include "features/equip/Module/EquipCompose/view/EquipCompareView.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/StageManager/StageProxy.h"
#include "core/common/Display/EffectMovie.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "features/equip/Module/EquipCompose/manager/EquipComposeMrg.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "services/common/Consts/Color.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::EquipCompose::view {

using ::common::Consts::Color;
using ::common::Display::EffectMovie;
using engine::display::DisplayObject;
using engine::text::TextField;
using GameBase::WindowMgr::model::PopKey;

namespace {
// Same value as EquipComposeCtrl::TYPE_GEM, which decides whether a gem reaches this pop-up; the
// two must stay equal.
constexpr int32_t TYPE_GEM = 4;
constexpr uint32_t COVER_COLOR = 0x77FF0000;
constexpr uint32_t VEIL_COLOR = 0xD9000000;
constexpr int32_t COVER_SIDE = 80;
constexpr double COVER_AT = 3.5;
constexpr double GLOW_X = 78, GLOW_Y = 70;
constexpr int32_t GLOW_FRAME_RATE = 21;
constexpr double GLOW_SECONDS = 300;
constexpr int32_t STAGE_W = 640, STAGE_H = 960;

// Part 1 compares attack, part 2 defence, and any other number falls through to hit points, so
// callers check that the part is 1 to 4 first.
int32_t statOf(const Item::Record::ItemCfg& cfg, int32_t part) {
    return part == 1 ? cfg.att : part == 2 ? cfg.def : cfg.hp;
}
}  // namespace

EquipCompareView::EquipCompareView() : PopContainer(1) {
    setKey(KEY);
    GameBase::WindowMgr::model::PopManager::getInstance().registerChildPopcon(PopKey::MAINVIEW, KEY);
    init();
}

EquipCompareView::~EquipCompareView() = default;

void EquipCompareView::init() { setUiRPath(LAYOUT); }

// The lookup has to come first: showInfo() writes only to controls that were found and would
// otherwise fill nothing.
void EquipCompareView::onInitView() {
    initViewX();
    showInfo();
}

void EquipCompareView::initViewX() {
    _name = find<TextField>("_N_label_name");
    _value = find<TextField>("_N_canvas_basicnum");
    _des = find<TextField>("_N_label_specialinfo");
    _attIcon = getChildDeeply("_N_atk");
    _defIcon = getChildDeeply("_N_def");
    _hpIcon = getChildDeeply("_N_hp");
    for (int32_t i = 1; i <= PLACES; ++i) {
        _itemArr[i] = find<engine::display::DisplayObjectContainer>("playemc_" + std::to_string(i));
        _redBgArr[i] = GameBase::AssetsMgr::ColorImageMgr::getColorImage(COVER_SIDE, COVER_SIDE, COVER_COLOR);
        if (_redBgArr[i]) {
            _redBgArr[i]->setX(COVER_AT);
            _redBgArr[i]->setY(COVER_AT);
            // The cover becomes a child of its place, so its offset is measured from the place's
            // corner and not from the window's.
            if (_itemArr[i]) _itemArr[i]->addChild(_redBgArr[i]);
        }
    }
    if (auto* close = find<::common::uiComponents::Scale9Button>("_N_btn_resultclose")) {
        close->setText(Config::LanguageConfig::Get(TEXT_CLOSE));
        mTouches += engine::events::onTap(*close, [this] { cancel(); });
    }
    drawBg();
}

void EquipCompareView::drawBg() {
    if (_img) return;
    auto* stage = StageManager::StageProxy::GStage();
    _img = GameBase::AssetsMgr::ColorImageMgr::getColorImage(stage ? stage->stageWidth() : STAGE_W,
                                                             stage ? stage->stageHeight() : STAGE_H, VEIL_COLOR);
    // Index 0 puts the veil behind all other children, so it does not hide the content.
    if (_img) addChildAt(_img, 0);
}

void EquipCompareView::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    // Without a skin there is nothing to fill yet; onInitView() calls showInfo() itself once the
    // layout is there.
    if (value && skin()) showInfo();
    if (!value)
        for (const auto& clip : _effectArr) stopEffect(clip);
}

void EquipCompareView::cancel() { setIsPop(false); }

// Rebuilds the display from the current target. If the layout or the item's definition is missing
// it returns at once and leaves what was shown before.
void EquipCompareView::showInfo() {
    if (!skin()) return;
    auto items = Item::Main::ItemManager::getInstance();
    auto cfg = items->get_cfg(manager::EquipComposeMrg::getInstance()->_cp_target);
    if (!cfg) return;
    if (_name) {
        _name->setText(cfg->name + " Lv." + std::to_string(cfg->level));
        _name->setColor(Color::StarColor(cfg->quality));
    }
    for (auto* icon : {_attIcon, _defIcon, _hpIcon})
        if (icon) icon->setVisible(false);
    if (_des) {
        if (cfg->quality == 1) _des->setText("");
        // The texts for qualities 2 to 5 have consecutive ids: quality 4 takes TEXT_QUALITY_2 + 2.
        if (cfg->quality >= 2 && cfg->quality <= 5)
            _des->setText(Config::LanguageConfig::Get(TEXT_QUALITY_2 + cfg->quality - 2));
    }
    // Parts 3 and 4 both use the hit point icon and value.
    const int32_t part = cfg->type_2;
    const bool known = part >= 1 && part <= 4;
    if (known) {
        if (_value) _value->setText(std::to_string(statOf(*cfg, part)));
        auto* icon = part == 1 ? _attIcon : part == 2 ? _defIcon : _hpIcon;
        if (icon) icon->setVisible(true);
    }
    auto store = YingLingNew::Start::model::YLStartManager::getInstance();
    const auto team = store->getTeamMember(1);
    for (int32_t i = 1; i <= PLACES; ++i) {
        auto* place = _itemArr[i];
        auto* field = place ? find<TextField>("_L_value", place) : nullptr;
        auto* head = place ? getChildDeeply("_L_bitmapex_playericon", place) : nullptr;
        auto* frame = place ? find<::common::uiComponents::Canvas>("_L_canvas_pmcbg_1", place) : nullptr;
        if (_redBgArr[i]) _redBgArr[i]->setVisible(false);
        if (field) field->setText("");
        // Places count from 1 and the team from 0: place 3 reads team[2]. With a team of two that
        // index is out of range, so the place is treated as empty.
        const auto hero = static_cast<size_t>(i - 1) < team.size() ? team[i - 1] : nullptr;
        if (!hero) {
            PlayEffect(i, 0);
            if (head) head->setVisible(false);
            // Forgetting the path makes the portrait load again when a hero next takes this place.
            mHeads[i].clear();
            if (frame) frame->setStyle(Color::StarHeadTab(1));
            continue;
        }
        auto row = store->getMercInitCfgVo(hero->mercCfgId);
        auto worn = items->get_role_equipment(static_cast<int32_t>(hero->mercId), part, cfg->career);
        // A worn item without a definition counts as nothing worn, since there is no stat to set
        // against the new one.
        auto wornCfg = worn ? items->get_cfg(worn->cfg_id) : nullptr;
        // The cover marks a hero below the item's level: item level 30 covers a hero of level 29
        // but not one of level 30. The comparison below still runs for a covered hero.
        if (hero->mercLv < cfg->level && _redBgArr[i]) _redBgArr[i]->setVisible(true);
        if (!known) {
            // No stat to compare: no text, no glow.
            PlayEffect(i, 0);
        } else if (wornCfg) {
            const std::string label = Config::LanguageConfig::Get(TEXT_WORN_LABEL_1 + part - 1);
            const int32_t mine = statOf(*cfg, part), theirs = statOf(*wornCfg, part);
            // With 120 on the new item and 95 on the worn one the text ends in +25 with glow 1;
            // the other way round it ends in -25 with glow 2. Equal values keep the text emptied
            // above and get no glow.
            if (mine > theirs) {
                if (field) {
                    field->setText(label + "+" + std::to_string(mine - theirs));
                    field->setColor(GAIN_COLOR);
                }
                PlayEffect(i, 1);
            } else if (mine < theirs) {
                if (field) {
                    field->setText(label + "-" + std::to_string(theirs - mine));
                    field->setColor(LOSS_COLOR);
                }
                PlayEffect(i, 2);
            } else {
                PlayEffect(i, 0);
            }
        } else if (cfg->career == 0 || (row && cfg->career == row->career)) {
            // Nothing is worn here, so the item's whole stat counts as gain. Career 0 fits every
            // hero; any other career must equal the hero's own.
            if (field) {
                field->setText(Config::LanguageConfig::Get(TEXT_EMPTY_LABEL_1 + part - 1) + "+" +
                               std::to_string(statOf(*cfg, part)));
                field->setColor(GAIN_COLOR);
            }
            PlayEffect(i, 1);
        } else if (_redBgArr[i]) {
            _redBgArr[i]->setVisible(true);
        }
        if (row) {
            const std::string path = std::string(HEAD_DIR) + std::to_string(row->resId) + ".png";
            if (head) {
                head->setVisible(true);
                // mHeads remembers the last path per place, so a refresh with the same hero does
                // not load the picture again. It is updated only after this check.
                if (path != mHeads[i])
                    loadSingleAndFill(std::static_pointer_cast<DisplayObject>(head->shared_from_this()), path);
            }
            mHeads[i] = path;
            if (frame) frame->setStyle(Color::StarHeadTab(row->star));
        }
    }
    // A gem has no stat comparison, so this runs after the loop and overrides its texts, covers
    // and glows. The description takes the place of the value, while portraits and frames stay.
    if (cfg->type_1 == TYPE_GEM) {
        for (auto* icon : {_attIcon, _defIcon, _hpIcon})
            if (icon) icon->setVisible(false);
        if (_des) _des->setText("");
        if (_value) _value->setText(cfg->describe);
        for (int32_t i = 1; i <= PLACES; ++i) {
            if (auto* field = _itemArr[i] ? find<TextField>("_L_value", _itemArr[i]) : nullptr) field->setText("");
            if (_redBgArr[i]) _redBgArr[i]->setVisible(false);
            PlayEffect(i, 0);
        }
    }
}

// Replaces the glow of a place: kind 1 is green for a gain, kind 2 red for a loss, and any other
// kind just removes the old one. The old clip is stopped before its slot is cleared, because
// stopEffect() finds the place by comparing pointers.
void EquipCompareView::PlayEffect(int32_t place, int32_t kind) {
    if (place < 1 || place > PLACES) return;
    if (_effectArr[place]) stopEffect(_effectArr[place]);
    _effectArr[place].reset();
    mGlowKinds[place] = 0;
    if (kind != 1 && kind != 2) return;
    auto clip = std::make_shared<EffectMovie>("", 1);
    _effectArr[place] = clip;
    mGlowKinds[place] = kind;
    clip->setFrameRate(GLOW_FRAME_RATE);
    addChild(clip);
    clip->IsCenterPivot = true;
    const auto* at = _itemArr[place];
    // The clip is added to the window and not to the place, so the place's position is added: a
    // place at x 20, y 200 puts the glow at 98, 270.
    clip->setX((at ? at->x() : 0) + GLOW_X);
    clip->setY((at ? at->y() : 0) + GLOW_Y);
    // The listener holds the clip weakly, so the subscription does not keep a replaced clip alive.
    std::weak_ptr<EffectMovie> weak = clip;
    mGlowEnds += clip->addEventListener(EffectMovie::EVENT_COMPLETE, engine::events::EventListener([this, weak] {
                                            if (auto ended = weak.lock()) stopEffect(ended);
                                        }));
    clip->ResetAndPlay(kind == 1 ? GREEN_GLOW : RED_GLOW, GLOW_SECONDS, true, 1);
}

// Takes a clip off the display and disposes it. The slot in _effectArr is left filled, because the
// argument can be a reference to that very slot and clearing it would empty clip in mid-call.
void EquipCompareView::stopEffect(const std::shared_ptr<EffectMovie>& clip) {
    if (!clip) return;
    for (int32_t i = 1; i <= PLACES; ++i)
        if (_effectArr[i] == clip) mGlowKinds[i] = 0;
    auto* parent = clip->parent();
    // A clip that has already left its parent ends here, so stopping it again, for instance on
    // closing after the glow has run out, does not dispose it twice.
    if (!parent || !parent->contains(clip.get())) return;
    parent->removeChild(clip.get(), false);
    clip->dispose();
}

// Gives a snapshot of what a place shows; a number outside 1 to PLACES gives a default Place.
EquipCompareView::Place EquipCompareView::place(int32_t i) const {
    Place p;
    if (i < 1 || i > PLACES) return p;
    if (auto* field = _itemArr[i] ? find<TextField>("_L_value", _itemArr[i]) : nullptr) {
        p.text = field->text();
        p.color = field->color();
    }
    p.cover = _redBgArr[i] && _redBgArr[i]->visible();
    auto* head = _itemArr[i] ? getChildDeeply("_L_bitmapex_playericon", _itemArr[i]) : nullptr;
    p.head = head && head->visible();
    p.headPath = p.head ? mHeads[i] : std::string();
    // A stopped clip may still sit in its slot, so only one that has a parent counts as a glow.
    p.glow = _effectArr[i] && _effectArr[i]->parent() ? mGlowKinds[i] : 0;
    return p;
}

// Answers from the icons' visibility, so it gives 0 for a gem or an unknown part, and 3 for both
// hit point parts.
int32_t EquipCompareView::statIcon() const {
    if (_attIcon && _attIcon->visible()) return 1;
    if (_defIcon && _defIcon->visible()) return 2;
    if (_hpIcon && _hpIcon->visible()) return 3;
    return 0;
}

}  // namespace Module::EquipCompose::view
