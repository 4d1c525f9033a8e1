#pragma once
// The root object of the display engine. On the engine stage it carries the
// boot's values over to the configuration, starts the common services, the
// display layers and the game log, and loads the six start files (the
// configuration, the UI atlas picture and description, the style sheet, the
// bitmap font picture and descriptor). Once all six are in it registers the
// font and the UI atlas, sends the first login-step record, creates the start
// singletons and hands over to the login controller.
#include <cstdint>
#include <memory>
#include <string>

#include "display/display/Sprite.h"
#include "platform/runtime/lang/Subscription.h"

namespace runtime {
class Bitmap;
class Event;
class XML;
}  // namespace runtime
namespace engine::textures {
class Texture;
}
namespace common::Events {
class ParamEvent;
}

class Game : public engine::display::Sprite {
public:
    static constexpr int32_t ST_STAGE_WIDTH = 640;
    static constexpr int32_t ST_STAGE_HEIGHT = 960;
    static constexpr int32_t START_FILES = 6;
    static constexpr const char* FONT_NAME = "QV_Font";
    static constexpr const char* FONT_PICTURE = "Assets/font/QV_Font.png";
    static constexpr const char* FONT_DESCRIPTOR = "Assets/font/QV_Font.fnt";
    static constexpr const char* START_TEXT = "游戏开始...";

    static std::string uiAtlasPicture();
    static std::string uiAtlasDescription();
    static std::string styleSheet();

    Game();
    ~Game() override;
    std::string className() const override { return "Game"; }

    void MainInit();
    void loadResource();
    void onComplete(common::Events::ParamEvent* event);
    void initTexture();
    void initModules();
    // Back to the login screen after a long absence; nothing is rebuilt.
    static void reStartGame(uint32_t timeAway);

    int32_t totalNum = 0;
    int32_t loadedNum = 0;
    bool handedOver() const { return mHandedOver; }

private:
    void onLoadError(common::Events::ParamEvent* event);
    void onRegistEvent();
    void onRegistModule();
    void onRegistControler();
    void start();
    bool isStartFile(const std::string& url) const;

    std::shared_ptr<runtime::XML> atlsXml;
    std::shared_ptr<runtime::Bitmap> textureBmp;
    std::shared_ptr<engine::textures::Texture> fontTexture;
    std::shared_ptr<runtime::XML> fontXml;
    bool mHandedOver = false;
    bool mFailed = false;
    runtime::Subscriptions mStageListening;
    runtime::Subscriptions mLoading;
};
