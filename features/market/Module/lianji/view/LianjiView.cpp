/*
 * Draws the alchemy page from the state and the try result kept in LianJiMgr. The buttons just
 * send requests or a notification; the replies come back through LianJiCtrl, which stores them and
 * calls updateView. That method fills the labels and bars, hides the result group and starts the
 * effect, whose end makes the result visible. While the page is active, a Tick on the juggler
 * drives advanceTime, which asks for a fresh state at intervals.
 */
#include "features/market/Module/lianji/view/LianjiView.h"

#include <cmath>

#include "core/Config/LanguageConfig.h"
#include "core/common/Display/EffectMovie.h"
#include "display/animation/IAnimatable.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/text/TextField.h"
#include "features/market/Module/lianji/controller/LianJiCtrl.h"
#include "features/market/Module/lianji/model/LianJiDefine.h"
#include "features/market/Module/lianji/model/LianJiMgr.h"
#include "features/market/Module/lianji/vo/LianJinGlodVo.h"
#include "features/market/Module/market/manager/MarketFields.h"
#include "net/Socket/lianji/SCMD2700.h"
#include "net/Socket/lianji/SCMD2701.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::lianji::view {

using Config::LanguageConfig;
using controller::LianJiCtrl;
using model::LianJiDefine;
using model::LianJiMgr;
using Module::market::num;

namespace {
constexpr const char* LJ_BTN_ONE = "_N_btn_1";
constexpr const char* LJ_BTN_TEN = "_N_btn_10";
constexpr const char* LJ_HELP = "_N_bitmap_bg_tips";
constexpr const char* LJ_ONE_DIAMOND = "_N_1time_diamond";
constexpr const char* LJ_ONE_COST = "_N_1time_label";
constexpr const char* LJ_TEN_COST = "_N_10time_label";
constexpr const char* LJ_FREE = "_N_label_free";
constexpr const char* LJ_POOL = "_N_label_jc";
constexpr const char* LJ_LEVEL = "_N_label_ljs";
constexpr const char* LJ_EXP_BAR = "_N_bitmap_exp";
constexpr const char* LJ_LINE_BAR = "_N_canvas_linein";
constexpr const char* LJ_GOLD_BONUS = "_N_label_gold_value";
constexpr const char* LJ_RESULT_GOLD = "_N_label_resultgold";
constexpr const char* LJ_RESULT_GRADE = "_N_label_resulttext";
constexpr const char* LJ_RESULT_BACK = "_N_canvas_goldresult";
constexpr const char* LJ_RESULT_BG = "_N_canvas_goldbg";
constexpr double LJ_EFFECT_X = 323, LJ_EFFECT_Y = 243;
constexpr double LJ_GRADE_CENTRE_WIDTH = 640;
}  // namespace

// Keeps the page on the juggler without the juggler owning the page.
class LianjiView::Tick : public engine::animation::IAnimatable {
public:
    explicit Tick(LianjiView* owner) : mOwner(owner) {}
    void advanceTime(double seconds) override {
        if (mOwner) mOwner->advanceTime(seconds);
    }
    void detach() { mOwner = nullptr; }

private:
    // Not owned: the page must call detach() before it is destroyed, as its destructor does.
    LianjiView* mOwner;
};

LianjiView::LianjiView() : mTick(std::make_shared<Tick>(this)) {
    setKey(KEY);
    setUiRPath(LAYOUT);
    setBackgroundKey(BACKGROUND);
    setBtnStyle(0);
}

LianjiView::~LianjiView() {
    // Cancelling ends the juggler's registration. Detaching covers a Tick that something else
    // still holds, whose next advanceTime then does nothing.
    mTicking.cancel();
    mTick->detach();
}

std::string LianjiView::gradePicture(int32_t grade) {
    switch (grade) {
        case LianJiDefine::TYPE_GET_NORMAL: return std::string(GRADE_DIR) + "wz_pt.png";
        case LianJiDefine::TYPE_GET_BIG: return std::string(GRADE_DIR) + "wz_cg.png";
        case LianJiDefine::TYPE_GET_SUPER: return std::string(GRADE_DIR) + "wz_dcg.png";
        // The empty path tells updateView to load no picture.
        default: return "";
    }
}

// Added to the y of the result background: with the background at 100, a super hit is placed at
// 140 and other grades at 105.
int32_t LianjiView::gradeDrop(int32_t grade) { return grade == LianJiDefine::TYPE_GET_SUPER ? 40 : 5; }

void LianjiView::onInitView() {
    // The designed widths are the full lengths of the bars and have to be read before updateView
    // resizes them; read later, a shrunken bar would count as full.
    if (auto* line = q(LJ_LINE_BAR)) _expBarLength = std::trunc(line->width());
    if (auto* bar = q(LJ_EXP_BAR)) _expBarLength2 = std::trunc(bar->width());
    bindTouchEvent(
        LJ_BTN_ONE, [] { LianJiCtrl::getInstance()->requestLianJi(LianJiDefine::TYPE_LIANJI_1); }, LJ_BTN_TEN,
        [] { LianJiCtrl::getInstance()->requestLianJi(LianJiDefine::TYPE_LIANJI_10); }, LJ_HELP,
        [] {
            ::common::Events::GameDispatcher::sendNotify(
                GameBase::WindowMgr::model::PopKey::showEvent(LianJiCtrl::TIP_KEY));
        });
    setText("_N_10time_sld_2", LanguageConfig::Get(TEXT_FIXED_2));
    setText("_N_10time_sld", LanguageConfig::Get(TEXT_FIXED_1));
    setText(LJ_BTN_ONE, LanguageConfig::Get(TEXT_TRY) + "1" + LanguageConfig::Get(TEXT_TIMES));
    setText(LJ_BTN_TEN, LanguageConfig::Get(TEXT_TRY) + "10" + LanguageConfig::Get(TEXT_TIMES));
    // Comes last because it needs the bar lengths taken above.
    updateView();
}

void LianjiView::updateView() {
    // The controller may call this on a page whose layout is not built yet; onInitView calls it
    // again when it is.
    if (!layoutBuilt()) return;
    auto mgr = LianJiMgr::getInstance();
    if (const auto& info = mgr->lianJiInfo) {
        const int32_t free = num(info->c_freeTimes);
        // Cost and free label exclude each other: 0 free tries shows the diamond and the cost, 1
        // or more shows the free label.
        setVisible({LJ_ONE_DIAMOND, LJ_ONE_COST}, free < 1);
        setVisible({LJ_FREE}, free >= 1);
        setText(LJ_FREE, LanguageConfig::Get(TEXT_FREE) + std::to_string(free));
        setText(LJ_ONE_COST, getNumString(info->a_nextCost));
        setText(LJ_TEN_COST, getNumString(info->b_nextTenCost));
        setText(LJ_POOL, getNumString(info->f_pool));
        const int32_t lv = num(info->g_lianjiLv);
        setText(LJ_LEVEL, LanguageConfig::substitute(TEXT_LEVEL, {runtime::Value(lv)}));
        if (auto* bar = q(LJ_EXP_BAR)) {
            auto next = mgr->getNextLianExpGoldByLv(lv);
            // The experience needed is in the row of the next level. At level 4, row 5 is the
            // divisor, so 50 of 200 fills a quarter of the bar; with no next row the bar is full.
            bar->setWidth(next ? LianJiMgr::barWidth(num(info->h_lianExp), next->exp, _expBarLength2) : _expBarLength2);
        }
        auto current = mgr->getCurrentExpGoldByLv(lv);
        setText(LJ_GOLD_BONUS, "+" + std::to_string(current ? current->upGold : 0));
        // This bar takes both its value and its maximum from the server's state, not from the
        // level table.
        if (auto* line = q(LJ_LINE_BAR))
            line->setWidth(LianJiMgr::barWidth(num(info->d_exp), num(info->e_maxExp), _expBarLength));
    }
    // Hidden first, so the gold and the grade stay out of sight until the effect has ended.
    showResult(false);
    const auto& result = mgr->getInfo;
    // Until a try has been answered there is no result, and the group stays hidden.
    if (!result) return;
    lianJiEffect();
    setText(LJ_RESULT_GOLD, getNumString(result->a_gold));
    auto* back = q(LJ_RESULT_BG);
    // The grade picture is placed relative to the result background, or to 0 if the layout has
    // none. A background at 300.7 is cut to 300, so a super hit gets 340.
    const double y = back ? std::trunc(back->y()) : 0;
    const int32_t grade = num(result->b_type);
    const std::string picture = gradePicture(grade);
    if (!picture.empty())
        loadSingleAndFill(LJ_RESULT_GRADE, picture, {Align{LJ_GRADE_CENTRE_WIDTH, std::nullopt, y + gradeDrop(grade)}});
}

void LianjiView::showResult(bool visible) { setVisible({LJ_RESULT_GOLD, LJ_RESULT_GRADE, LJ_RESULT_BACK, LJ_RESULT_BG}, visible); }

// The gold label can stand for the whole group because showResult switches its four parts
// together.
bool LianjiView::resultShown() const {
    auto* gold = q(LJ_RESULT_GOLD);
    return gold && gold->visible();
}

void LianjiView::lianJiEffect() {
    // The movie and its listeners are made once and reused, so a later try does not add a second
    // pair of callbacks.
    if (!_ljEffect) {
        _ljEffect = std::make_shared<common::Display::EffectMovie>("", 1, runtime::Point(LJ_EFFECT_X, LJ_EFFECT_Y));
        addChild(_ljEffect);
        auto done = engine::events::EventListener([this] { onEffectComplte(); });
        mEffectSubs += _ljEffect->addEventListener(common::Display::EffectMovie::EVENT_COMPLETE, done);
        // Without its animation the result still shows.
        mEffectSubs += _ljEffect->addEventListener(common::Display::EffectMovie::EVENT_LOAD_FAILED, done);
    } else {
        // A new result may arrive while the effect still plays, so it is stopped before being
        // reset.
        _ljEffect->Stop();
    }
    _ljEffect->ResetAndPlay(EFFECT);
}

void LianjiView::onEffectComplte() { showResult(true); }

void LianjiView::advanceTime(double seconds) {
    _curTime += seconds;
    if (_curTime - _lastTime > REFRESH_SECONDS) {
        // Takes the current time and not the last mark plus one interval, so a frame as long as
        // three intervals sends one request, not three.
        _lastTime = _curTime;
        LianJiCtrl::getInstance()->requestLianJiInfo();
    }
}

void LianjiView::onActive() {
    ContentView::onActive();
    // Dropping an earlier registration keeps a repeated activation from ticking twice per frame,
    // which would make the page's clock run at double speed.
    mTicking.cancel();
    if (auto* juggler = engine::core::Engine::juggler()) mTicking = juggler->add(mTick);
}

void LianjiView::onDeactive() {
    mTicking.cancel();
    ContentView::onDeactive();
}

void LianjiView::OnPutIntoPool() {
    // A pooled page stays alive, so its tick has to end here or it could go on requesting the
    // state while out of sight.
    mTicking.cancel();
    ContentView::OnPutIntoPool();
    // Without a controller (its teardown) there is nothing left to float.
    if (const auto& ctrl = ::common::Singleton<LianJiCtrl>::slot()) ctrl->pageGone();
}

void LianjiView::dispose() {
    mTicking.cancel();
    // The callbacks capture this, so they are dropped before the effect is disposed and cannot
    // reach a page that is being torn down.
    mEffectSubs.clear();
    if (auto effect = std::move(_ljEffect)) effect->dispose();
    ContentView::dispose();
}

}  // namespace Module::lianji::view
