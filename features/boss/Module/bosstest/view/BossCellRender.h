#pragma once
// One boss of the trial list: head, title, level and the fight button, which
// decides whether a trial fight may start (tries, line-up, dungeon, stamina,
// price), asks the player to confirm a paid try and hands the boss's dungeon to
// the battle controller.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::events {
class Event;
}

namespace Module::bosstest::model {
class BossConstVo;
}

namespace Module::bosstest::view {

class BossCellRender : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "bosstest/bossshilian_item2.ui";
    static constexpr const char* HEAD_FOLDER = "Assets/ModelPic/Monster/Head/";
    static constexpr const char* HEAD_SUFFIX = ".png";
    // Shown for a head named by anything but a plain file name.
    static constexpr const char* HEAD_PLACEHOLDER = "Assets/ModelPic/Monster/Head/0.png";
    static constexpr const char* FIGHT_BUTTON = "_L_btn__jinru";
    static constexpr int32_t TEXT_FIGHT = 1305;
    static constexpr int32_t TEXT_CAPTION = 1304;
    static constexpr int32_t TEXT_DIGIT_FIRST = 791;  // 791..800: the words for 1..10
    static constexpr int32_t TEXT_TITLE_HEAD = 801;
    static constexpr int32_t TEXT_TITLE_ONES = 802;
    static constexpr int32_t TEXT_TITLE_TENS = 803;
    static constexpr int32_t TEXT_TITLE_TEN = 804;
    static constexpr int32_t TEXT_TITLE_TENS_TAIL = 805;
    static constexpr int32_t TEXT_TITLE_HUNDREDS = 806;
    static constexpr int32_t TEXT_TITLE_HUNDREDS_TENS = 807;
    static constexpr int32_t TEXT_TITLE_HUNDREDS_TAIL = 808;
    static constexpr int32_t TEXT_NO_TRIES = 809;
    static constexpr int32_t TEXT_NO_LINEUP = 810;
    static constexpr int32_t TEXT_NO_MONEY = 811;

    explicit BossCellRender(std::shared_ptr<model::BossConstVo> record = nullptr);
    ~BossCellRender() override;
    std::string className() const override { return "BossCellRender"; }

    const std::shared_ptr<model::BossConstVo>& data() const { return _data; }
    void setData(std::shared_ptr<model::BossConstVo> record);
    void updateView();

    std::string getLevelStr(int32_t n) const;
    // The picture of a head named in the table: a plain file name below the
    // head folder, else the placeholder (logged).
    static std::string headPath(const std::string& headId);

    void onTouchHandle(engine::events::Event* e);
    // The fight button's decision for the record shown now.
    void enterFight();

    void dispose() override;

protected:
    void onInitView() override;

private:
    std::shared_ptr<model::BossConstVo> _data;
    std::array<std::string, 11> levelText;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::bosstest::view
