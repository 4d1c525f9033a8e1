#pragma once
// The expedition hero choice (key 359) of the selected mine: the mine's name,
// wood and goods, the heroes on it, the time left or the outcome, the price of
// finishing at once and one action button (take the reward or finish now);
// the heroes that may be sent, each identity once; up and down step between
// mines. Every request goes through the village controller.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace common::Consts {
class ColorTxt;
}
namespace common::uiComponents {
class BitmapEx;
class Scale9Button;
}  // namespace common::uiComponents
namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace Module::YingLingNew::Start::model {
class YLStartManager;
}

namespace Module::village::view {

class VillageDunChooseList;

class VillageDunChooseView : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr const char* LAYOUT = "village/village_choose_yl.ui";
    static constexpr const char* CLASS_LAYOUT = "village/village_choose_yl_list.ui";
    static constexpr const char* BG = "Assets/singleTexture/contentbg/23.png";
    static constexpr const char* LIST_BG = "Assets/singleTexture/contentbg/18.png";
    static constexpr const char* HEAD_PATH = "Assets/ModelPic/Player/Head/";
    static constexpr int32_t HEADS = 5;
    static constexpr int32_t TEXT_PAUSED = 1725, TEXT_MINE_FULL = 1726, TEXT_MINERS_OUT = 1722;
    static constexpr const char* TAKE_AWARD = "领取奖励";
    static constexpr const char* EXPLORED = "探索完成";
    static constexpr const char* FINISH_NOW = "马上完成";
    static constexpr int32_t REFRESH_FRAMES = 30;
    static constexpr uint32_t BACKDROP = 0xD9000000;
    static constexpr uint32_t WHITE = 0xFFFFFF, GREY = 0xAAAAAA;

    VillageDunChooseView();
    ~VillageDunChooseView() override;
    std::string className() const override { return "VillageDunChooseView"; }

    void setIsPop(bool value) override;
    void updateInfo();
    void updateByFrame();
    void updateList();
    void updateListNotSort();
    // Each hero identity once, in its highest-star form; none that is out on
    // another mine unless a form of it is on this one; this mine's heroes always.
    std::vector<int32_t> filtRoles(const std::vector<int32_t>& collected, const std::vector<int32_t>& current,
                                   const std::vector<int32_t>& used);
    std::vector<int32_t> getMainArr(const std::vector<int32_t>& ids);
    // True when a goes before b: this mine's heroes first, then by stars, state and id, each descending.
    bool sortFun(int32_t a, int32_t b);
    void selectCard(int32_t heroCfgId);
    void speed();
    void up();
    void down();
    void close();

    const std::vector<int32_t>& listArr() const { return _listArr; }
    VillageDunChooseList* list() const { return _list.get(); }

protected:
    void onInitView() override;

private:
    void init();
    void addEvent();
    void removeEvent();
    void drawBg();
    void stepTo(int32_t dun);

    std::shared_ptr<YingLingNew::Start::model::YLStartManager> _ylStarManager;
    std::shared_ptr<VillageDunChooseList> _list;
    std::array<::common::uiComponents::BitmapEx*, HEADS + 1> _roleArr{};
    std::array<std::string, HEADS + 1> mHeadShown;
    engine::text::TextField* _time = nullptr;
    engine::text::TextField* _wood = nullptr;
    std::shared_ptr<::common::Consts::ColorTxt> _goods;
    engine::text::TextField* _speedDes = nullptr;
    engine::text::TextField* _speedCost = nullptr;
    ::common::uiComponents::Scale9Button* _speedBtn = nullptr;
    engine::text::TextField* _name = nullptr;
    ::common::uiComponents::BitmapEx* _bg = nullptr;
    ::common::uiComponents::BitmapEx* _listBg = nullptr;
    std::string mBgShown, mListBgShown;
    // The dungeon row whose wood, goods and name are shown: the refreshes every
    // REFRESH_FRAMES frames rebuild them only for another row.
    std::weak_ptr<const void> mRowShown;
    std::shared_ptr<engine::display::Image> _img;
    int32_t frame = 0;
    std::vector<int32_t> _curArr;
    std::vector<int32_t> _listArr;
    runtime::Subscriptions mEvents;
    runtime::Subscriptions mCalls;
};

}  // namespace Module::village::view
