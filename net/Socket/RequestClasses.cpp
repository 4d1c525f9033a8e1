#include "net/Socket/RequestClasses.h"

#include "net/Socket/economyCmd/CCMD2500.h"
#include "net/Socket/gmCmd/CCMD2801.h"
#include "net/Socket/itemCmd/CCMD1200.h"
#include "net/Socket/loginCmd/CCMD100.h"
#include "net/Socket/loginCmd/CCMD101.h"
#include "net/Socket/loginCmd/CCMD102.h"
#include "net/Socket/loginCmd/CCMD104.h"
#include "net/Socket/loginCmd/CCMD108.h"
#include "net/Socket/loginCmd/CCMD109.h"
#include "net/Socket/loginCmd/CCMD113.h"
#include "net/Socket/loginCmd/CCMD114.h"
#include "net/Socket/minorFightCmd/CCMD2100.h"
#include "net/Socket/sysCmd/CCMD9005.h"
#include "net/Socket/sysCmd/CCMD9006.h"
#include "net/Socket/sysCmd/CCMD9010.h"
#include "net/Socket/vipCmd/CCMD503.h"
#include "net/Socket/yinglingCmd/CCMD1500.h"
#include "net/Socket/yinglingCmd/CCMD1511.h"
#include "net/Socket/yinglingCmd/CCMD1515.h"
#include "net/Socket/yinglingCmd/CCMD1518.h"
#include "net/Socket/yinglingCmd/CCMD1521.h"
#include "net/Socket/yinglingCmd/CCMD1522.h"
#include "net/Socket/yinglingCmd/CCMD1535.h"
#include "net/Socket/yinglingCmd/CCMD1544.h"
#include "net/Socket/yinglingCmd/CCMD1548.h"
#include "net/Socket/yinglingCmd/CCMD1555.h"
#include "net/Socket/yinglingCmd/CCMD1563.h"

namespace Socket {

const RequestClasses& RequestClasses::getInstance() {
    static const RequestClasses table;
    return table;
}

RequestClasses::RequestClasses() {
    mClasses = {
        {100, &loginCmd::CCMD100::describe()},   {101, &loginCmd::CCMD101::describe()},
        {102, &loginCmd::CCMD102::describe()},   {104, &loginCmd::CCMD104::describe()},
        {108, &loginCmd::CCMD108::describe()},   {109, &loginCmd::CCMD109::describe()},
        {113, &loginCmd::CCMD113::describe()},   {114, &loginCmd::CCMD114::describe()},
        {503, &vipCmd::CCMD503::describe()},     {1200, &itemCmd::CCMD1200::describe()},
        {1500, &yinglingCmd::CCMD1500::describe()}, {1511, &yinglingCmd::CCMD1511::describe()},
        {1515, &yinglingCmd::CCMD1515::describe()}, {1555, &yinglingCmd::CCMD1555::describe()},
        {1518, &yinglingCmd::CCMD1518::describe()}, {1521, &yinglingCmd::CCMD1521::describe()},
        {1522, &yinglingCmd::CCMD1522::describe()}, {1544, &yinglingCmd::CCMD1544::describe()},
        {1535, &yinglingCmd::CCMD1535::describe()}, {1548, &yinglingCmd::CCMD1548::describe()},
        {1563, &yinglingCmd::CCMD1563::describe()}, {2100, &minorFightCmd::CCMD2100::describe()},
        {2500, &economyCmd::CCMD2500::describe()}, {2801, &gmCmd::CCMD2801::describe()},
        {9005, &sysCmd::CCMD9005::describe()},   {9006, &sysCmd::CCMD9006::describe()},
        {9010, &sysCmd::CCMD9010::describe()},
    };
}

const ClassInfo* RequestClasses::classOf(int32_t id) const {
    auto it = mClasses.find(id);
    return it == mClasses.end() ? nullptr : it->second;
}

}  // namespace Socket
