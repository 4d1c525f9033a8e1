#pragma once
// One mine of the expedition page: its number, name and background, the heroes
// sent in walking a track from left to right as the run goes on, the monsters
// still ahead of them, and one state line (locked, reward waiting, paused,
// running, settling). A mine not yet open shows only its name and the town hall
// level that opens it. Refreshes (setInfo) change texts, colours, visibility and
// positions only; pictures load in fillPic, when the slot is built and on
// "DUN_INFO_CHANGE".
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Socket::villageCmd {
class SCMD5000Info;
}
namespace common::Display {
class EffectMovie;
}
namespace common::uiComponents {
class BitmapEx;
}
namespace engine::display {
class Sprite;
}
namespace engine::text {
class TextField;
}

namespace Module::village::view {

class VillageDunItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Record = std::shared_ptr<Socket::villageCmd::SCMD5000Info>;
    static constexpr const char* LAYOUT = "village/village_dun_item.ui";
    static constexpr const char* BG_PATH = "Assets/singleTexture/mineBg/";
    static constexpr const char* HEAD_PATH = "Assets/ModelPic/Player/Head/";
    static constexpr const char* MONSTER_PATH = "Assets/ModelPic/Monster/Head/";
    static constexpr const char* MARK_PATH = "Assets/Effects/Battle/Icon/new/";
    static constexpr const char* MARK_ROLE = "Assets/Effects/Battle/Icon/new/role.png";
    static constexpr const char* DIG_EFFECT = "Assets/Ui/village/effect/chutou.atf";
    static constexpr const char* FRAME_MONSTER = "village8";
    static constexpr const char* FRAME_BOSS = "village7";
    static constexpr const char* ATLAS = "main";
    static constexpr const char* TAKE_AWARD = "点击领取奖励";
    static constexpr const char* PAUSED = "探索暂停,请派出英灵";
    static constexpr const char* SETTLING = "探索完成,结算中..";
    static constexpr const char* OPENS_AT = "市政厅";
    static constexpr const char* OPENS_AT_LEVEL = "级开启该地下城";
    static constexpr uint32_t GREEN = 0x00FF00, RED = 0xFF0000, WHITE = 0xFFFFFF;
    static constexpr int32_t HEROES = 5;
    static constexpr int32_t MONSTERS = 8;
    // Only the first seven monster rows have a mark that refreshes show or hide.
    static constexpr int32_t SHOWN_MONSTERS = 7;
    // Icons below this are marks, others monster ids.
    static constexpr int32_t FIRST_MONSTER_ICON = 11;
    static constexpr double TRACK_X = 180, TRACK_LENGTH = 310;
    static constexpr double HERO_STEP = 40, HERO_RAISE = 7;
    static constexpr double DIG_Y = 103, DIG_AHEAD = 20, DIG_SECONDS = 120;
    static constexpr int32_t DIG_FRAME_RATE = 15;
    static constexpr double MONSTER_FRAME = 30, BOSS_FRAME = 40, FRAME_LEFT = 6, FRAME_UP = 10;
    static constexpr double MARK_ONE_Y = 92, MARK_ROLE_Y = 95;

    const double SMALL_Y = 97;
    const double SMALL_MON_Y = 90;
    const double BIG_MON_Y = 80;

    explicit VillageDunItem(Record vo = nullptr);
    ~VillageDunItem() override;
    std::string className() const override { return "VillageDunItem"; }

    static double getX(double progress) { return TRACK_X + TRACK_LENGTH * progress; }

    void setInfo(const Record& vo);
    void fillPic();
    void showPic(int32_t index, int32_t icon, double position);
    void addListener();
    void remove();
    void PlayEffect();
    void OnCircleEffEnd2();
    void dispose() override;

    const Record& vo() const { return _vo; }
    bool listening() const { return _isListener; }
    bool playing() const { return _playing; }
    const std::shared_ptr<::common::Display::EffectMovie>& digging() const { return _CircleEff2; }
    engine::display::Sprite* hero(int32_t n) const { return n >= 1 && n <= HEROES ? _roleArr[n] : nullptr; }
    ::common::uiComponents::BitmapEx* monster(int32_t i) const { return i >= 0 && i < MONSTERS ? _monArr[i] : nullptr; }
    ::common::uiComponents::BitmapEx* monsterFrame(int32_t i) const {
        return i >= 0 && i < MONSTERS ? _monBgArr[i] : nullptr;
    }
    engine::text::TextField* stateLine() const { return _time; }
    // Nothing the slot shows still waits for a picture or its digging clip.
    bool settled() const;

protected:
    void onInitView() override;

private:
    void init();
    // setInfo and fillPic in one: `pictures` loads what fillPic loads.
    void refresh(bool pictures);
    void fill(::common::uiComponents::BitmapEx* target, const std::string& path, std::string& shown);

    Record _vo;
    engine::text::TextField* _name = nullptr;
    engine::text::TextField* _time = nullptr;
    engine::text::TextField* _openDes = nullptr;
    ::common::uiComponents::BitmapEx* _bg = nullptr;
    ::common::uiComponents::BitmapEx* _award = nullptr;
    std::array<engine::display::Sprite*, HEROES + 1> _roleArr{};
    std::array<::common::uiComponents::BitmapEx*, HEROES + 1> _headArr{};
    std::array<::common::uiComponents::BitmapEx*, MONSTERS> _monArr{};
    std::array<::common::uiComponents::BitmapEx*, MONSTERS> _monBgArr{};
    std::shared_ptr<::common::Display::EffectMovie> _CircleEff2;
    bool _playing = false;
    bool _isListener = false;
    // What each picture shows, so a reload of the same file loads nothing.
    std::string mBgShown;
    std::array<std::string, HEROES + 1> mHeadShown;
    std::array<std::string, MONSTERS> mMonShown;
    // The layout's size of each monster picture, which a monster's head keeps.
    std::array<std::pair<double, double>, MONSTERS> mMonSize{};
    std::weak_ptr<const void> mNameShown;
    runtime::Subscriptions mBus;
    runtime::Subscriptions mEffect;
};

}  // namespace Module::village::view
