#pragma once
// What the engine shows once the boot has handed over, until the game root
// exists: the game's name and a line saying the game itself is not there yet.
// Before the hand-over it is empty, so only the boot screens show.
#include <memory>

#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"

class PlaceholderRoot : public engine::display::Sprite {
public:
    PlaceholderRoot() {
        addEventListener(engine::events::Event::ADDED_TO_STAGE,
                         engine::events::EventListener(this, &PlaceholderRoot::onAddedToStage));
    }

    // The hand-over: shows the content now, or when the root reaches the stage.
    void showContent() {
        mShow = true;
        onAddedToStage();
    }

private:
    bool mShow = false;
    bool mShown = false;

    void onAddedToStage() {
        auto* s = stage();
        if (!s || !mShow || mShown) return;
        mShown = true;
        int32_t w = s->stageWidth(), h = s->stageHeight();
        auto title = std::make_shared<engine::text::TextField>(w, 80, "Velmora", "Verdana", 48, 0xF0D9A0, true);
        title->setY(h / 2.0 - 90);
        addChild(title);
        auto line = std::make_shared<engine::text::TextField>(w, 40, "The game itself is not built yet.", "Verdana", 20,
                                                              0xC0C0C0);
        line->setY(h / 2.0);
        addChild(line);
        auto version = std::make_shared<engine::text::TextField>(w, 20, "engine 1.4.1",
                                                                 engine::text::BitmapFont::MINI, 8, 0x808080);
        version->setY(h - 30.0);
        addChild(version);
    }
};
