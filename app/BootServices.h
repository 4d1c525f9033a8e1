#pragma once
// The services the boot sequence relies on, wired once and in one place before
// the boot entry starts: the game log as the sink of every exception caught at a
// callback boundary (the main loop's included) and as the loader-log writer, the
// render steps on the frame clock, the controllers' connection, the channel
// bridge extension (over the operator SDK's local stand-in) and the channel SDK
// facade for the update screen and the asset paths, the text lookup
// of bit fields, the stage's frame rate, and the frame clock on every native
// frame ahead of the engine.
namespace runtime {
class Stage;
}
namespace engine::core {
class Engine;
}

namespace app {

void installBootServices(runtime::Stage& nativeStage);
// The engine stage's frames drive the interval timers (after the frame clock).
void hookEngineFrames(engine::core::Engine& engine);

}  // namespace app
