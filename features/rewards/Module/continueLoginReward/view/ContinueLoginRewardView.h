#pragma once
// The consecutive-login card pop-up: the six cards of the current turn, the
// draws left and the progress line. Opened with draws left it plays its show
// (face up for a second, flipped, gathered in the middle and dealt back one by
// one on the frame event); a touch on a back then draws, and the card won is
// moved to the touched place, blinks and its award tip shows.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace engine::display {
class Sprite;
}
namespace Module::continueLoginReward::vo {
struct LoginRewardVo;
}

namespace Module::continueLoginReward::view {

class ContinueLoginRewardView : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr const char* LAYOUT = "ContinueLoginReward/login_award.ui";
    static constexpr const char* CARD_BG = "Assets/GoodsIcon/75.png";
    static constexpr const char* CARD_BACK = "Assets/GoodsIcon/2000.png";
    static constexpr const char* POP_BG = "Assets/singleTexture/contentbg/23.png";
    static constexpr const char* HEAD_DIR = "Assets/ModelPic/Player/Head/";
    static constexpr int32_t SHOWNUM = 6;
    static constexpr double FACE_UP_MS = 1000;
    static constexpr double FLIP_MS = 500;
    static constexpr double GATHER_AFTER_FLIP_MS = 1700;
    static constexpr int32_t BLINK_FRAMES = 40;
    static constexpr int32_t TEXT_PROGRESS = 1613;
    static constexpr int32_t TEXT_NO_DRAW = 1614;
    static constexpr int32_t TEXT_AWARD = 234;
    static constexpr int32_t TEXT_NO_INFO = 22;
    static constexpr int32_t NO_INFO_ITEM = 5140;

    ContinueLoginRewardView();
    ~ContinueLoginRewardView() override;

    void setIsPop(bool value) override;

    // The show's steps, each also run by its timer or the frame event.
    void playEffext();
    void run();
    void cycleRun();
    void updateLoginRewardVo();
    void onSpriteTouchhandler(engine::display::Sprite* card);
    void onBtnTouchhandler(engine::display::Sprite* card);
    void updateLoginRewardInfo();
    void startBlick();
    void endBlick();
    // The server refused the draw (9002 903 or 904): the next touch may draw again.
    void drawRefused() { mDrawOut = false; }

    // Card n (1 to 6).
    engine::display::Sprite* card(int32_t n) const { return _spriteArr[n - 1]; }
    bool isNowPop() const { return _isNowPop; }
    bool dealing() const { return mDeal.active(); }
    bool blinking() const { return mBlink.active(); }
    bool drawOut() const { return mDrawOut; }
    // Where the deal has card n (1 to 6), in doubles as it computes them.
    std::pair<double, double> dealAt(int32_t n) const { return {mDealAt[2 * (n - 1)], mDealAt[2 * (n - 1) + 1]}; }
    static double placeX(int32_t n) { return arr[2 * (n - 1)]; }
    static double placeY(int32_t n) { return arr[2 * (n - 1) + 1]; }
    static constexpr double positionX = 238.75, positionY = 350;

    void dispose() override;
    std::string className() const override { return "ContinueLoginRewardView"; }

protected:
    void onInitView() override;

private:
    static constexpr std::array<double, 12> arr = {52, 216.55, 238.75, 216.55, 425.5, 216.55,
                                                   52, 462.3,  238.75, 462.3,  425.5, 462.3};
    void setRewardInfo(engine::display::Sprite* card, const vo::LoginRewardVo& row);
    void showBack(engine::display::Sprite* card);
    void clearSelected();
    void swapPosition(const std::shared_ptr<vo::LoginRewardVo>& row);
    void resetPosition();
    void stopShow();
    void iconAlpha(engine::display::Sprite* card, double alpha);
    void fill(engine::display::Sprite* card, const std::string& name, const std::string& path);

    std::array<engine::display::Sprite*, SHOWNUM> _spriteArr{};
    engine::display::Sprite* _selectItem = nullptr;
    engine::display::Sprite* flickSprite = nullptr;
    bool _isNowPop = false;
    int32_t _count = 0;
    uint32_t setTimeI = 0, setTimeII = 0;
    std::array<uint32_t, SHOWNUM> mFlips{};
    int32_t index = 0;
    // The deal's positions; the sprites get them rounded to their own precision.
    std::array<double, 12> mDealAt{};
    // A draw (3903) is out and its reveal has not started.
    bool mDrawOut = false;
    runtime::Subscription mDeal, mBlink;
    runtime::Subscriptions mSubs, mCardSubs;
    std::array<bool, SHOWNUM> mCardBound{};
};

}  // namespace Module::continueLoginReward::view
