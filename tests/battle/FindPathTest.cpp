// The grid finder: its way choice, thinning, line cells and direct walk on small grids.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/utils/findPath/Diagonal.h"
#include "battle/utils/findPath/FindPath8.h"

namespace {

using runtime::Point;
using utils::findPath::Diagonal;
using utils::findPath::FindPath8;
using Grid = std::vector<std::vector<int32_t>>;
using Cells = std::vector<Point>;

// Rows of digits, one per cell.
Grid grid(std::initializer_list<const char*> rows) {
    Grid g;
    for (const char* r : rows) {
        g.emplace_back();
        // Turns a digit character into its value. Strings become rows, so a cell is g[y][x] while
        // a Point is written {x, y}.
        for (const char* c = r; *c; ++c) g.back().push_back(*c - '0');
    }
    return g;
}

// Keeps two results apart: null is a search that was refused, an empty text is one that ran and
// has no cells to give.
std::string text(const std::optional<Cells>& cells) {
    if (!cells) return "null";
    std::string s;
    for (const auto& p : *cells) s += "(" + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + ")";
    return s;
}

struct FindCase {
    const char* name;
    Grid g;
    Point from, to;
    const char* want;
};

// Checks the exact cells, not just the length, since several ways can be equally short. A change
// to the neighbour order or the tie rule shows up here.
TEST(FindPath8, FindsTheWayTheSearchOrderGives) {
    // Value 1 blocks, 2 can be walked, and 3 is accepted as the end but not on the way. A blocked
    // or outside end gives null; a walled-off end, or one equal to the start, gives an empty list.
    // In the last case row 1 has one cell, so the missing (1,1) counts as open and the way leads
    // through it.
    const FindCase cases[] = {
        {"open diagonal", grid({"000", "000", "000"}), {0, 0}, {2, 2}, "(0,0)(1,1)(2,2)"},
        {"end taken between two blocks", grid({"01", "10"}), {0, 0}, {1, 1}, "(0,0)(1,1)"},
        {"squeeze as the only way", grid({"010", "100", "000"}), {0, 0}, {2, 2}, "(0,0)(1,1)(2,2)"},
        {"end of value 2", grid({"002"}), {0, 0}, {2, 0}, "(0,0)(1,0)(2,0)"},
        {"end of value 3", grid({"003"}), {0, 0}, {2, 0}, "(0,0)(1,0)(2,0)"},
        {"middle of value 3 never entered", grid({"030"}), {0, 0}, {2, 0}, ""},
        {"mask cells are walkable", grid({"020"}), {0, 0}, {2, 0}, "(0,0)(1,0)(2,0)"},
        {"same cell", grid({"00"}), {1, 0}, {1, 0}, ""},
        {"walled off", grid({"010", "010", "010"}), {0, 0}, {2, 2}, ""},
        {"blocked end", grid({"001"}), {0, 0}, {2, 0}, "null"},
        {"blocked start", grid({"100"}), {0, 0}, {2, 0}, "null"},
        {"off the grid", grid({"00"}), {0, 0}, {5, 0}, "null"},
        // Around a wall: the neighbour order and the newest-first tie rule pick this one.
        {"around a wall", grid({"0000", "0110", "0000"}), {0, 1}, {3, 1}, "(0,1)(1,2)(2,2)(3,1)"},
        {"short rows read as open", Grid{{0, 0, 0}, {0}, {1, 1, 0}}, {0, 2}, {2, 2}, "null"},
        {"short rows read as open", Grid{{0, 0, 0}, {1}, {0, 1, 0}}, {0, 2}, {2, 2}, "(0,2)(1,1)(2,2)"},
    };
    for (const auto& c : cases) {
        FindPath8 finder(c.g);
        auto found = finder.find(c.from, c.to);
        EXPECT_EQ(text(found), c.want) << c.name;
        // The finder must keep the same result it returned, null included, because optimizePath()
        // works from it.
        EXPECT_EQ(text(finder.path()), c.want) << c.name;
    }
}

// Guards against marks of one search leaking into the next on the same grid.
TEST(FindPath8, RepeatedSearchesOnOneFinderAgree) {
    FindPath8 finder(grid({"00000", "01110", "00010", "11010", "00000"}));
    const auto first = text(finder.find({0, 0}, {4, 4}));
    EXPECT_NE(first, "");
    // The way back may use other cells, so the lengths are compared. With one-digit coordinates
    // every point takes five characters, so equal lengths mean equally many points.
    EXPECT_EQ(text(finder.find({4, 4}, {0, 0})).size(), first.size());
    EXPECT_EQ(text(finder.find({0, 0}, {4, 4})), first);
    EXPECT_EQ(text(finder.find({0, 0}, {2, 2})), "(0,0)(0,1)(1,2)(2,2)");
}

TEST(FindPath8, OptimizePathDropsAtMostOnePointBetweenKeptOnes) {
    FindPath8 open(grid({"00000"}));
    EXPECT_EQ(text(open.optimizePath()), "");
    open.find({0, 0}, {4, 0});
    // The row is straight, yet just (2,0) goes: the thinning does not reduce a line to its two
    // ends.
    EXPECT_EQ(text(open.optimizePath()), "(0,0)(1,0)(3,0)(4,0)");
    EXPECT_EQ(text(open.path()), "(0,0)(1,0)(2,0)(3,0)(4,0)");  // left as found

    open.find({2, 0}, {2, 0});
    EXPECT_EQ(text(open.optimizePath()), "");
    open.find({0, 0}, {9, 0});
    // The refused search replaced the earlier path with null, and the thinning passes that on.
    EXPECT_EQ(text(open.optimizePath()), "null");

    // The line from (1,0) to (3,1) crosses the block at (2,0), so (2,1) stays.
    FindPath8 bent(grid({"0010", "0000"}));
    bent.find({0, 0}, {3, 0});
    EXPECT_EQ(text(bent.path()), "(0,0)(1,0)(2,1)(3,0)");
    EXPECT_EQ(text(bent.optimizePath()), "(0,0)(1,0)(2,1)(3,0)");
}

// The cells come in an order of their own, not from a to b: swapping the ends of the line to (4,1)
// gives the same list. Where the line runs through a corner, both cells beside it are included, as
// (1,0) and (0,1) are between (0,0) and (1,1).
TEST(Diagonal, EachGivesTheCellsOfTheSegment) {
    const struct {
        Point a, b;
        const char* want;
    } cases[] = {
        {{0, 0}, {2, 2}, "(0,0)(1,0)(1,1)(0,1)(2,1)(2,2)(1,2)"},
        {{0, 0}, {4, 1}, "(0,0)(1,0)(2,0)(2,1)(3,1)(4,1)"},
        {{4, 1}, {0, 0}, "(0,0)(1,0)(2,0)(2,1)(3,1)(4,1)"},
        {{2, 0}, {2, 3}, "(2,3)(2,2)(2,1)(2,0)"},
        {{1, 1}, {1, 1}, "(1,1)"},
        {{0, 3}, {1, 0}, "(0,3)(0,2)(1,2)(1,1)(1,0)"},
        {{0, 2}, {2, 0}, "(0,2)(1,2)(1,1)(0,1)(2,1)(2,0)(1,0)"},
    };
    for (const auto& c : cases) EXPECT_EQ(text(Diagonal::each(c.a, c.b)), c.want) << text(Cells{c.a, c.b});
}

// The direct walk does not search: it goes diagonally, then straight, and gives nothing if a leg
// is blocked. For {3, 1} that is one diagonal step to (1,1) and then the row to (3,1), so the bend
// is listed twice. Purely straight or diagonal walks leave out the end cell.
TEST(FindPath8, FindExWalksStraightDiagonalAndBentLines) {
    const struct {
        Grid g;
        Point from, to;
        const char* want;
    } cases[] = {
        {grid({"00000", "00000", "00000", "00000", "00000"}), {0, 0}, {3, 1}, "(0,0)(1,1)(1,1)(2,1)(3,1)"},
        {grid({"00000", "00000", "00000", "00000", "00000"}), {0, 0}, {0, 3}, "(0,0)(0,1)(0,2)"},
        {grid({"00000"}), {3, 0}, {0, 0}, "(3,0)(2,0)(1,0)"},
        {grid({"000", "000", "000"}), {2, 2}, {0, 0}, "(2,2)(1,1)"},
        {grid({"00", "00"}), {1, 1}, {1, 1}, ""},
        {grid({"000", "000", "010"}), {0, 0}, {1, 2}, ""},       // bent leg blocked
        {grid({"010", "000", "000"}), {0, 0}, {0, 2}, "(0,0)(0,1)"},
        {grid({"000", "100", "000"}), {0, 0}, {0, 2}, ""},       // straight leg blocked
        {grid({"010", "100", "000"}), {0, 0}, {2, 2}, ""},       // diagonal between two blocks
        {grid({"000", "001", "010"}), {0, 0}, {2, 2}, ""},  // a blocked pair beside the walked (1,1)
        {grid({"000", "000", "010"}), {0, 0}, {2, 2}, "(0,0)(1,1)"},
        {grid({"0100", "1000", "0000"}), {0, 0}, {1, 3}, ""},
    };
    for (const auto& c : cases) {
        FindPath8 finder(c.g);
        finder.find_ex(c.from, c.to);
        EXPECT_EQ(text(finder.path()), c.want) << text(Cells{c.from, c.to});
    }
    // The walk appends to the current list, and starts one after a refused find.
    FindPath8 finder(grid({"0001"}));
    // This path stays in the finder, and the next walk adds (2,0) and (1,0) behind it.
    finder.find({0, 0}, {1, 0});
    finder.find_ex({2, 0}, {0, 0});
    EXPECT_EQ(text(finder.path()), "(0,0)(1,0)(2,0)(1,0)");
    // Cell (3,0) is blocked, so the path becomes null and the walk below has to begin a new list.
    finder.find({0, 0}, {3, 0});
    finder.find_ex({0, 0}, {2, 0});
    EXPECT_EQ(text(finder.path()), "(0,0)(1,0)");
}

TEST(FindPath8, SizesWalkabilityAndDispose) {
    FindPath8 finder(Grid{{0, 1, 2, 3}, {0}});
    // The width comes from the first row; the second has a single cell.
    EXPECT_EQ(finder.ColumnNum(), 4);
    EXPECT_EQ(finder.RowNum(), 2);
    const bool want[] = {true, false, true, true};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(finder.IsNodeWalkable(x, 0), want[x]) << x;
    // Inside that width a missing cell is walkable, but x = 4 is outside it and is not.
    EXPECT_TRUE(finder.IsNodeWalkable(3, 1));
    EXPECT_FALSE(finder.IsNodeWalkable(4, 0));
    finder.dispose();
    EXPECT_EQ(finder.RowNum(), 0);
    // With the grid gone every cell is off it, so the search is refused.
    EXPECT_EQ(text(finder.find({0, 0}, {1, 0})), "null");
    EXPECT_EQ(FindPath8(Grid{}).ColumnNum(), 0);
}

}  // namespace
