#pragma once
// Proposes role names: four times in five a name composed from part lists
// ("randname.xml": a first part, then one closing part or a second and a third),
// once in five a ready-made name ("radomname.xml"). Both tables are read once, by
// the first getInstance(); a table that cannot be read is logged and stays empty.
// Draws come from runtime::Random.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/common/Singleton/Singleton.h"

namespace GameBase::Login::model {

class RadomName;
class RandName;

class RadomNameMgr {
    VELMORA_SINGLETON(RadomNameMgr, Ref, getInstance, Process)
public:
    static constexpr const char* WHOLE_NAME_TABLE = "radomname.xml";
    static constexpr const char* PART_TABLE = "randname.xml";
    static constexpr const char* FIRST = "_first";
    static constexpr const char* SECOND_NO_THIRD = "_secondNoThird";
    static constexpr const char* SECOND = "_second";
    static constexpr const char* THIRD = "_third";
    static constexpr const char* MALE = "Male";
    static constexpr const char* FEMALE = "Female";

    RadomNameMgr();

    void parseNameXml();
    std::string getRamdomName();
    std::string getRandName();

    // `text` without its first space, if it has one.
    static std::string withoutFirstSpace(std::string text);

private:
    std::string part(const std::string& prefix, const std::string& gender) const;

    std::vector<std::shared_ptr<RadomName>> _ramdomArr;
    std::map<std::string, std::shared_ptr<RandName>> _randDic;
};

}  // namespace GameBase::Login::model
