#include "server/game/Achievements.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>
#include <stdexcept>

#include "net/Socket/chengjiu/SCMD2900.h"
#include "net/Socket/chengjiu/SCMD2901.h"
#include "net/Socket/chengjiu/SCMD2902.h"
#include "server/game/AccountState.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace cj = Socket::chengjiu;

namespace {

Achievements::Goal goalNamed(const std::string& name) {
    using G = Achievements::Goal;
    static const std::map<std::string, G> names = {{"", G::None},         {"battles", G::Battles},
                                                   {"level", G::Level},   {"heroes", G::Heroes},
                                                   {"logins", G::Logins}, {"dungeons", G::Dungeons}};
    auto found = names.find(name);
    if (found == names.end()) throw std::runtime_error("unknown goal \"" + name + "\"");
    return found->second;
}

bool counted(Achievements::Goal goal) {
    return goal == Achievements::Goal::Battles || goal == Achievements::Goal::Logins;
}

int32_t clampInt(int64_t value) { return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

}  // namespace

Achievements::Table Achievements::Table::load(const std::string& dataFolder) {
    Table table;
    const std::string path = (std::filesystem::path(dataFolder) / FILE).string();
    pugi::xml_document doc;
    if (!readServedTable(path, doc)) return table;
    int n = 0;
    for (const auto& item : doc.document_element().children("item")) {
        const std::string where = path + ": item " + std::to_string(n++);
        const int32_t id = item.attribute("id").as_int(), index = item.attribute("index").as_int();
        if (id < 1 || id > 127 || index < 1 || index > 127)
            throw std::runtime_error(where + " needs an id and an index from 1 to 127");
        Row row;
        row.stone = std::max(0, item.attribute("stone").as_int());
        try {
            row.goal = goalNamed(item.attribute("goal").as_string());
        } catch (const std::exception& e) {
            throw std::runtime_error(where + ": " + e.what());
        }
        row.target = item.attribute("target").as_int();
        if (row.goal != Goal::None && row.target < 1) throw std::runtime_error(where + " needs a target of 1 or more");
        table.rows[id][index] = row;
    }
    return table;
}

size_t Achievements::Table::levels() const {
    size_t n = 0;
    for (const auto& [id, levels] : rows) n += levels.size();
    return n;
}

Achievements::Achievements(const Table& table, const cj::SCMD2900* data) : mTable(table) {
    for (const auto& [id, levels] : table.rows) mEntries[id].index = levels.begin()->first;
    // A role made here has logged in on the day it was made.
    if (!data) mCounters[Goal::Logins] = 1;
    if (!data) return;
    for (const auto& record : data->c_list) {
        if (!record) continue;
        const int32_t id = valueOf(record->a_id);
        auto entry = mEntries.find(id);
        if (entry == mEntries.end()) continue;
        const Row* row = rowOf(id, valueOf(record->b_index));
        if (!row) continue;
        entry->second.index = valueOf(record->b_index);
        entry->second.finished = valueOf(record->e_state) == 1;
        entry->second.counted = valueOf(record->c_currNum);
        if (counted(row->goal)) mCounters[row->goal] = std::max(mCounters[row->goal], entry->second.counted);
    }
}

const Achievements::Row* Achievements::rowOf(int32_t id, int32_t index) const {
    auto levels = mTable.rows.find(id);
    if (levels == mTable.rows.end()) return nullptr;
    auto row = levels->second.find(index);
    return row == levels->second.end() ? nullptr : &row->second;
}

void Achievements::count(Goal goal, int64_t times) {
    if (!counted(goal) || times <= 0) return;
    auto& counter = mCounters[goal];
    counter = std::min<int64_t>(counter + times, INT32_MAX);
}

int64_t Achievements::progress(const Entry& entry, const Row* row, const Facts& facts) const {
    switch (row ? row->goal : Goal::None) {
        case Goal::Heroes: return facts.heroes;
        case Goal::Level: return facts.level;
        case Goal::Dungeons: return facts.dungeons;
        case Goal::Battles:
        case Goal::Logins: {
            auto found = mCounters.find(row->goal);
            return found == mCounters.end() ? 0 : found->second;
        }
        case Goal::None: break;
    }
    return entry.counted;
}

std::shared_ptr<cj::SCMD2902> Achievements::record(int32_t id, const Facts& facts) const {
    auto entry = mEntries.find(id);
    if (entry == mEntries.end()) return nullptr;
    const Row* row = rowOf(id, entry->second.index);
    auto out = std::make_shared<cj::SCMD2902>();
    out->a_id = Socket::Int8(static_cast<int8_t>(id));
    out->b_index = Socket::Int8(static_cast<int8_t>(entry->second.index));
    out->c_currNum = Socket::Int32(clampInt(progress(entry->second, row, facts)));
    out->d_totalNum = Socket::Int32(row && row->goal != Goal::None ? row->target : clampInt(entry->second.counted));
    out->e_state = Socket::Int8(entry->second.finished ? 1 : 0);
    return out;
}

int64_t Achievements::taken() const {
    int64_t n = 0;
    for (const auto& [id, entry] : mEntries) {
        const auto& levels = mTable.rows.at(id);
        const int32_t index = entry.index;
        n += std::count_if(levels.begin(), levels.end(), [index](const auto& l) { return l.first < index; });
        if (entry.finished) ++n;
    }
    return n;
}

void Achievements::tell(const cj::SCMD2902& r) {
    mTold[valueOf(r.a_id)] = {valueOf(r.b_index), valueOf(r.c_currNum), valueOf(r.d_totalNum), valueOf(r.e_state)};
}

std::shared_ptr<cj::SCMD2900> Achievements::list(const Facts& facts) {
    auto out = std::make_shared<cj::SCMD2900>();
    out->c_list.clear();
    for (const auto& [id, entry] : mEntries) {
        auto r = record(id, facts);
        tell(*r);
        out->c_list.push_back(r);
    }
    out->a_totalCount = Socket::Int16(static_cast<int16_t>(std::min<size_t>(mTable.levels(), 32767)));
    out->b_currCount = Socket::Int16(static_cast<int16_t>(std::min<int64_t>(taken(), 32767)));
    return out;
}

std::shared_ptr<cj::SCMD2901> Achievements::changes(const Facts& facts) {
    if (mTold.empty()) return nullptr;
    auto out = std::make_shared<cj::SCMD2901>();
    out->b_list.clear();
    for (const auto& [id, entry] : mEntries) {
        auto r = record(id, facts);
        const std::vector<int64_t> now = {valueOf(r->b_index), valueOf(r->c_currNum), valueOf(r->d_totalNum),
                                          valueOf(r->e_state)};
        if (auto told = mTold.find(id); told != mTold.end() && told->second == now) continue;
        tell(*r);
        out->b_list.push_back(r);
    }
    if (out->b_list.empty()) return nullptr;
    out->a_currCount = Socket::Int16(static_cast<int16_t>(std::min<int64_t>(taken(), 32767)));
    return out;
}

Achievements::Claim Achievements::claim(int32_t id, const Facts& facts) {
    Claim out;
    auto entry = mEntries.find(id);
    const Row* row = entry == mEntries.end() ? nullptr : rowOf(id, entry->second.index);
    if (!row) {
        out.refused = NOT_REACHED;
        return out;
    }
    if (entry->second.finished) {
        out.refused = CLAIMED;
        return out;
    }
    const int64_t target = row->goal != Goal::None ? row->target : entry->second.counted;
    if (row->goal == Goal::None || progress(entry->second, row, facts) < target) {
        out.refused = NOT_REACHED;
        return out;
    }
    out.diamonds = row->stone;
    const auto& levels = mTable.rows.at(id);
    auto next = levels.upper_bound(entry->second.index);
    if (next == levels.end())
        entry->second.finished = true;
    else
        entry->second.index = next->first;
    out.record = record(id, facts);
    if (!mTold.empty()) tell(*out.record);
    return out;
}

void Achievements::save(StateWriter& out) const {
    out.number(int64_t(mEntries.size()));
    for (const auto& [id, entry] : mEntries) {
        out.number(id);
        out.number(entry.index);
        out.number(entry.finished ? 1 : 0);
        out.number(entry.counted);
    }
    out.number(int64_t(mCounters.size()));
    for (const auto& [goal, value] : mCounters) {
        out.number(int64_t(goal));
        out.number(value);
    }
}

void Achievements::load(StateReader& in) {
    std::map<int32_t, Entry> entries;
    for (size_t n = in.count(); n > 0; --n) {
        const int32_t id = in.int32();
        Entry entry;
        entry.index = in.int32();
        entry.finished = in.number() != 0;
        entry.counted = in.int32();
        entries[id] = entry;
    }
    std::map<Goal, int64_t> counters;
    for (size_t n = in.count(); n > 0; --n) {
        const int64_t goal = in.number();
        if (goal < int64_t(Goal::None) || goal > int64_t(Goal::Dungeons))
            throw std::runtime_error("an achievement goal of " + std::to_string(goal));
        // Counting on clamps at the largest int: a larger count would wrap.
        counters[Goal(goal)] = in.number(0, INT32_MAX, "achievement count");
    }
    // Levels the table no longer has keep the table's first level.
    for (auto& [id, entry] : mEntries) {
        auto stored = entries.find(id);
        if (stored != entries.end() && rowOf(id, stored->second.index)) entry = stored->second;
    }
    mCounters = std::move(counters);
}

}  // namespace server::game
