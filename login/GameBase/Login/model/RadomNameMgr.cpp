/*
 * Loads two name tables when the manager is built and draws role names from them. getRamdomName
 * first picks between a whole name and a composed one; getRandName then chooses a gender and a
 * pattern, and part looks up the list whose key joins the two. Every choice goes through
 * drawIndex, and a missing list or table yields empty text instead of an error.
 */
#include "login/GameBase/Login/model/RadomNameMgr.h"

#include <cmath>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "login/GameBase/Login/model/RadomName.h"
#include "login/GameBase/Login/model/RandName.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Random.h"

namespace GameBase::Login::model {

using GameBase::Log::controller::SLOG;
using SoundMgr::XMLParser;

namespace {

// floor(random × count), for a count above 0.
size_t drawIndex(size_t count) {
    // With count 5, a draw of 0.73 gives 3.65 and so index 3. The check below keeps the index
    // inside the list should the product reach count. Count must not be 0, because count - 1 would
    // wrap around, so callers test for empty lists first.
    auto i = static_cast<size_t>(std::floor(runtime::Random::next() * static_cast<double>(count)));
    return i < count ? i : count - 1;
}

}  // namespace

std::string RandName::getContent() const {
    if (!content || content->empty()) return "";
    return (*content)[drawIndex(content->size())].toString();
}

RadomNameMgr::RadomNameMgr() { parseNameXml(); }

void RadomNameMgr::parseNameXml() {
    // Each table has its own try block, so a failure in one still lets the other load.
    try {
        auto rows = XMLParser::parseItemToArray(XMLParser::recordOf<RadomName>(), WHOLE_NAME_TABLE);
        for (const runtime::Value& row : *rows)
            if (auto name = row.as<RadomName>()) _ramdomArr.push_back(name);
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string(WHOLE_NAME_TABLE) + ": " + e.what());
    }
    try {
        // The entry list keeps spaces and empty entries: only the first space of
        // a drawn part is dropped, when it enters a name.
        auto lists = XMLParser::parseItemToDic(XMLParser::recordOf<RandName>(), "type", PART_TABLE, nullptr,
                                               {XMLParser::FieldSpec{"content", nullptr}});
        lists->forEach([this](const runtime::Value& type, const runtime::Value& list) {
            if (auto names = list.as<RandName>()) _randDic[type.toString()] = names;
        });
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string(PART_TABLE) + ": " + e.what());
    }
}

std::string RadomNameMgr::withoutFirstSpace(std::string text) {
    size_t at = text.find(' ');
    if (at != std::string::npos) text.erase(at, 1);
    return text;
}

std::string RadomNameMgr::getRamdomName() {
    // Index 0 is one of five equal outcomes, which makes the whole name the one-in-five case.
    if (drawIndex(5) != 0) return getRandName();
    if (_ramdomArr.empty()) return "";
    const RadomName& row = *_ramdomArr[drawIndex(_ramdomArr.size())];
    return withoutFirstSpace(drawIndex(2) == 0 ? row.male : row.female);
}

std::string RadomNameMgr::getRandName() {
    // One composed name in four is female, while whole names split evenly.
    const std::string gender = drawIndex(4) == 0 ? FEMALE : MALE;
    const bool closingPart = drawIndex(2) == 1;
    std::string name = part(FIRST, gender);
    if (closingPart) return name + part(SECOND_NO_THIRD, gender);
    // Drawn in its own statement because C++ does not fix the order in which the operands of + are
    // evaluated; this keeps the second part's draw ahead of the third's.
    std::string second = part(SECOND, gender);
    return name + (second + part(THIRD, gender));
}

std::string RadomNameMgr::part(const std::string& prefix, const std::string& gender) const {
    // The key is prefix plus gender, such as "_firstMale", and must match a type in the part
    // table.
    auto it = _randDic.find(prefix + gender);
    if (it == _randDic.end()) return "";
    return withoutFirstSpace(it->second->getContent());
}

}  // namespace GameBase::Login::model
