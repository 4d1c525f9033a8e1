#pragma once
// The services the boot sequence relies on, wired once and in one place before
// the boot entry starts: the game log as the sink of every exception caught at a
// callback boundary (the main loop's included) and as the loader-log writer, the
// render steps on the frame clock, the controllers' connection, the channel
// bridge extension (over the operator SDK's local stand-in) and the channel SDK
// facade for the update screen and the asset paths, the text lookup
// of bit fields, the stage's frame rate, the frame clock on every native frame
// ahead of the engine, and the seams by which earlier libraries reach later
// ones (the libraries' answers to the application life cycle, the sound manager behind
// sound requests, the settings behind the sound switches, the on-screen log
// view), and the game's root class for the engine shell.
namespace runtime {
class Stage;
}

namespace app {

void installBootServices(runtime::Stage& nativeStage);
// The later libraries' operations in the main screen's step lists, and the
// tour's stops: the main screen's, then the features' from their modules (part
// of installBootServices; tests of the main screen call it alone).
void installMainScreenSteps();

}  // namespace app
