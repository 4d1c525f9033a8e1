/*
 * Shows what a summon brought and runs its reveal. OnUpdateData passes the last result to
 * HandleSCMD, which makes sorted cards of it, hides the list and calls PlayEffect. The overlay
 * fades in, onFadeInEnd shows the list and starts the fade-out, and onFadeOutEnd takes the overlay
 * away. The circle effect runs beside the fades on the same layer and ends by its own event.
 * stopReveal breaks all of this off when the page is pooled, disposed or destroyed.
 */
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/ZhaoHuanResultView.h"

#include <algorithm>
#include <tuple>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/StageManager/StageProxy.h"
#include "core/common/Display/EffectMovie.h"
#include "display/animation/Juggler.h"
#include "display/animation/Tween.h"
#include "display/core/Engine.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/events/Tap.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoMgr.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/controller/YLZhaoHuanController.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/model/SummonKinds.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/model/YLZhaoHuanManager.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/SummonCards.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/view/YLZhaoHuanResultList.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "net/Socket/yinglingCmd/SCMD1514.h"
#include "net/Socket/yinglingCmd/SCMD1514Info.h"
#include "ui/Module/sysTips/tips/AwardRecords.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::YingLingNew::ZhaoHuan::view {

using GameBase::Log::controller::SLOG;
using model::YLZhaoHuanManager;

namespace result_page {
constexpr const char* PLACEHOLDER = "_N_GridList_call_result_1";
constexpr const char* AGAIN = "_N_Button_zzyc_1";
constexpr const char* AGAIN_BG = "_N_canvas_againbg";
constexpr double CARDS_X = 22, CARDS_Y = 22;
constexpr double CIRCLE_X = -5, CIRCLE_Y = 120, CIRCLE_SCALE = 2;
constexpr int32_t HERO = 1;
constexpr int32_t STARS_OF_ZERO = 5;

// The order of a card: rank, stars (0 counting as five), cost, all higher first.
using Key = std::tuple<int32_t, int32_t, int32_t>;

// Gives no key when the hero or item has no definition. An item has only its quality, so rank and
// cost stay 0: a hero of rank 2, star 0 and cost 10 gets {2, 5, 10}, an item of quality 4 gets {0,
// 4, 0}. Rank is compared first, so that hero comes before the item whatever their stars.
std::optional<Key> keyOf(const Socket::yinglingCmd::SCMD1514Info& entry) {
    const int32_t id = model::SummonKinds::bits(entry.b_cfgId);
    int32_t rank = 0, stars = 0, cost = 0;
    if (model::SummonKinds::bits(entry.a_type) == HERO) {
        auto hero = Start::model::YLStartManager::getInstance()->getMercInitCfgVo(id);
        if (!hero) return std::nullopt;
        rank = hero->rank, stars = hero->star, cost = hero->cost;
    } else {
        auto item = Module::sysTips::tips::AwardRecords::findItem(id);
        if (!item) return std::nullopt;
        stars = item->quality;
    }
    return Key{rank, stars == 0 ? STARS_OF_ZERO : stars, cost};
}
}  // namespace result_page
using namespace result_page;

ZhaoHuanResultView::ZhaoHuanResultView() {
    setKey(KEY);
    hasReturnBtn = true;
    isShowContentBg = true;
    _canSplit = true;
    loadClass({YLZhaoHuanResultItem::LAYOUT});
    setUiRPath(LAYOUT);
}

ZhaoHuanResultView::~ZhaoHuanResultView() { stopReveal(); }

void ZhaoHuanResultView::onInitView() {
    if (auto* placeholder = getChildDeeply(PLACEHOLDER)) placeholder->removeFromParent();
    if (auto* again = find<::common::uiComponents::Scale9Button>(AGAIN)) {
        again->setText(Config::LanguageConfig::Get(TEXT_AGAIN));
        mAgain = engine::events::onTap(*again, [this] { _N_Button_zzyc_1TouchHandler(); });
    }
    // Not added to the skin yet; ShowWindow does that when the first reveal gets that far.
    _ListView = std::make_shared<YLZhaoHuanResultList>();
    mSelect = _ListView->addEventListener(
        YLZhaoHuanResultList::SELECT,
        engine::events::EventListener([this](engine::events::Event*, const runtime::Value& data) {
            onSelect(YLZhaoHuanResultList::unbox(data));
        }));
    _ListView->setX(CARDS_X);
    _ListView->setY(CARDS_Y);
    // Comes last because HandleSCMD returns without drawing while there is no list.
    OnUpdateData();
}

void ZhaoHuanResultView::OnUpdateData() {
    auto state = YLZhaoHuanManager::getInstance();
    // The result may have arrived before the page was built, so it is read from the manager and
    // not from the event.
    if (state->ZHResultCmd()) HandleSCMD(state->ZHResultCmd());
    const bool again = !state->IsLastCallFree;
    for (const char* name : {AGAIN, AGAIN_BG})
        if (auto* child = getChildDeeply(name)) child->setVisible(again);
}

bool ZhaoHuanResultView::againShown() const {
    auto* again = getChildDeeply(AGAIN);
    return again && again->visible();
}

std::vector<ZhaoHuanResultView::Entry> ZhaoHuanResultView::cardsOf(const Socket::yinglingCmd::SCMD1514& result) {
    // Each key is kept beside its entry, so a definition is looked up once per entry and not in
    // each comparison of the sort.
    std::vector<std::pair<Key, Entry>> keyed;
    size_t dropped = 0;
    for (const auto& entry : result.a_mercList) {
        // Also keeps a negative count from turning into a huge size_t below.
        if (!entry || entry->c_num <= 0) continue;
        auto key = keyOf(*entry);
        if (!key) {
            SLOG::WARN("summon result entry without a definition: type " +
                       std::to_string(model::SummonKinds::bits(entry->a_type)) + ", id " +
                       std::to_string(model::SummonKinds::bits(entry->b_cfgId)));
            continue;
        }
        // Cannot wrap below zero, as the loop adds no more than the room left. With 995 cards held
        // and a count of 8, room is 5: five cards are added and three are counted as dropped. The
        // cap works in the result's own order, before the sort, so the later entries are the ones
        // left out.
        const size_t room = MAX_CARDS - keyed.size();
        const size_t count = static_cast<size_t>(entry->c_num);
        if (count > room) dropped += count - room;
        // The copies share one entry: a count of 3 gives three pointers to the same object.
        for (size_t i = 0; i < std::min(count, room); ++i) keyed.emplace_back(*key, entry);
    }
    if (dropped > 0)
        SLOG::WARN("summon result capped at " + std::to_string(MAX_CARDS) + " cards, " + std::to_string(dropped) +
                   " left out");
    // Tuples compare from left to right, so stars matter only at equal rank and cost only at equal
    // stars. Cards with equal keys keep the order of the result.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Entry> cards;
    cards.reserve(keyed.size());
    for (auto& [key, entry] : keyed) cards.push_back(std::move(entry));
    return cards;
}

void ZhaoHuanResultView::HandleSCMD(const std::shared_ptr<Socket::yinglingCmd::SCMD1514>& result) {
    _scmd = result;
    if (!layoutBuilt() || !_ListView || !result) return;
    mCards = cardsOf(*result);
    auto items = std::make_shared<runtime::Array>();
    items->reserve(mCards.size());
    for (const auto& card : mCards) items->push_back(YLZhaoHuanResultList::box(card));
    _ListView->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(items));
    // After an earlier reveal the list is still in the skin, so without this the new cards would
    // show before the overlay has darkened the page.
    _ListView->setVisible(false);
    PlayEffect();
}

void ZhaoHuanResultView::PlayEffect() {
    auto layer = GameBase::LayerMgr::LayerMgr::EffectLayer;
    auto* juggler = engine::core::Engine::juggler();
    // A circle still playing from the last reveal is dropped. Its listener goes first, so that its
    // end cannot reach OnCircleEffEnd.
    if (_CircleEff) {
        mCircleDone.cancel();
        _CircleEff->removeFromParent();
        _CircleEff->dispose();
        _CircleEff.reset();
    }
    if (!layer || !juggler) {
        // Nothing to fade over: the cards show at once.
        ShowWindow();
        return;
    }
    // Made at the first reveal and kept for later ones; 640 by 960 stands in when there is no
    // stage. It takes no touches although it covers the page.
    if (!_img) {
        auto* stage = StageManager::StageProxy::GStage();
        _img = GameBase::AssetsMgr::ColorImageMgr::getColorImage(stage ? stage->stageWidth() : 640,
                                                                 stage ? stage->stageHeight() : 960, OVERLAY_COLOUR);
        if (_img) _img->setTouchable(false);
    }
    if (_img) {
        layer->addChild(_img);
        // tween is set only from here until onFadeInEnd or stopReveal, so a result that comes
        // during a fade-in does not start the fade over.
        if (!tween) {
            makeFades();
            tween = mFadeIn;
            tween->reset(std::static_pointer_cast<runtime::Object>(_img), FADE_IN, "linear");
            // Set anew each time, because a reveal that was broken off can leave the overlay half
            // faded.
            _img->setAlpha(0);
            tween->fadeTo(1);
            tween->setSharedOnComplete(mFadeInDone);
        }
        juggler->hold(tween);
    } else {
        // Without an overlay no fade will end and call ShowWindow, so the cards show now; the
        // circle still plays.
        ShowWindow();
    }
    startCircle();
}

// Needs _img, since both fades are made with it as their target; the callers check it first. The
// end callbacks are bound through mFades, which dispose clears.
void ZhaoHuanResultView::makeFades() {
    if (mFadeIn) return;
    auto target = std::static_pointer_cast<runtime::Object>(_img);
    mFadeIn = std::make_shared<engine::animation::Tween>(target, FADE_IN, "linear");
    mFadeOut = std::make_shared<engine::animation::Tween>(target, FADE_OUT, "linear");
    mFadeInDone =
        std::make_shared<const runtime::Function>(mFades.bind(std::function<void()>([this] { onFadeInEnd(); })));
    mFadeOutDone =
        std::make_shared<const runtime::Function>(mFades.bind(std::function<void()>([this] { onFadeOutEnd(); })));
}

void ZhaoHuanResultView::startCircle() {
    auto layer = GameBase::LayerMgr::LayerMgr::EffectLayer;
    // The finished circle comes back together with its listener, so its next end reaches
    // OnCircleEffEnd without a new subscription.
    if (mPlayedCircle) {
        _CircleEff = std::move(mPlayedCircle);
        mCircleDone = std::move(mPlayedCircleDone);
        mPlayedCircle.reset();
        _CircleEff->setX(CIRCLE_X);
        _CircleEff->setY(CIRCLE_Y);
        layer->addChild(_CircleEff);
        if (_CircleEff->replay(CIRCLE)) return;
        // Not replayable (its atlas never came): a new one as below.
        mCircleDone.cancel();
        _CircleEff->removeFromParent();
        _CircleEff->dispose();
    }
    _CircleEff = std::make_shared<::common::Display::EffectMovie>("", CIRCLE_SCALE);
    _CircleEff->setFrameRate(CIRCLE_FPS);
    _CircleEff->IsCenterPivot = true;
    _CircleEff->setX(CIRCLE_X);
    _CircleEff->setY(CIRCLE_Y);
    layer->addChild(_CircleEff);
    // Attached before the effect is played, so that even an early end is heard.
    mCircleDone = _CircleEff->addEventListener(::common::Display::EffectMovie::EVENT_COMPLETE,
                                               engine::events::EventListener([this] { OnCircleEffEnd(); }));
    _CircleEff->ResetAndPlay(CIRCLE, 0, false, 1);
}

// The overlay is at its darkest here, so the list is shown now and the fade-out then uncovers it.
void ZhaoHuanResultView::onFadeInEnd() {
    auto* juggler = engine::core::Engine::juggler();
    if (!tween2 && _img) {
        makeFades();
        tween2 = mFadeOut;
        tween2->reset(std::static_pointer_cast<runtime::Object>(_img), FADE_OUT, "linear");
        ShowWindow();
        _img->setAlpha(1);
        tween2->fadeTo(0);
        tween2->setSharedOnComplete(mFadeOutDone);
    }
    // Cleared so that the next PlayEffect can set up a fade-in again.
    tween.reset();
    if (juggler && tween2) juggler->hold(tween2);
}

void ZhaoHuanResultView::onFadeOutEnd() {
    // Only taken off the layer; the image itself is kept for the next reveal.
    if (_img) _img->removeFromParent();
    tween2.reset();
}

void ZhaoHuanResultView::ShowWindow() {
    if (!_ListView || !skin()) return;
    // The list is attached once; later reveals only make it visible again.
    if (!_ListView->parent()) skin()->addChild(_ListView);
    _ListView->setVisible(true);
}

void ZhaoHuanResultView::OnCircleEffEnd() {
    if (!_CircleEff) return;
    // Off the layer and forgotten; kept with its listener to be played again
    // by the next reveal.
    _CircleEff->removeFromParent();
    // One finished circle is kept at most, so an older one gives way.
    if (mPlayedCircle) {
        mPlayedCircleDone.cancel();
        mPlayedCircle->dispose();
    }
    mPlayedCircle = std::move(_CircleEff);
    // The listener moves along instead of being cancelled, because startCircle replays the effect
    // with it.
    mPlayedCircleDone = std::move(mCircleDone);
    _CircleEff.reset();
    mCircleDone = {};
}

void ZhaoHuanResultView::dropCircles() {
    mCircleDone.cancel();
    mPlayedCircleDone.cancel();
    for (auto* effect : {&_CircleEff, &mPlayedCircle}) {
        if (!*effect) continue;
        // The member is emptied before the effect is disposed, so nothing that runs meanwhile can
        // find a half-disposed effect through it.
        auto held = std::move(*effect);
        effect->reset();
        held->removeFromParent();
        held->dispose();
    }
}

// Overlay and circle hang on the shared effect layer and not in this page, so removing the page
// would not take them along. The fades leave the juggler before their pointers are dropped, as
// those pointers tell it what to remove. Each step checks for null, so a second call, such as the
// destructor's after dispose, finds nothing left to do.
void ZhaoHuanResultView::stopReveal() {
    if (auto* juggler = engine::core::Engine::juggler()) {
        if (tween) juggler->remove(tween);
        if (tween2) juggler->remove(tween2);
    }
    tween.reset();
    tween2.reset();
    if (_img) _img->removeFromParent();
    dropCircles();
}

void ZhaoHuanResultView::_N_Button_zzyc_1TouchHandler() {
    // Checked again here, since the summon just shown may have filled the roster.
    if (SummonCards::rosterFull()) {
        SummonCards::warn(TEXT_ROSTER_FULL);
        return;
    }
    // The kind is the one ZhaoHuanItem stored when it was last summoned from its card.
    SummonCards::paid(Start::model::YLStartManager::getInstance()->currentZhaoHuanVo, true);
}

void ZhaoHuanResultView::onSelect(const Entry& entry) {
    if (!entry) return;
    auto details = Ziliao::model::YLZiLiaoManager::getInstance();
    if (model::SummonKinds::bits(entry->a_type) == HERO) {
        details->show_cfg(model::SummonKinds::bits(entry->b_cfgId), 0);
        return;
    }
    // A fragment opens the hero it makes; any other item opens nothing.
    const int32_t hero =
        YLCailiao::Manager::YLCailiaoMgr::getInstance()->heroOfChip(model::SummonKinds::bits(entry->b_cfgId));
    if (hero > 0) details->show_cfg(hero, 0);
}

void ZhaoHuanResultView::OnGetFromPool() {
    controller::YLZhaoHuanController::getInstance()->isShowResult = true;
    mResult = YLZhaoHuanManager::getInstance()->addEventListener(YLZhaoHuanManager::ZH_RESULT_CHG,
                                                                 runtime::Listener([this] { OnUpdateData(); }));
    // On the first opening the layout may not be built yet; onInitView then does the first update
    // itself.
    if (layoutBuilt()) {
        OnUpdateData();
        if (_ListView) _ListView->AddListener();
    }
    ContentView::OnGetFromPool();
}

void ZhaoHuanResultView::OnPutIntoPool() {
    // The controller is looked up in its slot and may be absent, in which case there is no flag to
    // clear.
    if (auto ctrl = ::common::Singleton<controller::YLZhaoHuanController>::slot()) ctrl->isShowResult = false;
    mResult.cancel();
    if (layoutBuilt() && _ListView) _ListView->RemoveListener();
    stopReveal();
    ContentView::OnPutIntoPool();
}

void ZhaoHuanResultView::dispose() {
    mResult.cancel();
    mSelect.cancel();
    mAgain.cancel();
    // Runs before the fades and their callbacks are released below, while the juggler may still
    // hold them.
    stopReveal();
    mFades.clear();
    mFadeIn.reset();
    mFadeOut.reset();
    mFadeInDone.reset();
    mFadeOutDone.reset();
    ContentView::dispose();
}

}  // namespace Module::YingLingNew::ZhaoHuan::view
