// Server messages of the story-line package in the command map.
#include "net/Socket/CommandMap.h"
#include "net/Socket/storyCmd/SCMD3300.h"
#include "net/Socket/storyCmd/SCMD3301.h"
#include "net/Socket/storyCmd/SCMD3302.h"
#include "net/Socket/storyCmd/SCMD3303.h"

namespace Socket::storyCmd {

void registerCommands(CommandMap& map) {
    map.add(3300, SCMD3300::describe());
    map.add(3301, SCMD3301::describe());
    map.add(3302, SCMD3302::describe());
    map.add(3303, SCMD3303::describe());
}

}  // namespace Socket::storyCmd
