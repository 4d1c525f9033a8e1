#include "features/copy/GameBase/MinorFight/view/ui/MinorResult.h"
#include "features/copy/GameBase/MinorFight/view/ui/MinorResultHintAsks.h"
#include "services/common/Seams/Seam.h"

#include <algorithm>
#include <utility>

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/SoundMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/animation/Juggler.h"
#include "display/animation/Tween.h"
#include "display/core/Engine.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "features/boss/Module/bossAttack/control/BossAttackController.h"
#include "features/boss/Module/bossAttack/view/BossTriggerView.h"
#include "features/copy/GameBase/MinorFight/view/ui/IconBar.h"
#include "features/copy/GameBase/MinorFight/view/ui/ScrollerContainer.h"
#include "features/copy/GameBase/MinorFight/view/ui/SmShopPopView.h"
#include "features/guildbattle/Module/GuildBattle/controller/GuildBattleCtrl.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/herogrowth/Module/StrongAwake/StrongAwakeManager.h"
#include "features/herogrowth/Module/StrongAwake/StrongAwakeView.h"
#include "features/shop/Module/smshop/controller/SmShopCtrl.h"
#include "features/shop/Module/smshop/manager/SmShopMgr.h"
#include "net/Socket/bossAttackCmd/SCMD2201.h"
#include "net/Socket/minorFightCmd/SCMD2003.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/TextureEventDefine.h"
#include "ui/GameBase/WindowMgr/model/PopStyle.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace GameBase::MinorFight::view::ui {

using common::Events::GameDispatcher;
using Config::LanguageConfig;
using GameBase::Log::controller::SLOG;
using GameBase::MinorFight::controller::MinorController;
using GameBase::MinorFight::model::MSSceneManger;
using GameBase::WindowMgr::view::TouchHandlerTable;

namespace {

template <class T>
int32_t field(const runtime::Nullable<T>& value) {
    return value.has_value() ? value->value : 0;
}

// Exploration rates are bytes the server means unsigned.
int32_t rate(const runtime::Nullable<common::BaseData::Int8>& value) {
    return value.has_value() ? value->unsignedValue() : 0;
}

std::string rowName(const char* prefix, int32_t row) { return prefix + std::to_string(row); }

constexpr const char* ROW_NAME = "_N_label_jiangliyingling_";
constexpr const char* ROW_BEFORE = "_N_label_lvqian_";
constexpr const char* ROW_ARROW = "_N_canvas_jiantou_";
constexpr const char* ROW_AFTER = "_N_label_lvhou_";
constexpr const char* ROWS_CAPTION = "_N_label_shengjiyingling_";
constexpr const char* EXPLORE_GROUP = "_N_label_tansuolv_";
constexpr const char* AGAIN_BUTTON = "_L_btn_again_1";
constexpr const char* CONFIRM_BUTTON = "_L_btn_close_1";
constexpr const char* SHOP_MARKER = "_N_bitmap_smsd5";
constexpr const char* LEVEL_PREFIX = "Lv.";
constexpr const char* MAIN_ROLE_FONT = "Verdana";
constexpr const char* HERO_FONT = "QV_Font";

}  // namespace

bool MinorResult::hasInstance() { return ::common::Singleton<MinorResult>::slot() != nullptr; }

void MinorResult::showResult(int32_t type, const std::shared_ptr<Socket::minorFightCmd::SCMD2003>& result) {
    auto view = getInstance();
    view->setType(type);
    view->setRewardInfo(result);
    view->setIsPop(true);
}

MinorResult::MinorResult() : PopContainer(GameBase::WindowMgr::model::PopStyle::STYLE_FULL_NONE) {
    _atlasName = ATLAS;
    // Without its atlas the pop-up still opens, with its pictures missing.
    mSubs += addEventListener(TEXTURE_LOAD_FAILED, engine::events::EventListener([this](engine::events::Event* e) {
                                  if (_skin || _uiRPath) return;
                                  SLOG::WARN("[MinorResult] atlas not loaded: " + e->data().toString());
                                  loadTextureCompleted();
                              }));
    loadTextureAltas({ATLAS_IMAGE, ATLAS_XML}, mSubs.bind([this] { loadTextureCompleted(); }));
    initMask();
}

MinorResult::~MinorResult() { cancelAutoClose(); }

const TouchHandlerTable* MinorResult::touchHandlers() const {
    static const TouchHandlerTable table =
        TouchHandlerTable(PopContainer::touchHandlers())
            .add("_L_btn_again_1TouchHandler", &MinorResult::_L_btn_again_1TouchHandler)
            .add("_N_bitmap_smsd5TouchHandler", &MinorResult::showSMShop);
    return &table;
}

void MinorResult::loadTextureCompleted() {
    if (!_uiRPath) setUiRPath(LAYOUT);
}

void MinorResult::initMask() {
    if (_mask) return;
    auto* stage = StageManager::StageProxy::GStage();
    const auto width = static_cast<int32_t>(stage ? stage->stageWidth() : DEFAULT_WIDTH);
    const auto height = static_cast<int32_t>(stage ? stage->stageHeight() : DEFAULT_HEIGHT);
    _mask = GameBase::AssetsMgr::ColorImageMgr::getColorImage(width, height, 0xFF000000);
    if (!_mask) return;
    _mask->setAlpha(MASK_ALPHA);
    _mask->setTouchable(true);
    addChildAt(_mask, 0);
}

void MinorResult::onInitView() {
    setText(AGAIN_BUTTON, LanguageConfig::Get(TEXT_AGAIN));
    setText(CONFIRM_BUTTON, LanguageConfig::Get(TEXT_CLOSE));
    _btnConfirm = b(CONFIRM_BUTTON);
    _bg = find<common::uiComponents::BitmapEx>("_N_bitmap_newbg");
    if (_btnConfirm) {
        // On the pop-up itself, so it stays while the layout slides away.
        addChild(std::static_pointer_cast<engine::display::DisplayObject>(_btnConfirm->shared_from_this()));
        mSubs +=
            engine::events::onTap(*_btnConfirm, [this](engine::events::TouchEvent& e) { _btnConfirmTouchHandler(&e); });
    }
    bindTouchEvent(AGAIN_BUTTON);
    // The marker starts hidden before the first drawing, which may show it.
    hide(SHOP_MARKER);
    bindTouchEvent(SHOP_MARKER);
    if (_rewardInfo) updateView();
    setType(_type);
    mSubs += addEventListener(common::Events::TextureEventDefine::TEXTURE_REFILL,
                              engine::events::EventListener([this] { onRefill(); }));
    mSubs += GameDispatcher::addNotify(Module::smshop::manager::SmShopMgr::REFRESH_SMSHOP,
                                       runtime::Listener([this] { refreshsmshop(); }));
}

void MinorResult::setType(int32_t value) {
    _type = value;
    if (!_skin) return;
    if (value == FIGHT_SWEEP)
        hideLike(EXPLORE_GROUP);
    else
        showLike(EXPLORE_GROUP);
}

void MinorResult::setRewardInfo(const std::shared_ptr<Socket::minorFightCmd::SCMD2003>& value) {
    _rewardInfo = value;
    if (_skin) updateView();
}

void MinorResult::setBossAttackInfo(const std::shared_ptr<Socket::bossAttackCmd::SCMD2201>& value) {
    if (_bossTriggreView) _bossTriggreView->setInfo(value);
}

engine::display::Sprite* MinorResult::mercContainer() {
    if (!_mercContainer) {
        _mercContainer = std::make_shared<engine::display::Sprite>();
        if (auto* first = q(rowName(ROW_NAME, 1))) _mercContainer->setX(first->x());
        if (_skin) _skin->addChild(_mercContainer);
    }
    return _mercContainer.get();
}

int32_t MinorResult::fightType() const { return _rewardInfo ? field(_rewardInfo->a_fightType) : 0; }

void MinorResult::onRefill() {
    if (_rewardInfo) updateView();
}

void MinorResult::updateView() {
    if (!_skin || !_rewardInfo) return;
    const auto& info = *_rewardInfo;
    if (_bg)
        loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_bg->shared_from_this()),
                          BACKGROUND);
    setTextureByName("_N_bitmapEx_tansuoresult", field(info.b_isWin) == 1 ? TITLE_WON : TITLE_LOST);
    setText("_N_label_tansuolv_2", std::to_string(rate(info.l_sexplore)) + "%");
    setText("_N_label_tansuolv_4", std::to_string(rate(info.c_explore)) + "%");
    setText("_N_label_EXPYL_2", std::to_string(info.p_role_exp));
    const int32_t stamina = field(info.o_power_cost);
    setText("_N_label_tl_2", std::to_string(stamina));
    setVisible({"_N_label_tl", "_N_label_tl_2", "_N_canvas_bottom_new"}, stamina > 0);
    setText("_N_label_EXP_2", std::to_string(info.h1_exp));
    setText("_N_label_LV_1", LEVEL_PREFIX + std::to_string(field(info.h2_levAfterAward)));

    // A zero total gives an empty, hidden bar.
    const double fill = info.h4_expTotalAfterAward == 0
                            ? 0
                            : static_cast<double>(info.h3_expAfterAward) * EXP_BAR_WIDTH / info.h4_expTotalAfterAward;
    if (auto* bar = q("_N_canvas_bottom_5")) {
        bar->setVisible(fill != 0);
        if (fill != 0) bar->setWidth(std::max(fill, EXP_BAR_MIN));
    }

    runtime::Array goodsRows;
    for (const auto& row : info.k_goods)
        if (row) goodsRows.push_back(runtime::Value(row));
    auto entry = [](int32_t id, uint32_t num) {
        return runtime::Value::object({{"id", runtime::Value(id)}, {"num", runtime::Value(num)}});
    };
    if (info.e_gold != 0) goodsRows.push_back(entry(ITEM_GOLD, info.e_gold));
    if (info.g_crystal != 0) goodsRows.push_back(entry(ITEM_CRYSTAL, info.g_crystal));
    runtime::Array heroRows;
    for (const auto& row : info.j_yl)
        if (row) heroRows.push_back(runtime::Value(row));
    const auto goods = runtime::Value::array(std::move(goodsRows));
    const auto heroes = runtime::Value::array(std::move(heroRows));
    if (!_iconBar) _iconBar = std::make_shared<IconBar>();
    _iconBar->showIcons(heroes, goods);
    if (!_scroContainer) {
        _scroContainer = std::make_shared<ScrollerContainer>();
        auto cells = std::make_shared<runtime::Array>();
        cells->push_back(runtime::Value(std::static_pointer_cast<runtime::Object>(_iconBar)));
        _scroContainer->setDataProvider(std::make_shared<common::uiComponents::LMList::LMDataProvider>(cells));
        mercContainer()->addChild(_scroContainer);
    }

    double rewardTop = REWARD_TOP_PLAIN;
    showLevelRows(rewardTop);
    mercContainer()->setY(rewardTop);
    const bool rewarded = heroes.length() > 0 || goods.length() > 0;
    if (auto* caption = q("_N_label_jiangli_1")) {
        caption->setY(rewardTop);
        caption->setVisible(rewarded);
        if (auto* second = q("_N_label_jiangli_2")) {
            second->setY(caption->y() + 31);
            second->setVisible(rewarded);
        }
    }
    showButtons();
    _skin->setX(0);
    _skin->setY(0);
    if (_btnConfirm) _btnConfirm->setVisible(true);
    if (info.m_bossId != 0)
        changeToBossAttackMode();
    else
        changeToNormalMode();
    showShopOffer();
    const bool hinted = field(info.b_isWin) == 0 && (fightType() == FIGHT_DUNGEON || fightType() == FIGHT_HINTED) &&
                        ::common::Seams::Seam<MinorResultHintAsks>::ask().wantsDefeatHint();
    showStrongAwakeView(hinted);
}

void MinorResult::showLevelRows(double& rewardTop) {
    const auto& rows = _rewardInfo->j_levUpYl;
    if (rows.empty()) {
        for (const char* group : {ROW_NAME, ROW_BEFORE, ROW_ARROW, ROW_AFTER, ROWS_CAPTION}) hideLike(group);
        rewardTop = REWARD_TOP_PLAIN;
        return;
    }
    auto store = Module::YingLingNew::Start::model::YLStartManager::getInstance();
    const auto& mainRoles = store->getmainRoles();
    double y = LEVEL_ROWS_TOP;
    for (int32_t i = 0; i < MAX_LEVEL_ROWS; ++i) {
        const int32_t row = i + 1;
        std::vector<VisibleItem> parts{rowName(ROW_NAME, row), rowName(ROW_BEFORE, row), rowName(ROW_ARROW, row),
                                       rowName(ROW_AFTER, row)};
        if (i >= static_cast<int32_t>(rows.size()) || !rows[i]) {
            setVisible(parts, false);
            continue;
        }
        if (i > 1) y += LEVEL_ROW_STEP;
        setVisible(parts, true);
        const auto& levelUp = *rows[i];
        const int32_t cfgId = field(levelUp.a_mercCfgId);
        auto cfg = store->getMercInitCfgVo(cfgId);
        if (auto* name = t(rowName(ROW_NAME, row))) {
            if (!cfg) SLOG::WARN("[MinorResult] level-up hero " + std::to_string(cfgId) + " has no table record");
            const bool mainRole = cfg && std::find(mainRoles.begin(), mainRoles.end(), cfg->mainId) != mainRoles.end();
            name->setFontName(mainRole ? MAIN_ROLE_FONT : HERO_FONT);
            name->setText(cfg ? cfg->name : std::string());
        }
        setText(rowName(ROW_BEFORE, row), LEVEL_PREFIX + std::to_string(field(levelUp.b_levPre)));
        setText(rowName(ROW_AFTER, row), LEVEL_PREFIX + std::to_string(field(levelUp.c_levNext)));
    }
    showLike(ROWS_CAPTION);
    rewardTop = y;
}

void MinorResult::showButtons() {
    auto* again = q(AGAIN_BUTTON);
    if (fightType() == FIGHT_SWEEP) {
        hideLike(EXPLORE_GROUP);
        if (_rewardInfo->m_bossId != 0) {
            if (again) again->setVisible(false);
            if (_btnConfirm) _btnConfirm->setX(CONFIRM_X);
            return;
        }
        if (again) again->setVisible(true);
        if (_btnConfirm) _btnConfirm->setX(CONFIRM_X_SWEEP);
        const int32_t count = MSSceneManger::getInstance()->saodanTime;
        if (count == 1) setText(AGAIN_BUTTON, LanguageConfig::Get(TEXT_AGAIN_ONCE));
        if (count == 5) setText(AGAIN_BUTTON, LanguageConfig::Get(TEXT_AGAIN_FIVE));
        return;
    }
    showLike(EXPLORE_GROUP);
    if (again) again->setVisible(false);
    if (_btnConfirm) _btnConfirm->setX(CONFIRM_X);
}

void MinorResult::showShopOffer() {
    hide(SHOP_MARKER);
    auto& shop = *Module::smshop::controller::SmShopCtrl::getInstance()->datManager();
    if (shop.newSmGoodNum == 1) {
        if (const auto& good = shop.showVo()) {
            if (!_smShop) _smShop = std::make_shared<SmShopPopView>();
            addChild(_smShop);
            _smShop->setVisible(true);
            _smShop->updateView();
            _smShop->setVo(good);
        } else if (_smShop) {
            _smShop->setVisible(false);
        }
    } else if (shop.newSmGoodNum > 1) {
        show(SHOP_MARKER);
    }
}

void MinorResult::refreshsmshop() {
    if (!_smShop) return;
    _smShop->setVo(Module::smshop::controller::SmShopCtrl::getInstance()->datManager()->showVo());
}

bool MinorResultHintAsks::wantsDefeatHint() {
    auto& hints = Module::StrongAwake::StrongAwakeManager::getInstance();
    return hints.isNeedToStrong() && !hints.isNotShow;
}

std::shared_ptr<engine::display::DisplayObject> MinorResultHintAsks::makeDefeatHint() {
    auto hint = std::make_shared<Module::StrongAwake::StrongAwakeView>();
    hint->closeResult = [result = std::weak_ptr<MinorResult>(MinorResult::getInstance())] {
        if (auto open = result.lock()) open->closeResultView();
    };
    return hint;
}

void MinorResultHintAsks::fillDefeatHint(engine::display::DisplayObject& hint) {
    if (auto* view = dynamic_cast<Module::StrongAwake::StrongAwakeView*>(&hint)) view->updateInfo();
}

void MinorResult::showStrongAwakeView(bool show) {
    if (!_skin) return;
    if (!show) {
        if (_strongAwakeView && _strongAwakeView->parent() == this) removeChild(_strongAwakeView.get());
        return;
    }
    if (!_strongAwakeView) {
        _strongAwakeView = ::common::Seams::Seam<MinorResultHintAsks>::ask().makeDefeatHint();
        if (!_strongAwakeView) return;
    }
    addChild(_strongAwakeView);
    ::common::Seams::Seam<MinorResultHintAsks>::ask().fillDefeatHint(*_strongAwakeView);
}

void MinorResult::changeToNormalMode() {
    mBossMode = false;
    if (_btnConfirm) _btnConfirm->setText(LanguageConfig::Get(TEXT_CONFIRM_NORMAL));
    if (_bossTriggreView) _bossTriggreView->removeFromParent();
}

void MinorResult::changeToBossAttackMode() {
    mBossMode = true;
    if (_btnConfirm) _btnConfirm->setText(LanguageConfig::Get(TEXT_CONFIRM_BOSS));
    if (!_bossTriggreView) {
        _bossTriggreView = std::make_shared<Module::bossAttack::view::BossTriggerView>();
        mSubs += _bossTriggreView->addEventListener(
            Module::bossAttack::view::BossTriggerView::RETURN,
            engine::events::EventListener([this](engine::events::Event* e) { onBossTriggerReturn(e); }));
    }
    _bossTriggreView->setX(DEFAULT_WIDTH);
    _bossTriggreView->setY(0);
    Module::bossAttack::control::BossAttackController::getInstance()->sendBossInfoRequest(_rewardInfo->m_bossId);
}

void MinorResult::_btnConfirmTouchHandler(engine::events::TouchEvent* event) {
    if (!event || !_btnConfirm) return;
    if (mBossMode)
        startPopBossAttackView();
    else
        onBossTriggerReturn(event);
}

void MinorResult::slide(engine::display::DisplayObject* target, double x, std::function<void()> done) {
    auto* juggler = engine::core::Engine::juggler();
    if (!target || !juggler) {
        if (done) done();
        return;
    }
    auto tween = std::make_shared<engine::animation::Tween>(
        std::static_pointer_cast<runtime::Object>(target->shared_from_this()), SLIDE_SECONDS, "linear");
    tween->moveTo(x, 0);
    if (done) tween->setOnComplete(runtime::Function(mSlides.bind(std::move(done))));
    mSlides += juggler->add(tween);
}

void MinorResult::startPopBossAttackView() {
    slide(_skin.get(), -static_cast<double>(DEFAULT_WIDTH), [this] { showBossAttackView(); });
}

void MinorResult::showBossAttackView() {
    if (!_bossTriggreView) return;
    if (_btnConfirm) _btnConfirm->setVisible(false);
    addChild(_bossTriggreView);
    slide(_bossTriggreView.get(), 0, nullptr);
}

void MinorResult::onBossTriggerReturn(engine::events::Event* event) {
    const int32_t type = fightType();
    static constexpr int32_t STAYS_OUT[] = {3, 4, 5, 6, 7, 11};
    const bool reopen = std::find(std::begin(STAYS_OUT), std::end(STAYS_OUT), type) == std::end(STAYS_OUT);
    MinorController::getInstance()->requestGetAwardAndShowUI(reopen);
    if (type == FIGHT_GUILD) Module::GuildBattle::controller::GuildBattleCtrl::getInstance()->send_leave_battle();
    if (type == FIGHT_GEM_COPY) GameDispatcher::sendNotify(SHOW_GEM_COPY, runtime::Value(GEM_COPY));
    if (type == FIGHT_HERO_HALL) GameDispatcher::sendNotify(SHOW_HERO_HALL, runtime::Value(YLD_COPY_ENEMY));
    if (event) setIsPop(false);
    // The slides end here: the next result starts from the layout in place.
    mSlides.clear();
    changeToNormalMode();
}

void MinorResult::close() {
    onBossTriggerReturn(nullptr);
    setIsPop(false);
}

void MinorResult::closeResultView() { close(); }

void MinorResult::_L_btn_again_1TouchHandler() {
    onBossTriggerReturn(nullptr);
    auto scenes = MSSceneManger::getInstance();
    MinorController::getInstance()->requestSaoDang(scenes->sceneId, scenes->saodanTime);
}

void MinorResult::showSMShop() {
    setIsPop(false);
    GameDispatcher::sendNotify(SHOW_MYSTERY_SHOP);
}

void MinorResult::cancelAutoClose() {
    if (timer != 0) runtime::clearTimeout(timer);
    timer = 0;
}

void MinorResult::setIsPop(bool value) {
    cancelAutoClose();
    PopContainer::setIsPop(value);
    GameBase::SoundMgr::SoundMgr::getInstance().tempBgMusicVolume(value ? 0 : 0.5);
    if (value && fightType() == FIGHT_GUILD)
        timer = runtime::setTimeout(mSubs.bind([this] { close(); }), GUILD_AUTO_CLOSE_MS);
    if (!value) {
        Module::smshop::controller::SmShopCtrl::getInstance()->datManager()->newSmGoodNum = 0;
        MSSceneManger::getInstance()->saodanTime = 0;
    }
}

void MinorResult::dispose() {
    cancelAutoClose();
    mSlides.clear();
    mSubs.clear();
    // Parts off the pop-up are not reached by the tree's disposal.
    if (_smShop && _smShop->parent() != this) _smShop->dispose();
    if (_bossTriggreView && _bossTriggreView->parent() != this) _bossTriggreView->dispose();
    if (_strongAwakeView && _strongAwakeView->parent() != this) _strongAwakeView->dispose();
    PopContainer::dispose();
}

}  // namespace GameBase::MinorFight::view::ui
