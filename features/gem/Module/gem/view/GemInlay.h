#pragma once
// The inlay page's holes and its floating button, apart from their widgets:
// what each of the chosen hero's six holes shows, and the button's inlay or
// take-off. The action follows the kind of the last choice (a bag gem inlays,
// a hole's gem comes off), never the button's caption.
#include <array>
#include <cstdint>
#include <vector>

namespace Module::Item::Record {
class ItemBase;
}

namespace Module::gem::view {

class GemInlay {
public:
    static constexpr int32_t SELECT_PURPOSE = 9;
    // The hero chosen in the picker for the gem pages, 0 for none.
    static int32_t pickedHero();
    // Warnings: no free hole; two gems of the kind already inlaid.
    static constexpr int32_t TEXT_NO_HOLE = 695, TEXT_KIND_FULL = 696;
    // Button captions: inlay, take off.
    static constexpr int32_t TEXT_INLAY = 692, TEXT_TAKEOFF = 693;

    enum class Mode { None, Inlay, TakeOff };

    struct Hole {
        bool locked = true;
        int32_t openLv = 0;  // the level that opens it
        int32_t gem = 0;     // the inlaid gem's definition id, 0 for none
    };
    struct Holes {
        std::array<Hole, 6> holes{};
        int32_t hasHole = 0;            // open holes without a gem
        std::vector<int32_t> gemTypes;  // kinds the hero carries twice or more (one entry per further gem)
    };

    // The picker's hero's holes; every hole locked without a hero. False when
    // the picked hero has no base, kind or stats record (the page keeps what it shows).
    bool updateHoles();
    const Holes& holes() const { return mHoles; }

    // A bag gem (placeholders do nothing) or the gem of hole 1..6 (an empty or
    // locked hole does nothing): chosen for the button; false when nothing changed.
    bool clickGem(const Item::Record::ItemBase& item);
    bool clickMercGem(int32_t hole);
    Mode mode() const { return mMode; }
    // The caption text the button shows for the mode (0 for none).
    int32_t caption() const;

    // The floating button.
    void wear();

private:
    Holes mHoles;
    Mode mMode = Mode::None;
};

}  // namespace Module::gem::view
