#pragma once
// For benchmarks over the sample bundle (the application root): its UI atlas in
// the asset store and the texture manager, and its style sheet, as start-up
// registers them.
#include <memory>
#include <string>

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/filesystem/FileStream.h"
#include "platform/runtime/lang/XML.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

namespace benchsupport {

inline std::string bundleText(const std::string& path) {
    return runtime::FileStream::readAll(runtime::File("app:/" + path)).toString();
}

inline void registerUiAtlas() {
    auto png = runtime::FileStream::readAll(runtime::File("app:/Assets/Ui/skin/uiTexture.png"));
    auto decoded = runtime::ImageCodec::decode(png.data().data(), png.length());
    auto atlas = std::make_shared<engine::textures::TextureAtlas>(
        engine::textures::Texture::fromBitmapData(decoded.bitmap, false),
        runtime::XML::parse(bundleText("Assets/Ui/skin/uiTexture.xml")).get());
    GameBase::AssetsMgr::GAssetsMgr::getInstance()->addTextureAtlas("ui", atlas);
    auto& textures = common::uiComponents::manager::TextureManager::instance();
    textures.addTextureAtls("ui", atlas);
    textures.initUiAtls("ui");
    common::uiComponents::manager::CssManager::instance().initCss(
        runtime::XML::parse(bundleText("Assets/Ui/skin/uiCss.xml")));
}

}  // namespace benchsupport
