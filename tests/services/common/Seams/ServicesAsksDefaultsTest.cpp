// What the services library does when no later library answers its questions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"
#include "services/common/BaseData/BitArray.h"
#include "services/common/Events/EffectMessage.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/GlobalEventCenter.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Seams/Seam.h"
#include "services/common/Time/StageFrameRate.h"
#include "services/common/controler/PlaySoundEffect.h"

namespace {

// Captures the trace lines in a list and stops the global listeners afterwards, because the
// services used here keep static state that would reach into the next test.
class ServicesUnanswered : public ::testing::Test {
protected:
    void SetUp() override {
        common::Seams::resetUnanswered();
        mTrace = runtime::setTraceHandler([this](const std::string& line) { traces.push_back(line); });
    }
    void TearDown() override {
        // Listeners are stopped before the dispatcher is disposed, and the trace handler goes back
        // after that, so lines traced during the shutdown still land in this fixture's list.
        common::Events::GlobalEventCenter::stopGlobalListeners();
        common::controler::PlaySoundEffect::onRemove();
        common::Events::GameDispatcher::dispose();
        runtime::setTraceHandler(mTrace);
        common::Seams::resetUnanswered();
    }
    std::vector<std::string> traces;

private:
    runtime::TraceHandler mTrace;
};

TEST_F(ServicesUnanswered, EachQuestionGetsItsNothingThereAnswer) {
    common::BaseData::BitArray bits(0);
    try {
        // The array has length 0, so reading 9 bits must fail.
        bits.getBits(9);
        FAIL() << "no error";
    } catch (const runtime::RangeError& e) {
        // The wording of the message is itself a question. With no answer, the bare number is left
        // as the whole text.
        EXPECT_STREQ(e.what(), "#1186");
    }
    EXPECT_DOUBLE_EQ(common::Time::stageFrameRate(), common::Time::DEFAULT_FRAME_RATE);

    // Registration has to come before the notification, or nobody listens and the playEffect
    // question is never asked.
    common::controler::PlaySoundEffect::onRegist();
    common::Events::GameDispatcher::sendNotify(common::Events::EffectMessage::PlaySoundEffect,
                                               runtime::Value::object({{"soundId", 5}}));

    // Without the game log the life cycle's lines go to the trace; a failed file shows no alert.
    using common::Events::GlobalEventCenter;
    // The line is taken apart into its source and message: "a timer" becomes the target and "bad"
    // the text, as the last check of this test shows.
    GlobalEventCenter::onUnHandleError("Uncaught error in a timer: bad");
    // The event lives on the stack and is passed by address, so it must outlast the handler call
    // below.
    common::Events::ParamEvent failed("LOAD_ERROR", runtime::Value("Assets/x.png"));
    GlobalEventCenter::onFileLoadError(&failed);
    GlobalEventCenter::onDeactivateApp();
    GlobalEventCenter::onActiveApp();

    // Counts exact matches in the whole list. Other lines and their order don't matter, but a
    // question reported twice would fail.
    auto count = [this](const std::string& line) { return std::count(traces.begin(), traces.end(), line); };
    for (const char* line :
         {"BitArrayAsks.text: nothing provides an answer", "PlaySoundEffectAsks.playEffect: nothing provides an answer",
          "GlobalEventCenterUiAsks.showAlert: nothing provides an answer",
          "GlobalEventCenterLoginAsks.sdkAppDeActive: nothing provides an answer",
          "GlobalEventCenterCoreAsks.soundStop: nothing provides an answer",
          "GlobalEventCenterNetAsks.socketClose: nothing provides an answer",
          "GlobalEventCenterCoreAsks.engine: nothing provides an answer"})
        EXPECT_EQ(count(line), 1) << line;
    // This is the trace line that stands in for the game log. It holds the parts split from the
    // error reported above.
    EXPECT_EQ(count("未处理错误：type-> uncaughtError,target->a timer,text-> bad"), 1);
}

}  // namespace
