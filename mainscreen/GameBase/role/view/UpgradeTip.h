#pragma once
// The level-up tip: portrait and name, old and new level, the growth of the
// line-up cost cap and the energy the levels gave, and an OK button that
// closes the prompt. Its layout file is read once.
//
// It also holds the rating request of channel 14 (other features use it too):
// an OK on a prompt that crossed one of two configured levels asks the server
// whether the account has rated the game (4206); if not, an alert invites the
// player; after an OK there, the application's return from the rating page
// reports the rating (4205) once.
#include <cstdint>
#include <memory>
#include <string>

#include "net/Socket/welfareCmd/CCMD4205.h"
#include "net/Socket/welfareCmd/CCMD4206.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace runtime {
class ByteArray;
class Event;
}  // namespace runtime
namespace engine::events {
class Event;
}
namespace Socket::welfareCmd {
class SCMD4206;
}
namespace common::uiComponents {
class CloseEvent;
}

namespace GameBase::role::view {

struct LevelUp {
    int32_t oldLevel = 0;
    int32_t newLevel = 0;
    std::string roleName;
};

class UpgradeTip : public WindowMgr::view::ModuleBaseView {
    VELMORA_SINGLETON_WITH_TEXT(UpgradeTip, Shared, getInstance, Account, "single instance error .UpgradeTip")
public:
    static constexpr const char* LAYOUT = "role/Role_Lvup.ui";
    static constexpr const char* HEAD_FOLDER = "Assets/ModelPic/Player/Head/";
    // Ids of the two rating levels in the system value table.
    static constexpr int32_t ACCOUNT_LEVEL = 98;
    static constexpr int32_t ACCOUNT_NEXT_LEVEL = 182;
    static constexpr int32_t RATING_CHANNEL = 14;
    static constexpr int32_t CMD_RATED = Socket::welfareCmd::CCMD4205::CMD;
    static constexpr int32_t CMD_RATING_STATE = Socket::welfareCmd::CCMD4206::CMD;
    static constexpr int32_t RATED = 1;
    // The argument with which the rating page hands the player back to the game.
    static constexpr const char* RATING_RETURN = "rating-return";
    static constexpr int32_t TEXT_GAIN = 1436, TEXT_LEVEL = 1437, TEXT_ENERGY = 230, TEXT_OK = 305;
    static constexpr int32_t TEXT_RATE_INVITE = 1479, TEXT_RATE_OK = 1264, TEXT_RATE_CANCEL = 1265;
    static constexpr int32_t TEXT_RATED = 1268;

    // A rating is pending (the player chose OK in the rating alert).
    static inline bool flag = false;
    static inline bool hasCommented = false;
    // Whether an answer "not rated yet" shows the rating alert.
    static inline bool showCommentAlert = false;

    static std::shared_ptr<UpgradeTip> existing();
    // resetInstance(): drops the tip and the rating state.
    void endSingleton();

    UpgradeTip();
    ~UpgradeTip() override;
    std::string className() const override { return "UpgradeTip"; }

    void setData(const LevelUp& record);
    const std::shared_ptr<LevelUp>& value() const { return _value; }
    engine::display::Sprite* content() const { return _skin.get(); }
    void getCommentState();
    static void setFlag() { flag = true; }
    static void clearFlag() { flag = false; }
    static bool testFlag() { return flag; }
    void dispose() override;

    void loadComplete(const runtime::ByteArray& bytes);
    void onTouchHandle(engine::events::Event* event);
    void onCommentStateHandle(const std::shared_ptr<Socket::welfareCmd::SCMD4206>& message);
    void rateUs(common::uiComponents::CloseEvent* event);
    void onInvoke(runtime::Event* event);
    void send4205();

private:
    void setTextOf(const std::string& name, const std::string& text);

    std::shared_ptr<LevelUp> _value;
    runtime::Subscriptions mSubs;
    runtime::Subscription mOkTouch;
};

}  // namespace GameBase::role::view
