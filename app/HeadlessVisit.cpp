/*
 * Works through a list of stops, a little on every frame. begin settles the list and has to come
 * first; afterFrame then takes the stop under way through Tap, Page and Picture. plan and goBack
 * put other stops in front of the listed one, and those pass through the same steps but end
 * without a picture. The frame count starts again with each step, and when ServerPacedWait finds
 * it spent, the run goes a way back or the tour fails for good.
 */
#include "app/HeadlessVisit.h"

#include <cstdio>
#include <set>
#include <sstream>
#include <utility>

#include "core/Config/LanguageConfig.h"
#include "display/core/Engine.h"
#include "display/display/DisplayObject.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/GameBase/Main/view/components/TabCell.h"
#include "mainscreen/GameBase/Main/view/components/TabList.h"
#include "mainscreen/Tour/GuideAsks.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "net/Socket/CustomSocket.h"
#include "ui/common/uiComponents/Loading.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace app {

using engine::display::DisplayObject;
using GameBase::Main::view::MainContent;
using tour::VisitStop;
using tour::VisitStops;

// Can be called for several lists: names are appended to what `stops` holds, so an empty list is
// an error only while no stop is known. After an error, the names read before the bad one stay in
// `stops`.
std::string HeadlessVisit::parse(const std::string& list, std::vector<std::string>& stops,
                                 std::optional<tour::VisitWalk::Plan>* walk) {
    std::string error;
    if (auto plan = tour::VisitWalk::read(list, error)) {
        if (!walk) return "--visit: a walk is not taken here";
        if (*walk) return "--visit: a walk (" + list + ") is the only walk of its run";
        if (!stops.empty()) return "--visit: a walk (" + list + ") comes before the stops of its run";
        *walk = plan;
        return {};
    }
    // No plan and no error means the text is not a walk, and it is read as a list of names.
    if (!error.empty()) return "--visit: " + error;
    std::istringstream in(list);
    for (std::string name; std::getline(in, name, ',');) {
        if (!VisitStops::named(name)) return "--visit: no stop \"" + name + "\" (stops: " + stopNames() + ")";
        stops.push_back(name);
    }
    if (stops.empty()) return "--visit needs at least one stop (" + stopNames() + ")";
    return {};
}

std::string HeadlessVisit::stopNames() { return VisitStops::names(); }

// The set holds each number once, in ascending order: 40 and 12 missing are named as "12, 40".
std::string HeadlessVisit::missingTexts() {
    const std::set<int32_t>& numbers = Config::LanguageConfig::missingNumbers();
    if (numbers.empty()) return {};
    std::string list;
    for (int32_t number : numbers) list += (list.empty() ? "" : ", ") + std::to_string(number);
    return "visit: the text table (lang.cfg) has no text " + list;
}

// A frame after a busy one, or with the tab elsewhere than before, starts the count again and is
// itself the first still frame. With 30 needed and the tab moving on frame 10, frame 10 counts as
// 1 and frame 39 is the first to return true. A busy frame counts as nothing and clears mPlaced,
// so the place seen before it is not compared. A stop without a tab passes an empty rectangle,
// which leaves only `busy` to matter.
bool StillFrames::count(bool busy, const runtime::Rectangle& tabPlace, int32_t needed) {
    if (busy || !mPlaced || !(tabPlace == mTabPlace)) mStill = 0;
    mTabPlace = tabPlace;
    mPlaced = !busy;
    return !busy && ++mStill >= needed;
}

bool StillFrames::busy() {
    return common::uiComponents::Loading::isPlaying() || Socket::CustomSocket::getInstance().isHungry();
}

HeadlessVisit::HeadlessVisit(std::vector<std::string> stops, std::optional<tour::VisitWalk::Plan> walk)
    : mStops(std::move(stops)), mWalk(walk) {}

std::string HeadlessVisit::begin(bool newRole) {
    mBegun = true;
    const uint8_t account = newRole ? tour::NEW_ROLE : tour::SAMPLE_ROLE;
    if (mWalk) {
        // The listed stops are set aside and put back behind the walk's: a walk of a and b with c
        // listed runs as a, b, c.
        std::vector<std::string> after = std::move(mStops);
        mStops = tour::VisitWalk::stops(*mWalk, account,
                                        [](const VisitStop& stop) { return tour::levelRefusal(stop).empty(); });
        // Noted before the listed stops return, so an empty walk is an error even when stops
        // follow it.
        const bool none = mStops.empty();
        mStops.insert(mStops.end(), after.begin(), after.end());
        std::string list;
        for (const std::string& name : mStops) list += (list.empty() ? "" : ",") + name;
        std::fprintf(stderr, "velmora: walk %llu:%d (%s role): %s\n", static_cast<unsigned long long>(mWalk->seed),
                     mWalk->steps, newRole ? "a new" : "the sample", list.c_str());
        if (none) {
            mFailed = true;
            return "visit: the walk finds no stop to take from the home page";
        }
    }
    for (const std::string& name : mStops) {
        const VisitStop* stop = VisitStops::named(name);
        // The accounts are bits, so one stop may suit both roles. An unregistered name is passed
        // over here and fails in afterFrame when its turn comes.
        if (!stop || (stop->accounts & account)) continue;
        mFailed = true;
        return "visit \"" + name + "\": " +
               (newRole ? "works for the sample player's role only: log in with the settings' account (scripts/run "
                          "without --new-role)"
                        : "works for a role made in the run only: log in as \"newcomer\", the account without a role "
                          "(scripts/run --new-role)");
    }
    return {};
}

const VisitStop* HeadlessVisit::underWay() const {
    if (done() || mFailed) return nullptr;
    return !mWay.empty() ? mWay.front() : VisitStops::named(mStops[mNext]);
}

bool HeadlessVisit::duringBattle() const {
    const VisitStop* stop = underWay();
    if (!stop) return false;
    // A stop that waits and shoots while a battle is up taps there too: a button over a result.
    if (mStep == Step::Tap) return stop->duringBattle && stop->pictureDuringBattle;
    return mStep == Step::Page ? stop->duringBattle : stop->pictureDuringBattle;
}

// Leaves mWay empty when the listed stop can be taken from where the run stands; underWay then
// gives the listed stop itself.
void HeadlessVisit::plan(const VisitStop& listed, DisplayObject& root) {
    mPlanned = true;
    mReplan = false;
    mWay.clear();
    // A tab of a page (no way of its own) is tapped wherever the bar shows it.
    if (listed.via.empty() && listed.tab && listed.button) {
        const DisplayObject* tab = listed.button(root);
        if (tab && tab->stage()) return;
    }
    mWay = tour::wayTo(listed, [](const VisitStop& stop) { return stop.reached(); });
}

// Replaces the rest of the way by the single stop "back". mReplan makes its end plan the way to
// the listed stop afresh, from wherever back has led. The count of ways back is kept per listed
// stop and cleared by its picture, so six failed tries for one stop do not burden the next.
bool HeadlessVisit::goBack() {
    const VisitStop* back = VisitStops::named("back");
    const VisitStop* stop = underWay();
    // Back itself has no way back; a stop taken from anywhere (the bottom bar's) may be
    // under a window, which a player closes first.
    if (!back || mBacks >= MAX_BACKS || stop == back) return false;
    ++mBacks;
    mWay.assign(1, back);
    mReplan = true;
    mStep = Step::Tap;
    mFrames = 0;
    mCovered = 0;
    return true;
}

// Frames and waiting time are counted apart. With a budget of 2, the third frame without a pending
// answer returns true. Waits add up until restart: after one of 70 seconds, a second one ends the
// wait once it passes 50, as the cap is 120. A finished wait is added to the sum on the first
// frame that no longer awaits, and that frame is counted too.
bool ServerPacedWait::spent(int32_t budget, bool awaitingServer, std::chrono::steady_clock::time_point now) {
    if (awaitingServer) {
        if (!mAwaitStart) mAwaitStart = now;
        return mAwaited + (now - *mAwaitStart) > AWAIT_CAP;
    }
    if (mAwaitStart) mAwaited += now - *mAwaitStart, mAwaitStart.reset();
    return ++mFrames > budget;
}

void HeadlessVisit::afterFrame(engine::core::Engine& engine, const std::function<void(const std::string&)>& shoot) {
    if (!mBegun || done() || mFailed || !engine.stage()) return;
    const std::string& name = mStops[mNext];
    const VisitStop* found = VisitStops::named(name);
    if (!found) {
        // A list not read by parse may name a stop nobody registered.
        std::fprintf(stderr, "velmora: visit \"%s\": no such stop\n", name.c_str());
        mFailed = true;
        return;
    }
    const VisitStop& listed = *found;
    if (!mPlanned) {
        // A feature opens with the role's level, which the stops before may have raised.
        const std::string refusal = tour::levelRefusal(listed);
        if (!refusal.empty()) {
            std::fprintf(stderr, "velmora: visit \"%s\": %s\n", name.c_str(), refusal.c_str());
            mFailed = true;
            return;
        }
        plan(listed, *engine.stage());
        // A pop-up asked again while it shows is shown already.
        if (mWay.empty() && listed.walk == tour::Walk::Opens && mNext > 0 && mStops[mNext - 1] == name &&
            listed.reached())
            mStep = Step::Picture, mStill = StillFrames();
    }
    // Never null here: done and failed were ruled out above and the listed stop was found.
    const VisitStop& stop = *underWay();
    const bool onTheWay = !mWay.empty();
    // Every change of step sets mFrames to 0, so its first frame gives the new step a full budget.
    if (++mFrames == 1) mWait.restart();
    const bool awaiting = Socket::CustomSocket::getInstance().isHungry();
    switch (mStep) {
        case Step::Tap: {
            if (mSwiping) {
                mSwiping = !mTap.swipe(engine, mSwipeFrom.x, mSwipeFrom.y, mSwipeTo.x, mSwipeTo.y);
                break;
            }
            // This break, like the others in this step, leads on to the budget check below: frames
            // spent held up here still count.
            if (!MainContent::exists() || MainContent::lock()) break;
            if (stop.nothingToClose) {
                // The quiet frames must follow each other. Until there are enough, the code below
                // still tries the stop's own tap; after that the stop goes to its picture without
                // a tap.
                mNothingOpen = stop.nothingToClose() && !StillFrames::busy() ? mNothingOpen + 1 : 0;
                if (mNothingOpen >= NOTHING_OPEN_FRAMES) {
                    mNothingOpen = 0;
                    mStep = Step::Picture, mFrames = 0, mStill = StillFrames();
                    break;
                }
            }
            // A stop with its own press needs no button, and is asked before guides and tips are
            // dealt with. The one for leaving the opening battle just reports that the return
            // button was tapped.
            if (stop.press) {
                if (stop.press(engine)) landed(stop);
                break;
            }
            if (const auto guide = common::Seams::Seam<tour::GuideAsks>::ask().nextTap()) {
                // A guide step takes every touch but its own: a player goes on with it first.
                mTap.tapWhenSettled(engine, true, guide->x, guide->y);
                break;
            }
            DisplayObject* target = stop.button(*engine.stage());
            // Closing a tip, like the guide's tap above, does not advance the step: the stop's own
            // button is tried again on a later frame.
            if (DisplayObject* mask = tipInTheWay(target)) {
                // A locked tip left by the stop before (a refusal) takes the next touch:
                // a player closes it first.
                mTap.tapWhenSettled(engine, mask);
                break;
            }
            if (stop.tab) {
                // A tab is tapped once the whole of it is in view: the bar is swiped towards it.
                const runtime::Rectangle place = target && target->visible() && target->stage()
                                                     ? target->getBounds(engine.stage().get())
                                                     : runtime::Rectangle();
                const bool inView =
                    place.width > 0 && place.x >= 0 && place.x + place.width <= engine.stage()->stageWidth() + 0.5;
                if (!inView) {
                    // A tab the bar has not made (out of view) is looked for each way in turn.
                    const bool before = place.width > 0 ? place.x < 0 : (mFrames / (3 * SWIPE_EVERY)) % 2 == 1;
                    swipeTabs(engine, before);
                    target = nullptr;
                }
            }
            if (target && target->stage() && tour::covered(*target)) {
                // Another window lies over the button: a player closes it first.
                target = nullptr;
                // When no way back is left the count simply goes on, and the budget decides.
                if (++mCovered >= COVERED_FRAMES && goBack()) return;
            } else {
                mCovered = 0;
            }
            if (mTap.tapWhenSettled(engine, target)) landed(stop);
            break;
        }
        case Step::Page:
            if (stop.whileWaiting) stop.whileWaiting(engine);
            // The screen may come long before its pictures, so Picture starts with a fresh
            // StillFrames.
            if (stop.reached()) mStep = Step::Picture, mFrames = 0, mStill = StillFrames();
            break;
        case Step::Picture: {
            DisplayObject* tab = stop.tab && stop.button ? stop.button(*engine.stage()) : nullptr;
            const runtime::Rectangle place =
                tab && tab->stage() ? tab->getBounds(engine.stage().get()) : runtime::Rectangle();
            // Counted before the other conditions are asked, so a screen that stays still while
            // they hold the picture up is taken on the first frame they allow it.
            if (!mStill.count(StillFrames::busy(), place, PICTURE_FRAMES)) break;
            if (!stop.pictureDuringBattle && !tour::pictureNow()) break;
            if (stop.pictureWhen && !stop.pictureWhen()) break;
            mStep = Step::Tap;
            mFrames = 0;
            mCovered = 0;
            if (onTheWay) {
                // A stop on the way: on to the next, with no picture.
                mWay.erase(mWay.begin());
                // After a way back the old way no longer fits; otherwise the next stop of mWay is
                // simply up.
                if (mReplan) plan(listed, *engine.stage());
                return;
            }
            // `shoot` must hold a function, as it is called unchecked. Only this point moves on to
            // the next listed stop.
            shoot(name);
            ++mNext;
            mPlanned = false;
            mBacks = 0;
            return;
        }
    }
    // The budget is that of the stop under way, not of the listed one. Only a button that did not
    // show earns a way back; a screen that did not come or settle fails the tour.
    if (mWait.spent(stop.maxFrames, awaiting, std::chrono::steady_clock::now())) {
        // A button that will not show where the run stands may show after a way back.
        if (mStep == Step::Tap && goBack()) return;
        const std::string way = onTheWay ? "on its way, \"" + stop.name + "\": " : "";
        const std::string backs = mBacks > 0 ? " (after " + std::to_string(mBacks) + " ways back)" : "";
        std::fprintf(stderr, "velmora: visit \"%s\": %s%s%s\n", name.c_str(), way.c_str(),
                     mStep == Step::Tap    ? "its button did not show"
                     : mStep == Step::Page ? "its screen did not come"
                                           : "its screen did not stand still (busy or moving)",
                     backs.c_str());
        mFailed = true;
    }
}

DisplayObject* HeadlessVisit::tipInTheWay(const DisplayObject* target) {
    auto& tips = common::uiComponents::manager::TipsManager::instance();
    const auto& mask = tips.mask();
    const auto& tip = tips.currTip();
    if (!mask || !mask->stage() || !tip || target == mask.get()) return nullptr;
    // A target inside the tip can be tapped as it is, so its parents are searched for the tip.
    // With no target at all the mask is still returned, and the tip gets closed while the button
    // is missing.
    for (const DisplayObject* o = target; o; o = o->parent())
        if (o == tip.get()) return nullptr;
    return mask.get();
}

void HeadlessVisit::landed(const VisitStop& stop) {
    // Told before the step changes, so the stop can note the state its `reached` is compared with.
    if (stop.tapped) stop.tapped();
    mStep = Step::Page;
    mFrames = 0;
    mCovered = 0;
}

void HeadlessVisit::swipeTabs(engine::core::Engine& engine, bool rightwards) {
    // A tab past the bar's end is hidden: the bar is swiped leftwards from the
    // last tab in view (rightwards for one before its start), once it has stood still a while.
    auto* bar = MainContent::getInstance().tabbar();
    // With SWIPE_EVERY at 60 a swipe can start on frames 30, 90, 150 and so on, which leaves the
    // bar time to come to rest in between.
    if (!bar || !bar->stage() || mFrames % SWIPE_EVERY != SWIPE_EVERY / 2) return;
    const runtime::Rectangle bounds = bar->getBounds(engine.stage().get());
    using GameBase::Main::view::components::TabCell;
    const double y = bounds.y + bounds.height / 2, right = engine.stage()->stageWidth() - TabCell::WIDTH;
    // Only the two ends are set here; the following frames play the swipe. On a stage 640 wide
    // with tabs of 100 it runs from 540 to 240, or from 240 to 540 when swiped rightwards.
    mSwipeFrom = runtime::Point(right, y);
    mSwipeTo = runtime::Point(right - 3 * TabCell::WIDTH, y);
    if (rightwards) std::swap(mSwipeFrom, mSwipeTo);
    mSwiping = true;
}

}  // namespace app
