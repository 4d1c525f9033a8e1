// Encode and decode throughput of a mixed set of messages, with allocations per
// message; and frame reassembly of a long stream cut into uneven pieces.
#include <benchmark/benchmark.h>

#include <random>
#include <string_view>
#include <vector>

#include "net/Socket/FrameReader.h"
#include "net/Socket/MessageCodec.h"
#include "net/Socket/loginCmd/CCMD100.h"
#include "net/Socket/loginCmd/CCMD102.h"
#include "net/Socket/loginCmd/SCMD101.h"
#include "net/Socket/loginCmd/SCMD107.h"
#include "net/Socket/rankCmd/SCMD1304.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "net/Socket/sysCmd/SCMD9005.h"
#include "support/AllocCounter.h"

using namespace Socket;

namespace {

// Six messages of different shapes: short ones, text-heavy ones and one with a record array.
// Fields not set here keep the defaults of their class and are encoded with those.
std::vector<std::shared_ptr<Message>> mixedMessages() {
    std::vector<std::shared_ptr<Message>> set;
    auto error = std::make_shared<sysCmd::SCMD9002>();
    error->a_ErrCode = Int16(120);
    error->b_Content = std::string("the server refused the request");
    set.push_back(error);

    auto flag = std::make_shared<sysCmd::SCMD9005>();
    flag->a_type = Int16(2);
    flag->b_value = 3;
    set.push_back(flag);

    auto role = std::make_shared<loginCmd::SCMD101>();
    role->a_userName = std::string("player name");
    role->b_sex = Int8(1);
    role->c_level = Int16(42);
    role->d_currExp = 1234;
    role->e_totalExp = 99999;
    role->f_headIcon = Int16(3);
    role->g_creatCfg = Int16(1);
    role->h_isBattle = Int8(0);
    set.push_back(role);

    auto invite = std::make_shared<loginCmd::SCMD107>();
    invite->a_InviteCode = std::string("ABCD1234");
    invite->k_awardList.clear();
    // Twenty records make this the only message of the set with nested objects; the last one has
    // user id 1019, the name "friend 19" and 190 diamonds.
    for (int i = 0; i < 20; ++i) {
        auto vo = std::make_shared<loginCmd::SCMDAwardVo>();
        vo->a_userId = Int32(1000 + i);
        vo->b_userName = std::string("friend ") + std::to_string(i);
        vo->c_diamondNum = Int32(i * 10);
        invite->k_awardList.push_back(vo);
    }
    set.push_back(invite);

    auto login = std::make_shared<loginCmd::CCMD100>();
    login->a_Account = std::string("account");
    login->f_uid = std::string("uid-12345");
    login->h_mac = std::string("00:11:22:33:44:55");
    set.push_back(login);

    auto create = std::make_shared<loginCmd::CCMD102>();
    create->a_serverId = Int16(7);
    create->b_userName = std::string("hero");
    create->c_sex = Int8(2);
    create->d_invite = std::string("");
    set.push_back(create);
    return set;
}

// The message count is given as a rate, which the library divides by the elapsed time, while
// allocs/msg is a plain ratio: 600 allocations over 300 messages give 2. With no messages the
// divisor becomes 1, so the ratio is still defined.
void report(benchmark::State& state, size_t messages, size_t bytes, uint64_t allocations) {
    state.counters["msgs/s"] = benchmark::Counter(double(messages), benchmark::Counter::kIsRate);
    state.counters["allocs/msg"] = double(allocations) / double(messages ? messages : 1);
    state.SetBytesProcessed(int64_t(bytes));
}

void BM_EncodeMixed(benchmark::State& state) {
    auto set = mixedMessages();
    std::vector<uint8_t> out;
    // Reserved before the count starts, and clear() keeps the capacity, so a message of up to 4096
    // bytes causes no allocation for the output itself.
    out.reserve(4096);
    size_t messages = 0, bytes = 0;
    uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) {
        for (auto& m : set) {
            // Emptied for each message, so that out.size() below is the length of one message and
            // not a running total.
            out.clear();
            MessageCodec::encodeMessage(*m, out);
            bytes += out.size();
            benchmark::DoNotOptimize(out.data());
        }
        messages += set.size();
    }
    report(state, messages, bytes, benchsupport::allocationCount() - before);
}
BENCHMARK(BM_EncodeMixed);

// Decodes each message's body into a fresh object of its class, as the socket does.
void decodeAll(benchmark::State& state, const std::vector<std::shared_ptr<Message>>& set) {
    // Encoded once, ahead of the timing. bodies[i] always belongs to set[i], whose class
    // information tells the decoder which type to make.
    std::vector<std::vector<uint8_t>> bodies;
    for (auto& m : set) {
        bodies.emplace_back();
        MessageCodec::encodeMessage(*m, bodies.back());
    }
    size_t messages = 0, bytes = 0;
    // Read after the bodies have been built, so the encoding above does not count towards the
    // decoder's allocations.
    uint64_t before = benchsupport::allocationCount();
    for (auto _ : state) {
        for (size_t i = 0; i < set.size(); ++i) {
            MessageCodec::DecodeResult r;
            // The object is released at the end of each turn, so the measured time covers freeing
            // the message as well as making it.
            auto fresh = MessageCodec::decodeNew(set[i]->classInfo(), bodies[i].data(), bodies[i].size(), r);
            benchmark::DoNotOptimize(fresh.get());
            benchmark::DoNotOptimize(r.consumed);
            bytes += bodies[i].size();
        }
        messages += set.size();
    }
    report(state, messages, bytes, benchsupport::allocationCount() - before);
}

void BM_DecodeMixed(benchmark::State& state) {
    auto set = mixedMessages();
    decodeAll(state, set);
}
BENCHMARK(BM_DecodeMixed);

// Small messages only (no record arrays): the frames a running game receives most.
// Decoding allocates the message and nothing else.
void BM_DecodeSmall(benchmark::State& state) {
    std::vector<std::shared_ptr<Message>> set;
    // Leaves out the invite message with its twenty records and keeps the other five. The
    // string_view makes this a comparison of text; comparing the bare pointers would not be.
    for (auto& m : mixedMessages())
        if (std::string_view(m->classInfo().name()) != "SCMD107") set.push_back(m);
    decodeAll(state, set);
}
BENCHMARK(BM_DecodeSmall);

// A page of 100 ranked heroes, each with four skills and four skill levels: the
// deepest message the account screens receive (about 7 KB).
void BM_DecodeHeroRanking(benchmark::State& state) {
    auto page = std::make_shared<rankCmd::SCMD1304>();
    page->a_currentPage = Int16(0);
    page->b_totalPage = Int16(5);
    page->c_myRank = 42;
    page->d_rankList.clear();
    // Each hero gets slightly different values: for i = 42 the rank is 43, the account id 100042,
    // the name "owner 42" and the four larger stats 5042.
    for (int32_t i = 0; i < 100; ++i) {
        auto hero = std::make_shared<rankCmd::SCMD1304Node>();
        rankCmd::SCMD1304Node& h = *hero;
        h.a_rank = Int16(i + 1);
        h.b_accountId = 100000 + i;
        h.c_name = std::string("owner ") + std::to_string(i);
        // These eight fields share one type, so a list of their addresses lets a single loop fill
        // them all.
        for (auto* f :
             {&h.d_lv, &h.e_cfg, &h.f_role_lv, &h.k_lead_skill, &h.l_aoyi_skill, &h.m_str, &h.n_int, &h.o_aig})
            *f = Int16(i);
        h.g_att = h.h_def = h.i_hp = h.j_point = 5000 + i;
        h.p_advan_lv = Int8(3);
        h.q_skill.clear();
        h.r_skills_level.clear();
        // The two lists run in parallel: entry k of each has skill id k, and its level is k + 1,
        // so skill 3 is at level 4.
        for (int16_t k = 0; k < 4; ++k) {
            auto skill = std::make_shared<yinglingCmd::SCMD1501Skill>();
            skill->a_skillId = Int16(k);
            h.q_skill.push_back(skill);
            auto level = std::make_shared<yinglingCmd::SCMD1501SkillLevel>();
            level->a_skillId = Int16(k);
            level->b_level = Int16(k + 1);
            h.r_skills_level.push_back(level);
        }
        page->d_rankList.push_back(hero);
    }
    // The set holds a single message, so msgs/s counts pages and allocs/msg covers a whole page:
    // the page object, its 100 heroes and their 800 skill and level records.
    decodeAll(state, {page});
}
BENCHMARK(BM_DecodeHeroRanking);

// Ignores the contents and only counts, so the time measured is that of the reassembly and not of
// any decoding.
struct CountingSink : FrameReader::Sink {
    size_t frames = 0;
    void onFrame(uint16_t, uint16_t, const uint8_t*, size_t) override { ++frames; }
};

// 1 MB of frames fed in pieces of 1 byte to 16 KB: the cost stays linear.
void BM_ReassembleStream(benchmark::State& state) {
    // A fixed seed gives the same stream and the same pieces on every run, which keeps results
    // comparable.
    std::mt19937 rng(7);
    std::vector<uint8_t> stream;
    while (stream.size() < (1u << 20)) {
        // The benchmark argument is the largest body, itself included; a body of 0 bytes is
        // possible and gives a frame that is only a header.
        size_t body = rng() % (state.range(0) + 1);
        // The length field counts the two bytes that follow it plus the body, but not itself. A
        // body of 64 gives 66, written high byte first as 00 42, and the frame takes 68 bytes in
        // all. A body of 60000 gives 60002, which still fits in 16 bits.
        size_t len = body + 2;
        stream.insert(stream.end(), {uint8_t(len >> 8), uint8_t(len), 0x23, 0x2A});
        stream.insert(stream.end(), body, uint8_t(rng()));
    }
    // The sizes are drawn ahead of the timed loop, so random numbers cost nothing there and every
    // iteration feeds the same pieces.
    std::vector<size_t> cuts;
    for (size_t pos = 0; pos < stream.size();) {
        size_t n = std::min<size_t>(1 + rng() % 16384, stream.size() - pos);
        if (rng() % 4 == 0) n = 1 + rng() % 3;
        cuts.push_back(n);
        pos += n;
    }
    size_t frames = 0;
    for (auto _ : state) {
        // A new reader for each pass starts with no bytes left over from the pass before, and its
        // buffer growth is part of what is measured.
        FrameReader reader;
        CountingSink sink;
        size_t pos = 0;
        for (size_t n : cuts) {
            // One call may complete no frame, one or many: a piece of a single byte usually
            // completes none, while a large piece of small frames reports many to the sink.
            reader.feed(stream.data() + pos, n, sink);
            pos += n;
        }
        frames += sink.frames;
    }
    state.counters["frames/s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(stream.size()));
}
// Bodies of up to 64 bytes put many frames into one large piece; bodies of up to 60000 bytes make
// most frames span several pieces, so the reader has to hold partial frames.
BENCHMARK(BM_ReassembleStream)->Arg(64)->Arg(60000);

}  // namespace
