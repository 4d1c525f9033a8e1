#pragma once
// The hero picker page: the purpose's title and info line, the sort menu and
// the hero list. Picks for the captain and the two line-ups change the line-up
// at once; a one-pick purpose goes back as soon as a hero is picked.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "net/Socket/MercId.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::Consts {
class ColorTxt;
}
namespace common::uiComponents {
class Scale9Button;
}
namespace engine::text {
class TextField;
}
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}

namespace Module::YingLingNew::SelectHelper::view {

class YLSelectBtn;
class YLSelectList;

class YLSelectView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 34;
    static constexpr const char* LAYOUT = "yingling/yingling_select.ui";
    // Full-team tips of the purposes with a pick limit above one.
    static constexpr int32_t TEXT_LENT = 111;
    static constexpr int32_t TEXT_FULL_MAIN = 112;
    static constexpr int32_t TEXT_FULL_MATE = 113;
    static constexpr int32_t TEXT_FULL_EXCHANGE = 1708;
    // The layout's note for a purpose that offers no hero, shown only then.
    static constexpr const char* EMPTY_NOTE = "_N_label_empty";

    YLSelectView();
    ~YLSelectView() override;

    void dataBuilder();
    void setCurrentMod();
    void updateList();
    void updateInfo();
    // The info line's segments ({text, color?}) for the current purpose.
    runtime::Array infoLine() const;
    // A tap on the hero `merc` in the list.
    void clickCard(const std::shared_ptr<Start::model::vo::MercBaseInfo>& merc);
    void operate(int32_t type, Socket::MercId id, bool select);
    void sortChange(int32_t sort);

    void onDeactive() override;
    void OnPutIntoPool() override;
    void OnGetFromPool() override;

    YLSelectList* list() const { return _list.get(); }
    const std::vector<std::shared_ptr<YLSelectBtn>>& sortButtons() const { return _btnArr; }
    engine::display::Sprite* sortMenu() const { return _tabs; }
    std::string className() const override { return "YLSelectView"; }

protected:
    void onInitView() override;

private:
    void captainInfo(runtime::Array& runs) const;
    void growthInfo(int32_t type, runtime::Array& runs) const;
    void removeAllBtn();
    void btnSTouchHandler();
    void onCloseHandler(engine::events::Event* e);
    void addEvent();
    void removeEvent();

    std::shared_ptr<YLSelectList> _list;
    std::shared_ptr<::common::Consts::ColorTxt> _info;
    engine::text::TextField* _des = nullptr;
    ::common::uiComponents::Scale9Button* _btnS = nullptr;
    std::vector<std::shared_ptr<YLSelectBtn>> _btnArr;
    engine::display::Sprite* _tabs = nullptr;
    int32_t _touchTimes = 0;
    runtime::Subscription mListSelect, mBtnS, mStageTouch;
    runtime::Subscriptions mBus;
};

}  // namespace Module::YingLingNew::SelectHelper::view
