// Server messages of the hero package in the command map, and its requests that
// carry a bare value or nothing.
#include "net/Socket/CommandMap.h"
#include "net/Socket/yinglingCmd/SCMD1500.h"
#include "net/Socket/yinglingCmd/SCMD1501.h"
#include "net/Socket/yinglingCmd/SCMD1502.h"
#include "net/Socket/yinglingCmd/SCMD1504.h"
#include "net/Socket/yinglingCmd/SCMD1511.h"
#include "net/Socket/yinglingCmd/SCMD1514.h"
#include "net/Socket/yinglingCmd/SCMD1517.h"
#include "net/Socket/yinglingCmd/SCMD1518.h"
#include "net/Socket/yinglingCmd/SCMD1519.h"
#include "net/Socket/yinglingCmd/SCMD1520.h"
#include "net/Socket/yinglingCmd/SCMD1522.h"
#include "net/Socket/yinglingCmd/SCMD1523.h"
#include "net/Socket/yinglingCmd/SCMD1526.h"
#include "net/Socket/yinglingCmd/SCMD1527.h"
#include "net/Socket/yinglingCmd/SCMD1528.h"
#include "net/Socket/yinglingCmd/SCMD1530.h"
#include "net/Socket/yinglingCmd/SCMD1540.h"
#include "net/Socket/yinglingCmd/SCMD1542.h"
#include "net/Socket/yinglingCmd/SCMD1544.h"
#include "net/Socket/yinglingCmd/SCMD1555.h"
#include "net/Socket/yinglingCmd/SCMD1556.h"
#include "net/Socket/yinglingCmd/SCMD1557.h"
#include "net/Socket/yinglingCmd/SCMD1562.h"
#include "net/Socket/yinglingCmd/SCMD1564.h"

namespace Socket::yinglingCmd {

void registerCommands(CommandMap& map) {
    map.add(1500, SCMD1500::describe());
    map.add(1501, SCMD1501::describe());
    map.add(1502, SCMD1502::describe());
    map.add(1504, SCMD1504::describe());
    map.add(1511, SCMD1511::describe());
    map.add(1514, SCMD1514::describe());
    map.add(1517, SCMD1517::describe());
    map.add(1518, SCMD1518::describe());
    map.add(1519, SCMD1519::describe());
    map.add(1520, SCMD1520::describe());
    map.add(1522, SCMD1522::describe());
    map.add(1523, SCMD1523::describe());
    map.add(1526, SCMD1526::describe());
    map.add(1527, SCMD1527::describe());
    map.add(1528, SCMD1528::describe());
    map.add(1530, SCMD1530::describe());
    map.add(1540, SCMD1540::describe());
    map.add(1542, SCMD1542::describe());
    map.add(1544, SCMD1544::describe());
    map.add(1555, SCMD1555::describe());
    map.add(1556, SCMD1556::describe());
    map.add(1557, SCMD1557::describe());
    map.add(1562, SCMD1562::describe());
    map.add(1564, SCMD1564::describe());
    // Requests without a message class, with the body they carry.
    map.addRequest(1526, RequestBody::Empty);
    map.addRequest(1527, RequestBody::Empty);
    map.addRequest(1528, RequestBody::Empty);
    map.addRequest(1530, RequestBody::Empty);
    map.addRequest(1531, RequestBody::Int8);
    map.addRequest(1532, RequestBody::Int8);
    map.addRequest(1533, RequestBody::Int);
    map.addRequest(1534, RequestBody::Int);
    map.addRequest(1540, RequestBody::Int);
    map.addRequest(1556, RequestBody::Empty);
}

}  // namespace Socket::yinglingCmd
