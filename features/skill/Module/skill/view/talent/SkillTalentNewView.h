#pragma once
// The talent tree page (111): a hero strip, the two-page strip of the hero's
// attributes and talent skills, and the bottom panel that matches the side the
// hero is in: the next attribute level with its timed training, countdown and
// finish-now price, or the material, success rate and switches of a skill level.
#include <cstdint>
#include <memory>
#include <string>

#include "features/skill/Module/skill/control/TalentController.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::uiComponents {
class CloseEvent;
}
namespace engine::display {
class Sprite;
}
namespace engine::text {
class TextField;
}
namespace Module::Equip::view {
class EquipMerList;
}
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}
namespace Socket::yinglingCmd {
class SCMD1544AttrInfo;
class SCMD1544Info;
}  // namespace Socket::yinglingCmd
namespace Module::skill::vo {
class TalentAttr;
class TalentAttrGroup;
}  // namespace Module::skill::vo

namespace Module::skill::view::talent {

namespace item {
class AttrShowView;
class SkillShowView;
class TalentList;
}  // namespace item
class TalentPropShowView;

class SkillTalentNewView : public GameBase::Main::view::ContentView, public control::TalentTreePage {
public:
    static constexpr const char* LAYOUT = "skill/talent_new.ui";
    static constexpr int32_t PICK_PURPOSE = 20;
    static constexpr int32_t MATERIAL = 6353;
    static constexpr double SWITCH_DELAY_MS = 500;
    static constexpr int32_t TEXT_LEVEL = 1637, TEXT_TOP = 1659, TEXT_IDLE = 1650, TEXT_RUNNING = 1651;
    static constexpr int32_t TEXT_FINISH = 1638, TEXT_TRAIN = 1639, TEXT_RATE = 1640, TEXT_NO_SKILL = 1632;
    static constexpr int32_t TEXT_PLACES = 1634, TEXT_NO_RESET = 1635, TEXT_RESET = 1636, TEXT_RESET_OK = 731;
    static constexpr int32_t TEXT_SHORT = 1138, TEXT_RECHARGE = 1139, TEXT_CANCEL = 1140;
    static constexpr int32_t RECHARGE_TYPE = 5, RECHARGE_KEY = 46;

    SkillTalentNewView();
    ~SkillTalentNewView() override;
    std::string className() const override { return "SkillTalentNewView"; }

    // ---- asked by the controller ----
    void updateMerList() override;
    void setProNum() override;
    void attrPlayEffect(int32_t index) override;
    void skillPlayEffect(int32_t index) override;

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void onActive() override;
    void onDeactive() override;
    void dispose() override;

    // ---- touches ----
    void clickMer(const std::shared_ptr<YingLingNew::Start::model::vo::MercBaseInfo>& merc);
    void upgrade();
    void upgradeSkill();
    void resetSkill();
    void setAutoBuy();
    void setSkillBuy();
    void updateSpeed();
    void openTalentTipView();
    void showPropView();
    void toReset(::common::uiComponents::CloseEvent* event);
    void GoCharge(::common::uiComponents::CloseEvent* event);
    void tipHide(const std::string& button);

    // One countdown step (every frame while a training runs).
    void onTimer();
    int32_t getNowMoney() const;

    // ---- state, for tests ----
    bool isupGrading() const { return _isupGrading; }
    int32_t lastTime() const { return _lastTime; }
    int32_t moneylv() const { return _moneylv; }
    int32_t isAutoBuy() const { return _isAutoBuy; }
    int32_t isBuySkill() const { return _isBuySkill; }
    bool counting() const { return mTimer.active(); }
    bool switchPending() const { return listChangeIndexTimeuint != 0; }
    item::AttrShowView* attrShowView() const { return _attrShowView.get(); }
    item::SkillShowView* skillShowView() const { return _skillShowView.get(); }
    item::TalentList* matelist() const { return _matelist.get(); }
    Module::Equip::view::EquipMerList* merList() const { return _merList.get(); }
    TalentPropShowView* propView() const { return _talentPropShowView.get(); }

protected:
    void onInitView() override;

private:
    void initShow();
    void updateAttrShowView();
    void updateSkillShowView();
    void updateList3OrList4();
    std::shared_ptr<vo::TalentAttr> getCurrentAttrVo(const Socket::yinglingCmd::SCMD1544Info& record,
                                                     const vo::TalentAttrGroup& group);
    void listChangeList(int32_t index);
    void cancelSwitch();
    void showShortDiamonds(int32_t price);
    void addEvent();
    void removeEvent();
    void stopTimer();
    // The countdown's next step writes both texts again.
    void forgetShown();

    std::shared_ptr<Module::Equip::view::EquipMerList> _merList;
    std::shared_ptr<item::TalentList> _matelist;
    std::shared_ptr<item::AttrShowView> _attrShowView;
    std::shared_ptr<item::SkillShowView> _skillShowView;
    std::shared_ptr<TalentPropShowView> _talentPropShowView;
    std::shared_ptr<Socket::yinglingCmd::SCMD1544AttrInfo> currentShowAttr;
    engine::display::Sprite* list4 = nullptr;
    engine::text::TextField *timeTf = nullptr, *moneyTf = nullptr, *propNumTf = nullptr;
    engine::display::DisplayObject* _talentPropShowBitmap = nullptr;
    int32_t _isAutoBuy = 0;
    int32_t _isBuySkill = 0;
    int64_t _oldSelectId = 0;
    int32_t _lastTime = 0;
    int32_t _moneylv = 0;
    bool _isupGrading = false;
    uint32_t listChangeIndexTimeuint = 0;
    // What the countdown shows: whole seconds left and the price.
    int64_t mShownLeft = 0;
    int32_t mShownPrice = -1;
    runtime::Subscription mTimer;
    runtime::Subscription mSelect;
    runtime::Subscription mPropTouch;
    runtime::Subscriptions mBus;
    runtime::Subscriptions mTouches;
    // Answers of alerts and tips still open; void once the page leaves.
    runtime::Subscriptions mAnswers;
};

}  // namespace Module::skill::view::talent
