// The item store's attribute texts: one per attribute code, in list lines,
// coloured entries and the level-locked attributes of a treasure.
#include "core/Config/LanguageConfig.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "net/Socket/itemCmd/SCMDItemAttri.h"
#include "services/common/Consts/Color.h"

namespace Module::Item::Main {

using common::Consts::Color;
using Config::LanguageConfig;

namespace {

template <class T>
int32_t fieldValue(const runtime::Nullable<T>& field) {
    return field.isNull() ? 0 : field->value;
}

// The line texts of the list form are this far after the names.
constexpr int32_t LINE_TEXTS = 24;

}  // namespace

// Codes outside 1 to 28 give an empty string. Codes 1, 2, 12 and 13 are spelled out here, so
// `line` changes nothing for them; the others take a language text, shifted by 24 in line form.
// Code 7 with value 5 reads text 420 + 7 - 5 = 422 and adds "+5%"; in line form it reads text 446.
std::string ItemManager::attriText(int32_t code, int32_t value, bool line) {
    const std::string v = std::to_string(value);
    auto text = [&](int32_t number) { return LanguageConfig::Get(number + (line ? LINE_TEXTS : 0)); };
    if (code == 1) return "HP+" + v;
    if (code == 2) return "MP+" + v;
    if (code == 3 || code == 4) return text(418 + code - 3) + "+" + v;
    if (code >= 5 && code <= 11) return text(420 + code - 5) + "+" + v + "%";
    if (code == 12) return "HP+" + v + "%";
    if (code == 13) return "MP+" + v + "%";
    if (code == 14) return text(427) + "+" + v + "%";
    if (code == 15) return text(428) + "-" + v + "%";
    if (code >= 16 && code <= 21) return text(429 + code - 16) + "+" + v + "%";
    // No sign is put before the value here or for code 28, so any separator has to come from the
    // language text itself.
    if (code >= 22 && code <= 27) return text(435 + code - 22) + v;
    if (code == 28) return text(441) + v + "%";
    return "";
}

std::string ItemManager::get_attri_name(const Socket::itemCmd::SCMDItemAttri& attri) {
    return attriText(fieldValue(attri.type), fieldValue(attri.value), false);
}

// The gap depends on the text built so far, not on the position, so skipped or textless entries at
// the front leave no leading spaces.
std::string ItemManager::get_attri_format(const AttriList& list) {
    std::string text;
    for (const auto& attri : list) {
        if (!attri) continue;
        if (!text.empty()) text += "  ";
        text += get_attri_name(*attri);
    }
    return text;
}

// Each entry ends its own line, so the result also ends with a line break; null entries add no
// line.
std::string ItemManager::get_attri_format_2(const AttriList& list) {
    std::string text;
    for (const auto& attri : list)
        if (attri) text += attriText(fieldValue(attri->type), fieldValue(attri->value), true) + "\n";
    return text;
}

std::string ItemManager::get_attri_format_3(const std::string& name, int32_t value) {
    const int32_t code = des_to_type(name);
    return code == 0 ? "" : attriText(code, value, false);
}

// The value part alone, without the attribute's name. Codes 12, 13 and 15 lie inside the 5 to 21
// range and must be tested before it: code 15 with value 3 gives "-3%", but would give "+3%" if
// the range came first.
std::string ItemManager::get_attri_top_format(int32_t code, int32_t value) {
    const std::string v = std::to_string(value);
    if (code >= 1 && code <= 4) return "+" + v;
    if (code == 12) return "HP+" + v + "%";
    if (code == 13) return "MP+" + v + "%";
    if (code == 15) return "-" + v + "%";
    if (code >= 5 && code <= 21) return "+" + v + "%";
    if (code >= 22 && code <= 27) return v;
    if (code == 28) return v + "%";
    return "";
}

std::vector<ItemManager::ColorText> ItemManager::get_color_attri_format(const AttriList& list) {
    std::vector<ColorText> entries;
    for (const auto& attri : list) {
        if (!attri) continue;
        const int32_t quality = fieldValue(attri->w_quality);
        // A quality sent with the attribute wins; a missing one reads as 0 and falls back to the
        // grade of the attribute's code.
        const int32_t grade = quality >= 1 ? quality : get_attri_quality(fieldValue(attri->type));
        entries.push_back({get_attri_name(*attri), Color::StarColor(grade)});
    }
    return entries;
}

// Unlike get_color_attri_format, the sent quality is used as it is, with no fallback to the code's
// grade. Code 5 with value 3 and x_max 10 gives text 420 followed by "+3% (最高+10%)".
std::vector<ItemManager::ColorText> ItemManager::get_color_attri_format_with_top(const AttriList& list) {
    std::vector<ColorText> entries;
    for (const auto& attri : list) {
        if (!attri) continue;
        entries.push_back({get_attri_name(*attri) + " (最高" +
                               get_attri_top_format(fieldValue(attri->type), fieldValue(attri->x_max)) + ")",
                           Color::StarColor(fieldValue(attri->w_quality))});
    }
    return entries;
}

// A level equal to the row's counts as reached. A locked entry for row level 40 gets "(40", the
// lock text and ")" after its attribute, in the one locked colour.
ItemManager::ColorText ItemManager::lockEntry(int32_t level, int32_t rowLevel, const std::string& name, int32_t value,
                                              bool& reached) {
    const std::string text = get_attri_format_3(name, value);
    reached = level >= rowLevel;
    if (reached) return {text, Color::StarColor(get_attri_quality(des_to_type(name)))};
    return {text + "(" + std::to_string(rowLevel) + LanguageConfig::Get(TEXT_LOCK_LEVEL) + ")", LOCKED_COLOR};
}

namespace {

bool present(const std::string& name) { return !name.empty() && name != "0"; }

}  // namespace

// Row order decides what shows, as levels are not compared between rows. With one attribute in
// each of the rows 10, 20 and 30, level 20 shows the entry of row 20, then row 30 as locked.
std::vector<ItemManager::ColorText> ItemManager::get_treasure_color_attri_format(
    int32_t level, const std::vector<TreasureLockRow>& rows) {
    std::vector<ColorText> reachedList;
    std::vector<ColorText> locked;
    for (const auto& row : rows) {
        for (const auto& [name, value] : {std::pair{row.type1, row.value1}, std::pair{row.type2, row.value2}}) {
            if (!present(name)) continue;
            bool reached = false;
            auto entry = lockEntry(level, row.level, name, value, reached);
            (reached ? reachedList : locked).push_back(std::move(entry));
        }
    }
    // Drops all but the last reached entry. The size test also keeps end() - 1 away from an empty
    // list.
    if (reachedList.size() > 1) reachedList.erase(reachedList.begin(), reachedList.end() - 1);
    reachedList.insert(reachedList.end(), locked.begin(), locked.end());
    return reachedList;
}

// Gives one entry at most. Below the first row's level that is the row's first attribute, shown
// locked; otherwise it is the last reached entry, and locked entries of later rows are left out.
std::vector<ItemManager::ColorText> ItemManager::get_treasure_color_attri_format_one(
    int32_t level, const std::vector<TreasureLockRow>& rows) {
    std::vector<ColorText> result;
    for (size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[r];
        for (const auto& [name, value] : {std::pair{row.type1, row.value1}, std::pair{row.type2, row.value2}}) {
            if (!present(name)) continue;
            bool reached = false;
            auto entry = lockEntry(level, row.level, name, value, reached);
            if (reached)
                result.push_back(std::move(entry));
            else if (r == 0)
                return {std::move(entry)};
        }
    }
    if (result.size() > 1) result.erase(result.begin(), result.end() - 1);
    return result;
}

}  // namespace Module::Item::Main
