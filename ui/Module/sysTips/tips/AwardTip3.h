#pragma once
// The award list tip: lists several awards under a heading, on the tips layer
// over a dimmed screen. Awards that arrive while it is open are merged in (a
// kind and id already listed adds its count, others are appended) under the
// heading of the first list; closing forgets them. Awards sent before the
// layout is built are shown, merged, once it is.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Socket::itemCmd {
class SCMD1299Info;
}
namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}

namespace Module::sysTips::tips {

class AwardList;

class AwardTip3 : public GameBase::WindowMgr::view::ModuleBaseView {
    VELMORA_SINGLETON(AwardTip3, Ref, getInstance, Process)
public:
    // resetInstance() takes the tip off the screen first.
    void endSingleton();
    using Award = std::shared_ptr<Socket::itemCmd::SCMD1299Info>;
    static constexpr const char* LAYOUT = "welfare/welfare_award_tips3.ui";
    static constexpr int32_t TEXT_CLOSE = 634;

    AwardTip3();
    ~AwardTip3() override;
    std::string className() const override { return "AwardTip3"; }

    void showTip(const std::vector<Award>& list, const std::string& des);
    void closeAwardTip3();

    const std::vector<Award>& list() const { return _arr; }
    const std::string& caption() const { return _des; }
    bool isOpen() const;
    AwardList* awardList() const { return _list.get(); }

protected:
    void onInitView() override;

private:
    void drawBg();
    void onTouchHandler(engine::events::Event* event, const runtime::Value& data);
    void close();

    std::vector<Award> _arr;
    // The rows of _arr by type and configuration, so a long list merges in one pass.
    std::unordered_map<uint64_t, std::vector<Award>> _rowsByKey;
    std::string _des;
    engine::text::TextField* _txt1 = nullptr;
    std::shared_ptr<AwardList> _list;
    std::shared_ptr<engine::display::Image> _img;
    runtime::Subscription mClose;
};

}  // namespace Module::sysTips::tips
