/*
 * Feeds one byte stream to two frame readers, whole and in pieces, and decodes the frames found by
 * the second. Each body is decoded along two paths, which must agree and write the same bytes
 * again; a mismatch traps, so a fuzzer or test run sees a crash. The lists of frames are returned
 * for the caller to compare. A separate generator builds random messages from the same class
 * descriptions.
 */
#include "tests/support/CodecFuzz.h"

#include "net/Socket/CommandMap.h"
#include "net/Socket/CustomSingleSocket.h"
#include "net/Socket/FrameReader.h"
#include "net/Socket/MessageCodec.h"
#include "net/Socket/gmCmd/CCMD2801.h"
#include "net/Socket/loginCmd/CCMD100.h"
#include "net/Socket/loginCmd/CCMD101.h"
#include "net/Socket/loginCmd/CCMD102.h"
#include "net/Socket/loginCmd/CCMD109.h"
#include "net/Socket/loginCmd/SCMD107.h"
#include "net/Socket/sysCmd/CCMD9010.h"
#include "platform/runtime/utils/ByteArray.h"
#include "tests/support/CodecTestMessages.h"

namespace testsupport {

using namespace Socket;

// Built once, on first use. The order matters: a frame with an unmapped id picks its class by id
// modulo the list's size, so adding or moving an entry changes what a stored input decodes into.
const std::vector<const ClassInfo*>& fuzzClasses() {
    static const std::vector<const ClassInfo*> all = [] {
        std::vector<const ClassInfo*> v;
        CommandMap map;
        // Frame ids are 16 bits wide, so this covers every id a frame can carry.
        for (int32_t id = 0; id < 65536; ++id) {
            if (const ClassInfo* c = map.classOf(id)) v.push_back(c);
        }
        for (const ClassInfo* c :
             {&loginCmd::CCMD100::describe(), &loginCmd::CCMD101::describe(), &loginCmd::CCMD102::describe(),
              &loginCmd::CCMD109::describe(), &loginCmd::SCMDAwardVo::describe(), &sysCmd::CCMD9010::describe(),
              &gmCmd::CCMD2801::describe(), &testmsg::Bits::describe(), &testmsg::Ordered::describe(),
              &testmsg::Tree::describe(), &testmsg::Derived::describe(), &testmsg::Empty::describe(),
              &testmsg::EmptyList::describe()})
            v.push_back(c);
        return v;
    }();
    return all;
}

namespace {

// Records every frame, but decodes only when asked. Only the reader fed in pieces asks, so no
// frame is counted twice in the outcome.
struct Collector : FrameReader::Sink {
    Collector(std::vector<FrameRecord>* f, CodecFuzzOutcome* o, bool d) : frames(f), outcome(o), decode(d) {}
    std::vector<FrameRecord>* frames;
    CodecFuzzOutcome* outcome;
    bool decode;
    void onFrame(uint16_t id, uint16_t, const uint8_t* body, size_t size) override {
        // Copied before any inflating, so the record holds the body as it was framed.
        frames->push_back(FrameRecord{id, std::vector<uint8_t>(body, body + size)});
        if (!decode) return;
        static const CommandMap map;
        // Declared outside the branch because body points into it until decoding is done.
        std::vector<uint8_t> inflated;
        if (map.isNeedUnCompress(id)) {
            runtime::ByteArray b(body, size);
            try {
                b.uncompress(CustomSingleSocket::MAX_INFLATED_BODY);
            } catch (const std::exception&) {
                // A body that fails to inflate, or would pass the cap, counts as neither decoded
                // nor malformed.
                return;
            }
            inflated = b.data();
            body = inflated.data();
            size = inflated.size();
        }
        const ClassInfo* info = map.classOf(id);
        if (!info) info = fuzzClasses()[id % fuzzClasses().size()];
        // As the socket decodes, and the same body into a constructed object: the two
        // read alike and, when whole or short, write the same bytes again.
        MessageCodec::DecodeResult r;
        auto message = MessageCodec::decodeNew(*info, body, size, r);
        auto constructed = info->make();
        auto r2 = MessageCodec::decode(*constructed, body, size);
        // Neither path may read past the body, and both must stop at the same byte with the same
        // verdict.
        if (r.consumed > size || r.consumed != r2.consumed || r.malformed != r2.malformed) __builtin_trap();
        if (r.malformed) {
            ++outcome->malformed;
            return;
        }
        ++outcome->decoded;
        // What was read can be written and read again.
        std::vector<uint8_t> again, constructedAgain;
        MessageCodec::encodeMessage(*message, again);
        MessageCodec::encodeMessage(*constructed, constructedAgain);
        if (again != constructedAgain) __builtin_trap();
        auto copy = info->make();
        MessageCodec::decode(*copy, again.data(), again.size());
    }
};

}  // namespace

// The same input is cut the same way on each run, so a failure can be replayed from its bytes
// alone.
CodecFuzzOutcome runCodecFuzzInput(const uint8_t* data, size_t size) {
    CodecFuzzOutcome outcome;
    // An empty input has no seed byte to read and gives an empty outcome.
    if (size == 0) return outcome;
    uint32_t seed = data[0];
    ++data;
    --size;

    FrameReader whole;
    Collector a(&outcome.whole, &outcome, false);
    whole.feed(data, size, a);

    // A second reader, because a reader carries an unfinished frame over from one feed to the
    // next.
    FrameReader pieces;
    Collector b(&outcome.chunked, &outcome, true);
    // The generator treats a seed of 0 as 1, so adding one keeps all 256 seed bytes distinct.
    std::minstd_rand cut(seed + 1);
    size_t pos = 0;
    while (pos < size) {
        // The seed picks the largest piece: 3, 17 or 700 bytes. A seed of 5 leaves 1 modulo 4, so
        // pieces run from 1 to 17 bytes. The size is at least 1, so the loop always moves on.
        size_t n = 1 + cut() % (seed % 4 == 0 ? 3 : seed % 4 == 1 ? 17 : 700);
        n = std::min(n, size - pos);
        pieces.feed(data + pos, n, b);
        pos += n;
    }
    return outcome;
}

// Walks the fields in wire order and writes through untyped addresses, so each case must cast to
// the exact member type of its kind. Nested messages draw from the same generator, which makes the
// result depend only on the class, the generator's state and the depth.
std::shared_ptr<Message> randomMessage(const ClassInfo& info, std::mt19937& rng, int depth) {
    auto m = info.make();
    auto pick = [&](uint32_t n) { return static_cast<uint32_t>(rng() % n); };
    auto text = [&] {
        std::string s(pick(6), 'a');
        for (char& c : s) c = static_cast<char>('a' + pick(26));
        return s;
    };
    for (const FieldInfo* f : info.wireOrder()) {
        void* addr = f->member(*m);
        switch (f->kind) {
            case FieldKind::Int: *static_cast<int32_t*>(addr) = static_cast<int32_t>(rng()); break;
            case FieldKind::Uint: *static_cast<uint32_t*>(addr) = rng(); break;
            // Quarters from 0 to 249.75 are exact in a float as well as in a double, so narrowing
            // loses nothing.
            case FieldKind::Number: *static_cast<double*>(addr) = static_cast<float>(pick(1000)) / 4; break;
            case FieldKind::String: *static_cast<String*>(addr) = text(); break;
            case FieldKind::Int8: *static_cast<runtime::Nullable<Int8>*>(addr) = Int8(static_cast<int8_t>(rng())); break;
            case FieldKind::Int16: *static_cast<runtime::Nullable<Int16>*>(addr) = Int16(static_cast<int16_t>(rng())); break;
            case FieldKind::Int32: *static_cast<runtime::Nullable<Int32>*>(addr) = Int32(static_cast<int32_t>(rng())); break;
            // The bit fields draw only values that fit their width: 0 to 15, 0 to 3, and 0 or 1.
            case FieldKind::Int4: *static_cast<runtime::Nullable<Int4>*>(addr) = Int4(static_cast<int32_t>(pick(16))); break;
            case FieldKind::Int2: *static_cast<runtime::Nullable<Int2>*>(addr) = Int2(static_cast<int32_t>(pick(4))); break;
            case FieldKind::Int1: *static_cast<runtime::Nullable<Int1>*>(addr) = Int1(static_cast<int32_t>(pick(2))); break;
            case FieldKind::Array: {
                // Emptied first, so that the length is exactly the number drawn below even if a
                // new message comes with elements.
                const ElementInfo& e = *f->element;
                while (e.size(addr) > 0) e.popBack(addr);
                // Up to three elements each down to depth 2, and none below that, which ends the
                // recursion for classes that nest deeply.
                uint32_t n = depth > 2 ? 0 : pick(4);
                for (uint32_t i = 0; i < n; ++i) {
                    if (e.kind == ElementKind::Record) {
                        // Fill a fresh element from a random instance of its class.
                        auto filled = randomMessage(e.record(), rng, depth + 1);
                        std::vector<uint8_t> bytes;
                        MessageCodec::encodeMessage(*filled, bytes);
                        // The array makes its own element, so the random record is carried over by
                        // writing it out and decoding the bytes into that element.
                        auto* el = static_cast<Message*>(e.append(addr));
                        MessageCodec::decode(*el, bytes.data(), bytes.size());
                        continue;
                    }
                    void* el = e.append(addr);
                    switch (e.kind) {
                        case ElementKind::Int: *static_cast<int32_t*>(el) = static_cast<int32_t>(rng()); break;
                        case ElementKind::Uint: *static_cast<uint32_t*>(el) = rng(); break;
                        case ElementKind::String: *static_cast<std::string*>(el) = text(); break;
                        case ElementKind::Int8: static_cast<Int8*>(el)->value = static_cast<int8_t>(rng()); break;
                        case ElementKind::Int16: static_cast<Int16*>(el)->value = static_cast<int16_t>(rng()); break;
                        case ElementKind::Int32: static_cast<Int32*>(el)->value = static_cast<int32_t>(rng()); break;
                        // Not reached, since records are filled above and skip this switch.
                        case ElementKind::Record: break;
                    }
                }
                break;
            }
        }
    }
    return m;
}

}  // namespace testsupport
