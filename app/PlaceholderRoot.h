#pragma once
// What the client shows until the boot sequence exists: the game's name and a
// line saying the game itself is not there yet.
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

private:
    void onAddedToStage() {
        auto* s = stage();
        if (!s) return;
        int32_t w = s->stageWidth(), h = s->stageHeight();
        auto title = std::make_shared<engine::text::TextField>(w, 80, "Velmora", "Verdana", 48, 0xF0D9A0, true);
        title->setY(h / 2.0 - 90);
        addChild(title);
        auto line = std::make_shared<engine::text::TextField>(w, 40, "The boot sequence is not built yet.", "Verdana",
                                                              20, 0xC0C0C0);
        line->setY(h / 2.0);
        addChild(line);
        auto version = std::make_shared<engine::text::TextField>(w, 20, "engine 1.4.1",
                                                                 engine::text::BitmapFont::MINI, 8, 0x808080);
        version->setY(h - 30.0);
        addChild(version);
    }
};
