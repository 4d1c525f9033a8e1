#include "server/game/Tasks.h"

#include <algorithm>
#include <memory>

#include "net/Socket/taskCmd/SCMD1700.h"
#include "net/Socket/taskCmd/SCMD1701.h"
#include "net/Socket/taskCmd/SCMD1703.h"
#include "net/Socket/taskCmd/SCMD1704.h"
#include "net/Socket/taskCmd/SCMD1705.h"
#include "server/game/AccountState.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace task = Socket::taskCmd;

namespace {

template <class M>
const M* as(const ReplyFrame& frame) {
    return frame.id == M::CMD ? dynamic_cast<const M*>(frame.message.get()) : nullptr;
}

}  // namespace

Tasks::Tasks(const task::SCMD1703* list, const ReplyFrames* script) {
    if (list) {
        for (const auto& r : list->a_received)
            if (r) mReceived.emplace_back(valueOf(r->a_taskId), valueOf(r->b_nowCount));
        for (const auto& c : list->b_can)
            if (c) mCan.push_back(valueOf(c->a_taskId));
    }
    if (!script) return;
    std::vector<const ReplyFrame*>* current = nullptr;
    for (const auto& frame : *script) {
        if (const auto* done = as<task::SCMD1701>(frame)) {
            current = &mScript[valueOf(done->a_taskId)];
            current->clear();
        }
        if (current) current->push_back(&frame);
    }
}

Tasks::Frame Tasks::list() const {
    auto out = std::make_shared<task::SCMD1703>();
    out->a_received.clear();
    out->b_can.clear();
    for (auto [id, count] : mReceived) {
        auto r = std::make_shared<task::SCMD1703Recd>();
        r->a_taskId = Socket::Int16(id);
        r->b_nowCount = Socket::Int16(count);
        out->a_received.push_back(r);
    }
    for (int32_t id : mCan) {
        auto c = std::make_shared<task::SCMD1703Can>();
        c->a_taskId = Socket::Int16(id);
        out->b_can.push_back(c);
    }
    return frameOf(out);
}

void Tasks::follow(const ReplyFrame& frame) {
    if (const auto* accepted = as<task::SCMD1700>(frame)) {
        const int32_t id = valueOf(accepted->a_taskId);
        mCan.erase(std::remove(mCan.begin(), mCan.end(), id), mCan.end());
        mReceived.emplace_back(id, 0);
    } else if (const auto* can = as<task::SCMD1704>(frame)) {
        for (const auto& id : can->a_taskArr)
            if (std::find(mCan.begin(), mCan.end(), id.value) == mCan.end()) mCan.push_back(id.value);
    } else if (const auto* progress = as<task::SCMD1705>(frame)) {
        for (const auto& info : progress->a_taskArr) {
            if (!info) continue;
            for (auto& [id, count] : mReceived)
                if (id == valueOf(info->a_taskId)) count = valueOf(info->b_nowCount);
        }
    }
}

std::vector<Tasks::Frame> Tasks::handIn(int32_t id, uint32_t now, std::string& refused) {
    auto accepted = std::find_if(mReceived.begin(), mReceived.end(), [id](const auto& r) { return r.first == id; });
    auto script = mScript.find(id);
    if (accepted == mReceived.end()) {
        refused = "还没有接受这个任务。";
        return {};
    }
    if (script == mScript.end()) {
        refused = "这个任务暂时无法提交。";
        return {};
    }
    mReceived.erase(accepted);
    std::vector<Frame> out;
    for (const auto* frame : script->second) {
        follow(*frame);
        out.push_back(frame->at(now));
    }
    return out;
}

void Tasks::save(StateWriter& out) const {
    out.number(int64_t(mReceived.size()));
    for (const auto& [task, progress] : mReceived) {
        out.number(task);
        out.number(progress);
    }
    out.number(int64_t(mCan.size()));
    for (int32_t task : mCan) out.number(task);
}

void Tasks::load(StateReader& in) {
    mReceived.clear();
    for (size_t n = in.count(); n > 0; --n) {
        const int32_t task = in.int32();
        mReceived.emplace_back(task, in.int32());
    }
    mCan.clear();
    for (size_t n = in.count(); n > 0; --n) mCan.push_back(in.int32());
}

}  // namespace server::game
