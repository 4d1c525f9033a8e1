#pragma once
// The mail page (window 8 of the content area, layout "mail/mailView.ui"): the
// battle report and notice filters and the list of the current mails. Every
// opening asks for the mails of the filter chosen last (the notices at first),
// so the list always matches the filter shown chosen. Touching a row reads the
// mail in the pop-up and marks it read.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Module::mail::model::vo {
class MailTitleInfo;
}

namespace Module::mail::view {

namespace component {
class MailContent;
class MailList;
}  // namespace component

class MailView : public GameBase::Main::view::ContentView {
public:
    using Titles = std::vector<std::shared_ptr<model::vo::MailTitleInfo>>;
    static constexpr int32_t KEY = 8;
    static constexpr const char* LAYOUT = "mail/mailView.ui";
    static constexpr const char* CELL_LAYOUT = "mail/mailCell.ui";
    static constexpr const char* FIGHT_BUTTON = "fightBtn";
    static constexpr const char* BROADCAST_BUTTON = "broadcastBtn";
    static constexpr const char* LIST_PLACE = "_N_list_container";

    MailView();
    ~MailView() override;
    std::string className() const override { return "MailView"; }

    // True: asks for the chosen filter's mails (once the layout is built) and shows the page.
    void setIsPop(bool value);
    void updateTitleView(const Titles& titles);
    void onMailSelectedHandler(const runtime::Value& record);
    void fightBtnTouchHandler();
    void broadcastBtnTouchHandler();
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    const std::shared_ptr<component::MailContent>& mailContent();
    // The reading pop-up, null before the first row is read.
    const std::shared_ptr<component::MailContent>& heldContent() const { return _mailContent; }
    const std::shared_ptr<component::MailList>& list() const { return _mailList; }
    bool filterSelected(const std::string& button) const;

protected:
    void onInitView() override;

private:
    void _initView();
    void select(const char* on, const char* off, int32_t type);
    void showFilter();

    std::shared_ptr<component::MailList> _mailList;
    std::shared_ptr<component::MailContent> _mailContent;
    // The filter shown selected (none before the layout is built).
    std::string mSelectedFilter;
    runtime::Subscription mSelect;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::mail::view
