/*
 * Holds what the hall page keeps between calls: three goods lists, a chosen line, three prize
 * backgrounds, and the cover with its mark. The public methods take a difficulty or a setting key,
 * while the protected and lifecycle overrides are the points where the window framework calls in.
 * Parts held by shared_ptr are owned here, and the accessors only lend them out.
 */
#pragma once
// The hero hall page (window key 79): the three difficulties with their
// rewards, the chosen one kept in the local setting "yld", the way on to the
// enemy page, and a dark cover with the finished mark while no entries are left.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"

namespace engine::display {
class Image;
}
namespace engine::events {
class TouchEvent;
}
namespace common::Consts {
class ColorTxt;
}
namespace common::uiComponents {
class BitmapEx;
}

namespace Module::huizhangcopy::view {

// Named only, since a shared_ptr or plain pointer can be held to an incomplete type. Code that
// creates these objects or calls into them needs their full headers.
class HasFinishedMark;
class YLGoodsList;

class YingLingDianCopyView : public GameBase::Main::view::ContentView {
public:
    static constexpr const char* LAYOUT = "ylhouse/ylhouse_prize.ui";
    static constexpr const char* SETTING_KEY = "yld";
    static constexpr const char* PRIZE_BG = "Assets/singleTexture/contentbg/16.png";
    static constexpr const char* CLICK_PREFIX = "_N_click_";
    static constexpr const char* RANK_PREFIX = "_N_bitmap_rank";
    static constexpr int32_t DEFAULT_DIFFICULTY = 2;
    static constexpr int32_t TEXT_CHOSEN = 1699;
    static constexpr int32_t ENEMY_CONTENT = 60;
    static constexpr uint32_t COVER_COLOR = 0x77000000;

    YingLingDianCopyView();
    ~YingLingDianCopyView() override;
    std::string className() const override { return "YingLingDianCopyView"; }

    void showType(int32_t type);
    void changeType(const std::string& type);
    int32_t getSettingValue(const std::string& key);
    void changeSettingData(const std::string& key, int32_t value);
    void updateGoodsList();
    void showPrizeBg();
    void drawBg();
    void nextHandler();
    void _N_click_TouchHandler(engine::events::TouchEvent* event);
    void _N_bitmap_rankTouchHandler(engine::events::TouchEvent* event);

    void onActive() override;
    void onDeactive() override;
    void OnGetFromPool() override;

    YLGoodsList* goodsList(int32_t type) const;
    // Lends a plain pointer without sharing ownership. It is null while no cover is held, so
    // callers must test it and not store it.
    engine::display::Image* cover() const { return _img.get(); }
    HasFinishedMark* finishedMark() const { return _hasFinishedMark.get(); }
    const std::shared_ptr<::common::Consts::ColorTxt>& chosenLine() const { return _clorTypeTf; }

protected:
    void onInitView() override;
    const GameBase::WindowMgr::view::TouchHandlerTable* touchHandlers() const override;

private:
    void removeCover();

    // These pointers keep their lists alive. The three backgrounds further down are plain pointers
    // that keep nothing alive, so they hold good only as long as their owner does.
    std::shared_ptr<YLGoodsList> _goodsListI;
    std::shared_ptr<YLGoodsList> _goodsListII;
    std::shared_ptr<YLGoodsList> _goodsListIII;
    std::shared_ptr<::common::Consts::ColorTxt> _clorTypeTf;
    ::common::uiComponents::BitmapEx* _prizeBgI = nullptr;
    ::common::uiComponents::BitmapEx* _prizeBgII = nullptr;
    ::common::uiComponents::BitmapEx* _prizeBgIII = nullptr;
    std::shared_ptr<engine::display::Image> _img;
    std::shared_ptr<HasFinishedMark> _hasFinishedMark;
};

}  // namespace Module::huizhangcopy::view
