#pragma once
// The older album (content page 301): the hero groups, most complete first,
// filtered by bonus kind from a drop-down menu that closes at the next touch
// anywhere, with the count of complete groups over all groups. A group's hero
// counts as collected when the chapter codex holds its main hero.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Module::tujian::model {
class TuJianZuHeVo;
}

namespace Module::tujian::view {

class TuJianList;
class TuJianMenu;

class TuJian : public GameBase::Main::view::ContentView {
public:
    using Group = std::shared_ptr<model::TuJianZuHeVo>;
    static constexpr int32_t KEY = 301;
    static constexpr const char* LAYOUT = "tujian/tujian.ui";
    static constexpr int32_t TEXT_TITLE = 1311, TEXT_GROUPS = 1312, TEXT_SORT = 1313;
    static constexpr double MENU_X = 320, MENU_DY = 70;

    TuJian();
    ~TuJian() override;
    std::string className() const override { return "TuJian"; }

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void onActive() override;
    void dispose() override;

    void onListUpdate();
    void onSelectTypeHandle(int32_t kind);
    void changeItemDataBySelectType();
    void setLabelGroup2();
    void onPaiXuHandle();
    void onCloseHandler();
    void hideMenu();

    static uint32_t calcYingLingLightNum(const model::TuJianZuHeVo& vo);
    // The label of kinds 0 to 4 (text 257, then 1618 to 1621).
    static std::string kindLabel(int32_t kind);

    int32_t selectType() const { return _selectType; }
    const std::vector<Group>& shown() const { return _shown; }
    TuJianList* grid() const { return _grid.get(); }
    TuJianMenu* menu() const { return _menu.get(); }
    std::string countText() const;

protected:
    void onInitView() override;

private:
    void addEvent();
    void delEvent();

    int32_t _selectType = 0;
    int32_t _touchTimes = 0;
    std::shared_ptr<TuJianList> _grid;
    std::shared_ptr<TuJianMenu> _menu;
    std::vector<Group> _shown;
    runtime::Subscriptions mEvents;
    runtime::Subscriptions mTouches;
    runtime::Subscription mStageTouch;
};

}  // namespace Module::tujian::view
