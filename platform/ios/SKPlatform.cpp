#include "platform/ios/SKPlatform.h"

#include "platform/ios/LocalSKPlatform.h"

namespace ios {
namespace {

std::shared_ptr<SKPlatform>& installed() {
    static std::shared_ptr<SKPlatform> platform;
    return platform;
}

}  // namespace

SKPlatform& SKPlatform::defaultSKPlatform() {
    auto& platform = installed();
    if (!platform) platform = LocalSKPlatform::fromSettings();
    return *platform;
}

std::shared_ptr<SKPlatform> SKPlatform::setDefaultSKPlatform(std::shared_ptr<SKPlatform> platform) {
    std::swap(installed(), platform);
    return platform;
}

}  // namespace ios
