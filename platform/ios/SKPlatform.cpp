#include "platform/ios/SKPlatform.h"

#include "platform/ios/LocalSKPlatform.h"
#include "platform/ios/NotificationCenter.h"

namespace ios {
namespace {

std::shared_ptr<SKPlatform>& installedSKPlatform() {
    // Made first so it is destroyed last: the stand-in's workers post to it until joined.
    NotificationCenter::defaultCenter();
    static std::shared_ptr<SKPlatform> platform;
    return platform;
}

}  // namespace

SKPlatform& SKPlatform::defaultSKPlatform() {
    auto& platform = installedSKPlatform();
    if (!platform) platform = LocalSKPlatform::fromSettings();
    return *platform;
}

std::shared_ptr<SKPlatform> SKPlatform::setDefaultSKPlatform(std::shared_ptr<SKPlatform> platform) {
    std::swap(installedSKPlatform(), platform);
    return platform;
}

}  // namespace ios
