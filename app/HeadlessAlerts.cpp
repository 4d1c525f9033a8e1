/*
 * Takes one alert at a time through settling, deciding, reading and tapping, a small step per
 * frame. The state lives between calls of afterFrame: mAlert is the alert in hand, mAnswer the
 * chosen button and mTapAt the earliest time to tap it, the last two set by decide. Once mEnded is
 * set, afterFrame does nothing more.
 */
#include "app/HeadlessAlerts.h"

#include <cstdio>
#include <thread>

#include "display/core/Engine.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "platform/runtime/system/AlertAnswers.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace app {

using GameBase::Login::controller::LoginController;

void HeadlessAlerts::afterFrame(engine::core::Engine& engine, const Shoot& shoot) {
    if (mEnded) return;
    auto& login = LoginController::GetInstance();
    if (login.reLogins() != mReLogins) {
        mReLogins = login.reLogins();
        mSinceReLogin = 0;
        mPictured = false;
        std::fprintf(stderr, "velmora: logged in again after the lost connection\n");
    }
    // A re-login sets the counter to 0 and this line raises it to 1 in the same call, so the
    // picture comes on the 30th call, counting that one. A value of -1 switches the counting off.
    if (mSinceReLogin >= 0 && ++mSinceReLogin == PICTURE_FRAMES) {
        mSinceReLogin = -1;
        if (shoot) shoot("reconnected");
    }

    auto alert = login.disconnectAlert();
    // An alert that is off the stage or has no buttons counts as gone, so if it returns it settles
    // from 0 again.
    if (!alert || !alert->stage() || alert->buttons().empty()) {
        mAlert = nullptr;
        return;
    }
    if (alert.get() != mAlert) {
        mAlert = alert.get();
        mAnswer = UNDECIDED;
        mShownFrames = 0;
    }
    if (mAnswer == UNDECIDED) {
        if (++mShownFrames >= tour::HeadlessTap::SETTLE_FRAMES) decide(*alert, shoot);
        return;
    }
    if (std::chrono::steady_clock::now() < mTapAt) {
        // Reading: no reason to turn out frames at full speed meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        return;
    }
    if (mTap.tapWhenSettled(engine, alert->buttons()[static_cast<size_t>(mAnswer)].get())) {
        // The next alert, even one made at the same address, is a new one.
        mAlert = nullptr;
    }
}

void HeadlessAlerts::decide(const common::uiComponents::Alert& alert, const Shoot& shoot) {
    if (!mPictured && shoot) shoot("connection-lost");
    mPictured = true;
    const auto& buttons = alert.buttons();
    // Unless it is NONE, the result is used as an index into buttons, here and when tapping.
    mAnswer = runtime::AlertAnswers::environment().next(static_cast<int>(buttons.size()));
    if (mAnswer == runtime::AlertAnswers::NONE) {
        std::fprintf(stderr,
                     "velmora: alert \"%s\" [%s] has no answer in $%s; ending the run (%s=retry reconnects)\n",
                     alert.text().c_str(), buttons.front()->text().c_str(), runtime::AlertAnswers::VARIABLE,
                     runtime::AlertAnswers::VARIABLE);
        // mAlert stays set, so showing() remains true after the run has been given up.
        mEnded = true;
        return;
    }
    std::fprintf(stderr, "velmora: alert \"%s\": tapping [%s] in %lld s\n", alert.text().c_str(),
                 buttons[static_cast<size_t>(mAnswer)]->text().c_str(),
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(READING_TIME).count()));
    mTapAt = std::chrono::steady_clock::now() + READING_TIME;
}

}  // namespace app
