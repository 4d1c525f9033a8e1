/*
 * Builds the copy scene's shell and empties it between copies. getInstance() makes the view and
 * loads its atlas; the loaded atlas leads to the layout, and onInitView() then looks up the
 * layout's parts, stacks the layers around the map and announces that the skin is ready. Until
 * then the layout pointers and layers are null, which is why many methods test them. After that
 * updateTxt() refreshes the status bar, while dispose() stops playback and removes units but
 * leaves the layers for the next copy. Raw part pointers belong to the layout; the layers made
 * here are held by shared pointers.
 */
#include "battle/GameBase/MinorFight/view/MinorScene.h"

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/event/SceneEvent.h"
#include "battle/GameBase/MinorFight/model/BattleCondition.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/view/MinorViewEventCenter.h"
#include "battle/GameBase/MinorFight/view/unit/MSGrid.h"
#include "battle/GameBase/MinorFight/view/unit/MSUnit.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "battle/scene/weather/MinorWeather.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/SoundMgr/SoundMgr.h"
#include "core/StageManager/StageProxy.h"
#include "core/common/BitmapSprite.h"
#include "core/common/Display/DisplayTools.h"
#include "core/common/Display/EffectMovie.h"
#include "display/core/Engine.h"
#include "display/display/BlendMode.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/Events/TextureEventDefine.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"

namespace GameBase::MinorFight::view {

using AssetsMgr::ColorImageMgr;
using engine::display::DisplayObject;
using engine::display::Sprite;
using model::MSSceneManger;

namespace {

std::shared_ptr<MinorScene> gScene;

// Tries the stage proxy, then the running engine's stage, and falls back to 640 by 960, so layout
// code gets a usable size even without a stage.
runtime::Point stageSize() {
    const engine::display::Stage* stage = StageManager::StageProxy::GStage();
    if (!stage && engine::core::Engine::current()) stage = engine::core::Engine::current()->stage().get();
    if (!stage) return {640, 960};
    return {static_cast<double>(stage->stageWidth()), static_cast<double>(stage->stageHeight())};
}

}  // namespace

std::shared_ptr<MinorScene> MinorScene::getInstance() {
    if (!gScene) {
        gScene = std::make_shared<MinorScene>();
        // The atlas callback is bound to the view, so it must be owned first.
        gScene->loadTextureAltas({ATLAS_IMAGE, ATLAS_XML},
                                 gScene->mSubs.bind([scene = gScene.get()] { scene->loadTextureCompleted(); }));
    }
    return gScene;
}

bool MinorScene::hasInstance() { return gScene != nullptr; }

void MinorScene::disposeStatic() {
    if (!gScene) return;
    // Moving the pointer out empties the slot first, so hasInstance() is already false while the
    // old view is being disposed, and the local reference keeps that view alive until the end.
    auto scene = std::move(gScene);
    // The forgotten view must not hear the catalogue any more: only its successor reacts.
    scene->mExplorateChange.cancel();
    scene->dispose();
    // An open view leaves its layer, so that the successor is the one window under the key.
    scene->removeFromParent();
}

MinorScene::MinorScene() {
    _weatherBackgroundLayer = std::make_shared<Sprite>();
    // One entry more than there are slots, so that layout numbers 1 to 5 index it directly and
    // entry 0 stays null; the aura lists do the same for 1 to 10.
    _skillItemArray.assign(6, nullptr);
    _myAuraArr.assign(11, nullptr);
    _theyAuraArr.assign(11, nullptr);
    setKey(KEY);
    _atlasName = ATLAS;
    _ylManager = Module::YingLingNew::Start::model::YLStartManager::getInstance();
    WindowMgr::model::PopManager::getInstance().registerChildPopcon(PARENT_KEY, KEY);
    mSubs += addEventListener(ALL_TEXTUREALTAS_RELOADED, engine::events::EventListener([this] { showHeadsAgain(); }));
}

// The listener is registered with the shared dispatcher and bound to this view, so it must be gone
// before the view is.
MinorScene::~MinorScene() { mExplorateChange.cancel(); }

void MinorScene::loadTextureCompleted() { setUiRPath(LAYOUT); }

void MinorScene::onInitView() {
    skinLoaded = true;
    // The width in the untouched layout is kept as the measure of a full bar.
    if (auto* line = q("_greenline")) _bloodOriginWidth = runtime::toInt32(line->width());
    if (auto* bar = q("_N_bitmapex_bot_1")) {
        // Must be read before the next statement sets the bar to 0, or the full width would be
        // lost.
        _angerOriginWidth = runtime::toInt32(bar->width());
        bar->setWidth(0);
    }
    broadcastEventWith(common::Events::TextureEventDefine::TEXTURE_REFILL);

    if (auto* head = q("_headIconPoint")) _headIconPoint = runtime::Point(head->x(), head->y());
    if (auto* rect = q("_N_bitmapex_head"))
        _effectRect = runtime::Rectangle(rect->x(), rect->y(), rect->width(), rect->height());

    // The frame picture anchors the whole map area; if the layout lacks it, everything is placed
    // from the origin.
    DisplayObject* frame = q("_N_bitmapex_bg3");
    const runtime::Point framePos = frame ? runtime::Point(frame->x(), frame->y()) : runtime::Point();
    if (!_bgImage) {
        _bgImage = std::make_shared<common::BitmapSprite>();
        _bgImage->setTouchable(false);
        _bgImage->setBlendMode(engine::display::BlendMode::NONE);
        // A picture larger than the map area is cut off at its edges and cannot spill over the
        // rest of the layout.
        _bgImage->setClipRect(runtime::Rectangle(0, 0, MAP_WIDTH, MAP_HEIGHT));
        _bgImage->setX(framePos.x);
        _bgImage->setY(framePos.y);
        _skin->addChildAt(_bgImage, 0);
    }

    for (int i = 1; i <= 5; ++i) {
        auto* item = dynamic_cast<Sprite*>(q("_skill" + std::to_string(i)));
        // A slot the layout lacks, or one that is not a sprite, is stored as null and gets no
        // touch listener.
        _skillItemArray[i] = item;
        if (item)
            mSubs += item->addEventListener(engine::events::TouchEvent::TOUCH,
                                            engine::events::EventListener(this, &MinorScene::touchSkill));
    }
    _aoyiRolePic = _skin->getChildByName("_N_aoyi_role_pic");
    for (int i = 1; i <= 10; ++i) {
        _myAuraArr[i] = q("_N_buff" + std::to_string(i));
        // The other side's icons are numbered 20 higher: for i = 3 the own icon is _N_buff3 and
        // theirs is _N_buff23.
        _theyAuraArr[i] = q("_N_buff" + std::to_string(i + 20));
    }
    _myAuraText = t("_N_label_gh_1");
    _theyAuraText = t("_N_label_gh_2");
    _myAuraBg = dynamic_cast<common::uiComponents::Canvas*>(q("_N_canvas_ghbg_1"));
    _theyAuraBg = dynamic_cast<common::uiComponents::Canvas*>(q("_N_canvas_ghbg_2"));
    _jt = q("_N_bitmap_jt");
    _skillInfoTab = q("_N_bitmap_skill_info");
    // Hidden right after the lookup, so the skill text does not show before a skill is chosen.
    if (_skillInfoTab) _skillInfoTab->setVisible(false);
    _autoBtn = q("_N_bitmap_zd");
    _jnBtn = q("_N_bitmap_jn");
    _ayBtn = q("_N_bitmap_ay");
    _skillBg = q("_N_canvas_skill_bg");
    setAuto();
    bindTouchEvent("_N_bitmap_zd", [this] { changeAuto(); });
    clearAllAura();

    if (_aoyiRolePic) _aoyiPicPoint = runtime::Point(_aoyiRolePic->x(), _aoyiRolePic->y());
    const runtime::Point stage = stageSize();
    _centerPoint = runtime::Point(stage.x / 2, stage.y / 2);

    // The map area: weather behind, the scene, weather in front, the mask, then the frame.
    mSceneContainer = std::make_shared<Sprite>();
    mSceneContainer->setX(framePos.x + 20);
    mSceneContainer->setY(framePos.y - 40);
    // Inserting at the frame's own index pushes the frame up, so its border stays drawn over the
    // map. If the frame is missing or sits inside another container, its index means nothing here
    // and the map goes on top.
    _skin->addChildAt(mSceneContainer,
                      frame && frame->parent() == _skin.get() ? _skin->getChildIndex(frame) : _skin->numChildren());
    auto placeOverMap = [this](DisplayObject& layer) {
        layer.setX(_bgImage->x());
        layer.setY(_bgImage->y());
    };
    _weatherBackgroundLayer->setTouchable(false);
    placeOverMap(*_weatherBackgroundLayer);
    // Inserting below the container shifts it up by one, so its index is read afresh for each of
    // the following layers. The lower bound of 0 covers a container that is already the lowest
    // child.
    _skin->addChildAt(_weatherBackgroundLayer, std::max(0, _skin->getChildIndex(mSceneContainer.get()) - 1));
    mWeatherLayer = std::make_shared<Sprite>();
    mWeatherLayer->setTouchable(false);
    placeOverMap(*mWeatherLayer);
    _skin->addChildAt(mWeatherLayer, _skin->getChildIndex(mSceneContainer.get()) + 1);
    _minorWeather = std::make_shared<scene::weather::MinorWeather>();
    _minorWeather->setLayer(mWeatherLayer, _weatherBackgroundLayer);

    _actionPowerMask = ColorImageMgr::getColorImage(MAP_WIDTH, MAP_HEIGHT, ColorImageMgr::ALPHA_BLACK_FF);
    placeOverMap(*_actionPowerMask);
    // Two above the container, so the mask lies over the front weather placed just before: with
    // the container at 6, the weather is at 7, the mask at 8 and the frame moves to 9.
    _skin->addChildAt(_actionPowerMask, _skin->getChildIndex(mSceneContainer.get()) + 2);

    // The order of the list is the drawing order: map lowest, then elements, then effects. None of
    // them takes touches.
    for (auto* layer : {&_mapLayer, &_elementLayer, &_effectLayer}) {
        *layer = std::make_shared<Sprite>();
        (*layer)->setTouchable(false);
        mSceneContainer->addChild(*layer);
    }
    _overEffectLayer = std::make_shared<Sprite>();
    _overEffectLayer->setTouchable(false);
    // Added to the view and not to the map container, so its effects are neither placed relative
    // to the map nor covered by the frame.
    addChild(_overEffectLayer);

    _unitDic.clear();
    _gridList.clear();

    if (auto* label = t("_N_label_speedUp")) label->setText(SPEED_MARK + std::to_string(showSpeed()));
    if (auto* flipped = q("_N_bitmapex_fightbgnew_2")) flipped->setScaleY(-1);
    hideLike("_N_mc_mercItem");
    hideLike("_N_mc_monItem");
    // Made invisible but left in place, since bindEvents() gives this area the same action as the
    // speed button.
    if (auto* area = q("_N_canvas_speedHitArea")) area->setAlpha(0);
    if (auto* hint = q("_N_speedup_canvas")) {
        hint->setX(440);
        hint->setY(50);
        hint->setWidth(200);
    }
    if (auto* hint = q("_N_speedup_label")) {
        hint->setX(440);
        hint->setY(55);
        hint->setWidth(200);
    }

    bindEvents();
    drawBg();
    // The current values are sent through their setters again now that the parts they act on
    // exist.
    setType(_type);
    setBG_VISIBLE(_vis);
    // Comes last, so listeners find all layers, parts and handlers in place.
    event::MinorDispatcher::getInstance()->simpleDispatch(event::SceneEvent::SKIN_LOAD_COMPLETE);
}

const WindowMgr::view::TouchHandlerTable* MinorScene::touchHandlers() const {
    // Built once and shared by every instance. It extends the base class's table, and each name is
    // a layout part's name plus TouchHandler, which is how the parts named in bindEvents() find
    // their methods.
    static const WindowMgr::view::TouchHandlerTable table =
        WindowMgr::view::TouchHandlerTable(ModuleBaseView::touchHandlers())
            .add("_btnDetailTouchHandler", &MinorScene::_btnDetailTouchHandler)
            .add("_N_bitmapex_accelerateTouchHandler", &MinorScene::N_bitmapex_accelerateTouchHandler_)
            .add("_btnReturnTouchHandler", &MinorScene::_btnReturnTouchHandler)
            .add("_bmExReportSlideTouchHandler", &MinorScene::_bmExReportSlideTouchHandler);
    return &table;
}

void MinorScene::bindEvents() {
    bindTouchEvent("_btnDetail", "_N_bitmapex_accelerate", "_btnReturn", "_bmExReportSlide");
    bindTouchEvent("_N_canvas_speedHitArea", [this] { N_bitmapex_accelerateTouchHandler_(); });
    // Dropping the old subscription first keeps a second call from leaving two listeners, which
    // would handle each change twice.
    mExplorateChange.cancel();
    mExplorateChange = event::MinorDispatcher::getInstance()->addEventListener(
        event::SceneEvent::EXPLORATE_INFO_CHANGE, runtime::Listener(this, &MinorScene::explorateInfoChange));
}

void MinorScene::drawBg() {
    // The backdrop is made once; a later call keeps the existing one and its size.
    if (_img) return;
    const runtime::Point stage = stageSize();
    _img = ColorImageMgr::getColorImage(runtime::toInt32(stage.x), runtime::toInt32(stage.y),
                                        ColorImageMgr::ALPHA_BLACK_FF);
    // Index 0 puts it behind everything else in the view.
    addChildAt(_img, 0);
}

// Refreshes map name, exploration rate, moves left and darkening together. A negative rate means
// that the caller has none and the manager's is used. Each label is optional, and an unknown copy
// shows an empty name.
void MinorScene::updateTxt(int32_t rate) {
    auto& manager = *MSSceneManger::getInstance();
    if (rate < 0) rate = manager.explorationRate();
    auto copy = manager.getCopyVo(manager.sceneId);
    engine::text::TextField* name = t("_N_label_mapname");
    engine::text::TextField* disrate = t("_N_label_disrate");
    engine::text::TextField* move = t("_N_label_move");
    if (name) name->setText(copy ? copy->name : std::string());
    const int32_t power = manager.actionPower;
    if (disrate) {
        disrate->setText(Config::LanguageConfig::Get(RATE_TEXT) + std::to_string(rate) + "%");
        disrate->setColor(manager.explorationRate() == FULL_RATE ? YELLOW : GREEN);
    }
    if (move) {
        move->setText(Config::LanguageConfig::Get(MOVES_TEXT) + std::to_string(power));
        move->setColor(power < LOW_MOVES ? RED : GREEN);
    }
    if (_actionPowerMask) {
        // The fewer moves are left, the darker the map: 18 moves give 0.3, 8 give 0.5, 3 give 0.6
        // and 0 gives 0.7. More than 20, or a negative number, leaves the map clear.
        double alpha = 0;
        if (power >= 16 && power <= 20)
            alpha = 0.3;
        else if (power >= 11 && power <= 15)
            alpha = 0.4;
        else if (power >= 6 && power <= 10)
            alpha = 0.5;
        else if (power >= 1 && power <= 5)
            alpha = 0.6;
        else if (power == 0)
            alpha = 0.7;
        _actionPowerMask->setAlpha(alpha);
    }
    // Plays at each new multiple of 10 up to 100, and only while the label is visible. A rate of
    // 30 triggers it once, a repeated 30 does not, and neither do 35 or 0. Rates between the tens
    // that an update jumps over are not made up for.
    if (rate % REMINDER_STEP == 0 && rate != 0 && rate != _curExplorate && rate <= FULL_RATE && disrate &&
        disrate->visible()) {
        showExplorTixingEffect();
        _curExplorate = rate;
    }
}

void MinorScene::showExplorTixingEffect() {
    // One reminder at a time: the field stays set until the end handler clears it.
    if (_explorateTixing) return;
    _explorateTixing = std::make_shared<common::Display::EffectMovie>("", 1);
    _explorateTixing->setFrameRate(REMINDER_FPS);
    if (auto* disrate = t("_N_label_disrate")) {
        _explorateTixing->setX(disrate->x() + 60);
        _explorateTixing->setY(disrate->y() + 5);
    }
    // A reminder that cannot play ends at once, or no later one would show.
    for (const char* end :
         {common::Display::EffectMovie::EVENT_COMPLETE, common::Display::EffectMovie::EVENT_LOAD_FAILED})
        mSubs += _explorateTixing->addEventListener(
            end, engine::events::EventListener(this, &MinorScene::OnExplorateTixingEffectEnd));
    // Both end listeners are attached before playback starts, so an end or failure reported at
    // once is still handled.
    addChild(_explorateTixing);
    _explorateTixing->ResetAndPlay(REMINDER_EFFECT, 0, false, 1);
}

void MinorScene::OnExplorateTixingEffectEnd(engine::events::Event*) {
    // Taking the effect out of the field first lets a new reminder start, and makes a second end
    // event find null and return.
    auto effect = std::move(_explorateTixing);
    if (!effect) return;
    effect->removeEventListeners(common::Display::EffectMovie::EVENT_COMPLETE);
    effect->removeEventListeners(common::Display::EffectMovie::EVENT_LOAD_FAILED);
    if (effect->parent() == this) removeChild(effect.get());
    effect->dispose();
}

void MinorScene::_btnDetailTouchHandler() {
    if (auto* panel = q("_reportPanel")) panel->setVisible(!panel->visible());
}

void MinorScene::_bmExReportSlideTouchHandler() {
    auto* panel = dynamic_cast<engine::display::DisplayObjectContainer*>(q("_reportPanel"));
    if (!panel) return;
    DisplayObject* slide = getChildDeeply("_bmExReportSlide", panel);
    DisplayObject* bg = getChildDeeply("_bg", panel);
    if (!slide || !bg) return;
    // The arrow's vertical scale doubles as the panel's state: 1 means open or closed is decided
    // by flipping it, so any change to its scale elsewhere would change what the next touch does.
    if (slide->scaleY() != 1) {
        slide->setScaleY(1);
        slide->setY(0);
        bg->setHeight(REPORT_CLOSED);
    } else {
        slide->setScaleY(-1);
        // A negative scale draws the arrow upward from its origin, so it is moved down by its own
        // height to stay in the same spot.
        slide->setY(slide->y() + slide->height());
        bg->setHeight(REPORT_OPEN);
    }
    if (_reportContainer) {
        const double h = bg->height();
        // Takes 20 off the visible height for each full 160 of background: closed, 160 leaves 140;
        // open, 340 / 160 truncates to 2 and leaves 300.
        _reportContainer->setClipRect(runtime::Rectangle(0, 0, 352, h - 20 * runtime::toInt32(h / 160)));
        _reportContainer->setY(bg->y() + 20);
    }
    // Measured after the background has its new height, so the bottom edge stays at 635 and the
    // panel grows upward.
    panel->setY(REPORT_BOTTOM - panel->height());
}

void MinorScene::_btnReturnTouchHandler() { controller::MinorController::getInstance()->leaveRun(); }

// Walks all item slots and not just the units, so a slot without a unit is updated with null and
// does not keep the previous battle's hero. Units beyond the last slot are not shown, and a null
// entry leaves its slot empty.
void MinorScene::initMercBlood(const std::vector<std::shared_ptr<model::BattleCondition>>& conditions) {
    _mercItemDic.clear();
    for (int32_t i = 0; i < _mercItemNum; ++i) {
        auto* item = dynamic_cast<Sprite*>(q("_N_mc_mercItem" + std::to_string(i + 1)));
        if (i < static_cast<int32_t>(conditions.size()) && conditions[i]) {
            _mercItemDic[conditions[i]->battleId] = item;
            updateMercItem(conditions[i], item, false);
        } else {
            updateMercItem(nullptr, item, false);
        }
    }
}

void MinorScene::updateWeather(int32_t weather) {
    if (_minorWeather) _minorWeather->startGenerator(static_cast<uint32_t>(weather));
}

// Showing and hiding both reset the background and hide the skill text, so no old text greets the
// player on return. Closing also switches back to the main view's music.
void MinorScene::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    setBG_VISIBLE(true);
    if (skinLoaded && _skillInfoTab) _skillInfoTab->setVisible(false);
    if (!value) SoundMgr::SoundMgr::getInstance().playBgMusic(MAIN_MUSIC);
}

void MinorScene::releaseTextures(ModuleBaseView*, ModuleBaseView*) {
    ModuleBaseView::releaseTextures();
    // The heads were given back with the rest, and the store may dispose them before
    // the scene shows again: they leave the items, and those of a battle still staged
    // are shown again when the scene is back.
    mHeadsToShow.clear();
    // Only pictures that still exist are remembered; the weak reference tells whether an item went
    // away in the meantime.
    for (const auto& [shown, role] : mShownRoles)
        if (!role.picture.expired()) mHeadsToShow.push_back(role);
    mShownRoles.clear();
    // Both kinds of item are searched up to the larger count, so with 7 and 5 the monster names
    // also run to 7, and a name the layout lacks yields a null head that is skipped.
    for (const char* items : {"_N_mc_mercItem", "_N_mc_monItem"})
        for (int32_t i = 1; i <= std::max(_mercItemNum, _monItemNum); ++i)
            if (auto* head = dynamic_cast<common::uiComponents::BitmapEx*>(
                    partsOf(dynamic_cast<Sprite*>(q(items + std::to_string(i))))[HEAD]))
                head->setTexture(nullptr);
    if (_bgImage) _bgImage->Dispose();
}

void MinorScene::showHeadsAgain() {
    std::vector<ShownRole> heads;
    // The list is emptied before the heads are shown, so a further reload does not show them a
    // second time.
    heads.swap(mHeadsToShow);
    for (const ShownRole& role : heads) showRole(role.picture, role.url, true);
}

// Stops whatever could still call into the scene before taking apart what it shows. Layers and map
// views survive, so the same instance can serve the next copy.
void MinorScene::dispose() {
    // The playback's timers and effect listeners must not outlive what they show.
    if (MinorViewEventCenter::hasInstance()) MinorViewEventCenter::getInstance()->stopPlayback();
    _reportLines.clear();
    mShownLevels.clear();
    endBattleStaging();
    removeAoyiName();
    if (_mapLayer) {
        _mapLayer->setVisible(false);
        // Units the layers hold are disposed with them; the registry keeps only references.
        std::vector<unit::MSUnit*> inLayers;
        // Which units sit in a layer must be noted before the layers are cleared, because clearing
        // detaches them and their parent no longer tells.
        for (const auto& [key, unit] : _unitDic) {
            if (!unit) continue;
            auto* parent = unit->parent();
            if (parent == _mapLayer.get() || parent == _elementLayer.get() || parent == _effectLayer.get())
                inLayers.push_back(unit.get());
        }
        for (auto* layer : {_mapLayer.get(), _elementLayer.get(), _effectLayer.get()})
            common::Display::DisplayTools::clearChildren(layer, true);
        // The registry is emptied before the units are disposed, so a lookup made during that work
        // finds no half-disposed unit, while the local map keeps them alive.
        auto units = std::move(_unitDic);
        _unitDic.clear();
        for (const auto& [key, unit] : units) {
            // Units found in a layer were disposed when it was cleared; skipping them here keeps
            // each one from being disposed twice.
            if (!unit || std::find(inLayers.begin(), inLayers.end(), unit.get()) != inLayers.end()) continue;
            // Detached without disposal, since the next line does that once for a unit outside the
            // three layers.
            unit->removeFromParent(false);
            unit->dispose();
        }
    }
    _unitDic.clear();
    // A map still loading must not report its completion to a scene that has already been emptied.
    mMapLoad.cancel();
    if (_minorWeather) {
        _minorWeather->stop();
        _minorWeather->clear();
    }
    clearAllBuffEffect();
    _gridList.clear();
}

}  // namespace GameBase::MinorFight::view
