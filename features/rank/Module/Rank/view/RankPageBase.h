#pragma once
// The frame the five ranking pages share ("guild/guild_rank.ui"): the list of
// rows, the label naming the list with the player's own place, the ranking
// race button with its prize badge, and the titles button. A page gives its
// list, its reply's rows, its refresh event and its label text.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"

namespace engine::text {
class TextField;
}
namespace common::uiComponents::LMList {
class LMList;
}

namespace Module::Rank::view {

class RankPageBase : public GameBase::Main::view::ContentView {
public:
    static constexpr const char* LAYOUT = "guild/guild_rank.ui";
    static constexpr double LIST_X = 25;
    static constexpr double LIST_Y = 85;

    // What the page shows: its reply's rows (as the list's items) and own place.
    struct Shown {
        runtime::Array rows;
        int32_t myRank = 0;
    };

    ~RankPageBase() override;

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void onActive() override;
    void onDeactive() override;
    void dispose() override;

    void dataBuilder();
    void updateList();
    void handlePrizedNumChange();
    void sendNotifyToOpenChongBangView();
    void showTitleView();

    ::common::uiComponents::LMList::LMList* list() const { return _list.get(); }
    engine::display::DisplayObject* chongBangButton() const { return _btnChongBang; }
    engine::display::DisplayObject* prizeBadge() const { return _bgChongBangPrizedNum; }
    engine::text::TextField* prizeCount() const { return _textChongBangPrizedNum; }

protected:
    // What one ranking page brings to the frame.
    struct Setup {
        int32_t key = 0;
        const char* rowLayout = nullptr;
        int32_t labelText = 0;
        const char* refreshEvent = nullptr;
        std::function<std::shared_ptr<::common::uiComponents::LMList::LMList>()> makeList;
        // Nothing while the page's reply is missing.
        std::function<std::optional<Shown>()> shown;
        bool bindsTitle = true;
        // The guild ranking page keeps its list inside the layout root.
        bool listInLayout = false;
    };

    explicit RankPageBase(Setup setup);
    // Loads the row layout, then the page's. Called by the page's own
    // constructor: a layout already held builds within the call.
    void start();

    // The rows and own place of a ranking reply; nothing without a reply.
    template <class Reply>
    static std::optional<Shown> shownOf(const std::shared_ptr<Reply>& reply) {
        if (!reply) return std::nullopt;
        Shown what;
        what.rows.reserve(reply->d_rankList.size());
        for (const auto& row : reply->d_rankList) what.rows.push_back(runtime::Value(row));
        what.myRank = reply->c_myRank;
        return what;
    }

    // Both texts to show for a reply; the guild-internal page words an empty list its own way.
    virtual void showLabels(const Shown& shown);

    void onInitView() override;

private:
    void init();

    Setup _setup;
    std::shared_ptr<::common::uiComponents::LMList::LMList> _list;
    engine::display::DisplayObject* _btnChongBang = nullptr;
    engine::display::DisplayObject* _bgChongBangPrizedNum = nullptr;
    engine::text::TextField* _textChongBangPrizedNum = nullptr;
    runtime::Subscriptions mPool;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::Rank::view
