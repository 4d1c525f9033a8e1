/*
 * Answers the file loader's asset path question by passing both arguments unchanged to a static
 * PlatformSDK function.
 */
#include "login/Answers/FileLoaderChannelAnswers.h"

#include "login/GameBase/platform/PlatformSDK.h"

namespace velmora::answers {

std::string FileLoaderChannelAnswers::osAssetsFilePath(const std::string& path, bool defaultChannel) {
    return GameBase::platform::PlatformSDK::toOSAssetsFilePath(path, defaultChannel);
}

}  // namespace velmora::answers
