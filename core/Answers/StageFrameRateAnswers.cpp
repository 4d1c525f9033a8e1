/*
 * Reads the stage proxy's rate at each call, so later changes show.
 */
#include "core/Answers/StageFrameRateAnswers.h"

#include "core/StageManager/StageProxy.h"

namespace velmora::answers {

double StageFrameRateAnswers::frameRate() { return StageManager::StageProxy::FrameRate; }

}  // namespace velmora::answers
