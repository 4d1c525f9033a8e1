#pragma once
// For benchmarks over the sample bundle (the application root): its UI atlas in
// the asset store and the texture manager, and its style sheet, as start-up
// registers them, and its bitmap font.
#include <memory>
#include <string>

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/filesystem/FileStream.h"
#include "platform/runtime/lang/XML.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

namespace benchsupport {

inline constexpr const char* BUNDLE_FONT = "QV_Font";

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

// The bundle's bitmap font under the name labels use, as start-up registers it.
inline void registerBundleFont() {
    auto png = runtime::FileStream::readAll(runtime::File("app:/Assets/font/QV_Font.png"));
    auto decoded = runtime::ImageCodec::decode(png.data().data(), png.length());
    auto font =
        std::make_shared<engine::text::BitmapFont>(engine::textures::Texture::fromBitmapData(decoded.bitmap, false),
                                                   runtime::XML::parse(bundleText("Assets/font/QV_Font.fnt")).get());
    engine::text::TextField::registerBitmapFont(font, BUNDLE_FONT);
}

}  // namespace benchsupport
