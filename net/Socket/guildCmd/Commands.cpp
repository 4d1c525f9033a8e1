// Server messages of the guildCmd package in the command map, and its requests that
// carry a bare value or nothing.
#include "net/Socket/CommandMap.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/guildCmd/SCMD1105.h"
#include "net/Socket/guildCmd/SCMD1110.h"
#include "net/Socket/guildCmd/SCMD1120.h"
#include "net/Socket/guildCmd/SCMD1123.h"
#include "net/Socket/guildCmd/SCMD1130.h"
#include "net/Socket/guildCmd/SCMD1131.h"
#include "net/Socket/guildCmd/SCMD1132.h"
#include "net/Socket/guildCmd/SCMD1133.h"
#include "net/Socket/guildCmd/SCMD1134.h"
#include "net/Socket/guildCmd/SCMD1135.h"
#include "net/Socket/guildCmd/SCMD1142.h"
#include "net/Socket/guildCmd/SCMD1143.h"
#include "net/Socket/guildCmd/SCMD1144.h"
#include "net/Socket/guildCmd/SCMD1145.h"
#include "net/Socket/guildCmd/SCMD1146.h"
#include "net/Socket/guildCmd/SCMD1147.h"
#include "net/Socket/guildCmd/SCMD1148.h"
#include "net/Socket/guildCmd/SCMD1151.h"
#include "net/Socket/guildCmd/SCMD1152.h"
#include "net/Socket/guildCmd/SCMD1154.h"
#include "net/Socket/guildCmd/SCMD1155.h"
#include "net/Socket/guildCmd/SCMD1164.h"
#include "net/Socket/guildCmd/SCMD1165.h"

namespace Socket::guildCmd {

void registerCommands(CommandMap& map) {
    map.add(1100, SCMD1100::describe());
    map.add(1105, SCMD1105::describe());
    map.add(1110, SCMD1110::describe());
    map.add(1120, SCMD1120::describe());
    map.add(1123, SCMD1123::describe());
    map.add(1130, SCMD1130::describe());
    map.add(1131, SCMD1131::describe());
    map.add(1132, SCMD1132::describe());
    map.add(1133, SCMD1133::describe());
    map.add(1134, SCMD1134::describe());
    map.add(1135, SCMD1135::describe());
    map.add(1142, SCMD1142::describe());
    map.add(1143, SCMD1143::describe());
    map.add(1144, SCMD1144::describe());
    map.add(1145, SCMD1145::describe());
    map.add(1146, SCMD1146::describe());
    map.add(1147, SCMD1147::describe());
    map.add(1148, SCMD1148::describe());
    map.add(1151, SCMD1151::describe());
    map.add(1152, SCMD1152::describe());
    map.add(1154, SCMD1154::describe());
    map.add(1155, SCMD1155::describe());
    map.add(1164, SCMD1164::describe());
    map.add(1165, SCMD1165::describe());

    // Requests without a message class, with their bare bodies.
    map.addRequest(1100, RequestBody::Int8);
    map.addRequest(1110, RequestBody::Int8);
    map.addRequest(1130, RequestBody::Int8);
    map.addRequest(1136, RequestBody::String);
    map.addRequest(1140, RequestBody::Int8);
    map.addRequest(1141, RequestBody::Empty);
    map.addRequest(1142, RequestBody::Empty);
    map.addRequest(1143, RequestBody::Empty);
    map.addRequest(1144, RequestBody::Empty);
    map.addRequest(1145, RequestBody::Empty);
    map.addRequest(1146, RequestBody::Empty);

    // Requests that spend money or goods: never sent twice (creating and renaming a
    // guild, donating, buying in the guild shop).
    map.markSpending(1134);
    map.markSpending(1150);
    map.markSpending(1152);
    map.markSpending(1165);
}

}  // namespace Socket::guildCmd
