#pragma once
// One tip window at a time on the tips layer, made from a class registered
// under its short name, optionally over a dark modal mask that closes it when
// tapped. Answers that a closing tip owes its caller (a confirm-spend tip closed
// without a choice) run once the manager is done, so a caller that reacts by
// showing another tip never meets a half-closed one.
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"

namespace engine::display {
class DisplayObject;
class Image;
}  // namespace engine::display
namespace engine::events {
class TouchEvent;
}

namespace common::uiComponents::manager {

class TipsManager {
public:
    static constexpr const char* WELFARE_AWARD_SHOW = "welfare_award_show";
    static constexpr int32_t TEXT_CREATE_FAILED = 1173;

    // What the registry needs of a tip class: made without arguments, given its
    // data, then placed; `canSplit` (may be empty) true means it places itself.
    struct TipClass {
        std::function<std::shared_ptr<engine::display::DisplayObject>()> make;
        std::function<void(engine::display::DisplayObject&, const runtime::Value&)> setData;
        std::function<bool(const engine::display::DisplayObject&)> canSplit;
    };

    static TipsManager& instance();

    // Keeps the first class registered under a key; T offers setData and,
    // optionally, canSplit.
    template <class T>
    static void regist(const std::string& key = T::NAME) {
        TipClass cls;
        cls.make = [] { return std::make_shared<T>(); };
        cls.setData = [](engine::display::DisplayObject& tip, const runtime::Value& data) {
            static_cast<T&>(tip).setData(data);
        };
        if constexpr (requires(const T& tip) { tip.canSplit(); })
            cls.canSplit = [](const engine::display::DisplayObject& tip) { return static_cast<const T&>(tip).canSplit(); };
        registClass(key, std::move(cls));
    }
    static void registClass(const std::string& key, TipClass cls);
    static void unRegist(const std::string& tipKey);
    static bool isRegistered(const std::string& key);

    // The tip of `classKey` with `data` in place of the current one; nothing for an
    // empty key, null or empty data, or while there is no tips layer.
    static void show(const std::string& classKey, const runtime::Value& data, bool lock = true, int32_t pX = -1,
                     int32_t pY = -1);
    static void hide();

    // Queues `answer` to run when the manager has finished the closing under way
    // (at once when none is).
    static void afterClose(std::function<void()> answer);

    // The tip on the display and the request that made it ("" kind when none).
    struct Showing {
        std::string kind;
        runtime::Value content;
        bool modal = true;
        int32_t x = -1;
        int32_t y = -1;
    };
    static const Showing& showing() { return instance().mShowing; }
    const std::shared_ptr<engine::display::DisplayObject>& currTip() const { return mCurrTip; }
    const std::shared_ptr<engine::display::Image>& mask() const { return mMask; }

    // Puts a window that opens on the tips layer beneath the tip shown and its
    // mask, so a toast stays readable over what opened after it; on top without one.
    static void addUnderTip(const std::shared_ptr<engine::display::DisplayObject>& window);

    // Closes the tip without notification and forgets every class (tests, restarts).
    static void clear();

    void tip(const std::string& key, const runtime::Value& data, bool lock, int32_t px, int32_t py);
    void destroy();

private:
    TipsManager() = default;
    std::shared_ptr<engine::display::DisplayObject> createTip(const std::string& key);
    void onTouchHandle(engine::events::TouchEvent* event);
    static void failed(const std::string& key, const std::exception& e);

    // Runs the queued answers once the outermost operation ends.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    std::map<std::string, TipClass> tipsDict;
    std::shared_ptr<engine::display::DisplayObject> mCurrTip;
    TipClass mCurrClass;
    Showing mShowing;
    std::shared_ptr<engine::display::Image> mMask;
    runtime::Subscription mMaskTouch;
    int32_t mDepth = 0;
    std::vector<std::function<void()>> mAnswers;
};

}  // namespace common::uiComponents::manager
