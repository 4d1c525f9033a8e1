#pragma once
// What finished expeditions brought in: one row per mine with its turns and
// awards under a heading, laid on the tips layer above everything. Messages
// that come before the player closes it are merged into the rows shown, mine
// by mine and award by award; closing forgets them.
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Socket::villageCmd {
class SCMD5006Award;
class SCMD5006Info;
}  // namespace Socket::villageCmd
namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}

namespace Module::village::view {

class VillageDunAwardList;

class VillageDunAwardView : public GameBase::WindowMgr::view::ModuleBaseView {
    VELMORA_SINGLETON(VillageDunAwardView, Shared, getInstance, Account)
public:
    using Awards = std::vector<std::shared_ptr<Socket::villageCmd::SCMD5006Info>>;
    using AwardList = std::vector<std::shared_ptr<Socket::villageCmd::SCMD5006Award>>;
    static constexpr const char* LAYOUT = "village/village_dun_award.ui";
    static constexpr const char* CLASS_LAYOUT = "village/village_dun_award_item.ui";
    static constexpr uint32_t BACKDROP = 0xD9000000;
    // A village has a handful of mines: a list naming more is cut here, so a bad
    // answer cannot make the list's per-row resorting run for ever.
    static constexpr size_t MAX_RECORDS = 64;

    VillageDunAwardView();
    ~VillageDunAwardView() override;
    std::string className() const override { return "VillageDunAwardView"; }

    void showTip(const Awards& list, const std::string& title);
    // Adds the second list's amounts into the first's equal awards (same kind
    // and definition), appends the others, and returns the first.
    static AwardList& merge_award(AwardList& existing, const AwardList& added);
    void onTouchHandler();

    // The records gathered since the last closing and their heading.
    const Awards& records() const { return _arr; }
    const std::string& heading() const { return _des; }
    VillageDunAwardList* list() const { return _list.get(); }
    bool shown() const;

protected:
    void onInitView() override;

private:
    void initEventListener();
    void drawBg();
    void showRecords();

    std::shared_ptr<VillageDunAwardList> _list;
    std::string _des;
    Awards _arr;
    engine::text::TextField* _txt1 = nullptr;
    std::shared_ptr<engine::display::Image> _img;
    runtime::Subscriptions mCalls;
};

}  // namespace Module::village::view
