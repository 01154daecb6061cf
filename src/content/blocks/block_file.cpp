/*
 * Turns the text of a block file into a BlockLayout. ParseBlockFile creates the layout and lets a
 * Parser fill it line by line: the first word of a line picks the statement, and a word that is no
 * keyword must name an object. A "map" statement takes the following lines for itself. Once the
 * whole text is read, FloodShores adjusts the cells, which needs the finished map because it looks
 * at neighbours.
 */
#include "content/blocks/block_file.h"

#include <charconv>
#include <fmt/core.h>
#include <sstream>

namespace lochos {
namespace {

using Kind = BlockObject::Kind;
using Side = BlockLayout::Side;
using Words = std::vector<std::string>;

// One word that may begin an object's line, and what it sets in the BlockObject. The spacing of
// stakes, 5, equals the width of their collider; that of fences, 4.7, is a little less than
// theirs.
struct ObjectWord {
    std::string_view word;
    Kind kind;
    std::string_view resource;
    float spacing = 0;
};

constexpr std::array<ObjectWord, 16> OBJECT_WORDS{{
    {"guards", Kind::Spawner, "Guards"},
    {"patrol", Kind::Spawner, "Patrol"},
    {"ambush", Kind::Spawner, "Ambush"},
    {"boss", Kind::Spawner, "Boss"},
    {"recruits", Kind::Spawner, "Recruits"},
    {"stakes", Kind::Stakes, "", 5},
    {"fence", Kind::Fence, "", 4.7F},
    {"crate", Kind::Crate, ""},
    {"amphora", Kind::Amphora, ""},
    {"campfire", Kind::Scenery, "campfire"},
    {"temple", Kind::Scenery, "temple_floor"},
    {"column", Kind::Column, "column"},
    {"fallen_column", Kind::Scenery, "fallen_column"},
    {"tree", Kind::Tree, "tree"},
    {"snag", Kind::Tree, "snag"},
    {"marker", Kind::Marker, ""},
}};

/// Counter-clockwise, like headings.
constexpr std::array<std::string_view, 8> COMPASS{"N", "NW", "W", "SW", "S", "SE", "E", "NE"};

// Writes into a layout that it does not own and that must outlive it. Run uses up the input, so a
// parser serves for one text.
class Parser {
public:
    Parser(std::string_view text, BlockLayout &layout)
        : _input(std::string(text)), _layout(layout) {}

    void Run() {
        while (NextLine()) {
            const Words words = SplitLine();
            if (!words.empty())
                ReadStatement(words);
        }
        if (_layout.mapLine == 0)
            throw Error("the file has no map");
    }

private:
    // Only makes the exception; the caller throws it. It carries the number of the line read last.
    std::runtime_error Error(std::string_view message) const {
        return _layout.ErrorAt(_lineNumber, message);
    }

    bool NextLine() {
        if (!std::getline(_input, _line))
            return false;
        // Dropping '\r' lets files with Windows line ends pass the length check of map rows. On a
        // blank line the search gives npos, and npos + 1 is 0, so the whole line is erased.
        _line.erase(_line.find_last_not_of(" \t\r") + 1);
        ++_lineNumber;
        return true;
    }

    Words SplitLine() const {
        // Without a "//" the search gives npos and the whole line is kept. Map rows do not come
        // through here, so they cannot carry comments.
        std::istringstream stream(_line.substr(0, _line.find("//")));
        Words words;
        for (std::string word; stream >> word;)
            words.push_back(word);
        return words;
    }

    void ReadStatement(const Words &words) {
        const std::string &first = words[0];
        if (first == "map") {
            ReadMap();
        } else if (first == "name") {
            // The words are joined again with single spaces, so wider gaps in the file do not
            // reach the name.
            for (std::size_t i = 1; i < words.size(); ++i)
                _layout.name += (i > 1 ? " " : "") + words[i];
            // The catalogue cuts every record's name there, and takes those that name its ground.
            if (_layout.name.find(" (") == std::string::npos ||
                _layout.name.find_first_of("[/\\") != std::string::npos)
                throw Error("a name ends in a number, as in \"Tutorial camp (1)\"");
        } else if (first == "entrance" || first == "exit") {
            // Entrance and exit share `outerGate`, so having either one rules out a second of both
            // kinds.
            if (words.size() != 2 || _layout.outerGate)
                throw Error("a block has at most one entrance or exit, on one side");
            _layout.outerGate = ReadSide(words[1]);
            _layout.isEntrance = first == "entrance";
        } else if (first == "optional") {
            for (std::size_t i = 1; i < words.size(); ++i)
                _layout.optionalGates.push_back(ReadSide(words[i]));
        } else {
            _layout.objects.push_back(ReadObject(words));
        }
    }

    void ReadMap() {
        if (_layout.mapLine != 0)
            throw Error("the file has a map already");
        _layout.mapLine = _lineNumber + 1;
        // The file draws the map from the top while y counts from the bottom: the first row goes
        // to y = 19, the last to y = 0. A text that ends too early gives the same error as a row
        // of the wrong length.
        for (int y = BlockLayout::SIZE - 1; y >= 0; --y) {
            if (!NextLine() || _line.size() != BlockLayout::SIZE)
                throw Error("a map has 20 rows of 20 characters");
            if (const auto wrong = _line.find_first_not_of(Cells::ALL); wrong != std::string::npos)
                throw Error(fmt::format("'{}' is no kind of cell", _line[wrong]));
            std::ranges::copy(_line, _layout.rows.at(y).begin());
        }
    }

    Side ReadSide(const std::string &word) const {
        for (const Side side : BlockLayout::SIDES)
            if (NameOf(side) == word)
                return side;
        throw Error(fmt::format("\"{}\" is no side", word));
    }

    // Both bounds are allowed, and the whole word must be used up, so "3x" is refused; so is "+3",
    // as from_chars takes no plus sign. The range test is written as a negation so that "nan",
    // which from_chars accepts for a float, fails it too.
    template <class Number> Number Read(std::string_view word, Number low, Number high) const {
        Number value{};
        const char *end = word.data() + word.size();
        const auto result = std::from_chars(word.data(), end, value);
        if (result.ec != std::errc{} || result.ptr != end || !(value >= low && value <= high))
            throw Error(fmt::format("\"{}\" is no number from {} to {}", word, low, high));
        return value;
    }

    BlockObject ReadObject(const Words &words) const {
        const auto *known = std::ranges::find(OBJECT_WORDS, words[0], &ObjectWord::word);
        if (known == OBJECT_WORDS.end())
            throw Error(fmt::format("\"{}\" is no kind of object", words[0]));
        if (words.size() < 3)
            throw Error("an object needs a column and a row");

        constexpr float LAST = BlockLayout::SIZE - 1;
        // Rows count from the top, so they are flipped: row 0 becomes 19 and row 2.5 becomes 16.5.
        // Fractions place an object between the centres of cells.
        const Vec2 cell{Read(words[1], 0.0F, LAST), LAST - Read(words[2], 0.0F, LAST)};
        BlockObject object{.kind = known->kind,
                           .resource = known->resource,
                           .name = words[0],
                           .position = BlockLayout::CenterOf({0, 0}) + cell * BlockLayout::CELL,
                           .spacing = known->spacing,
                           .line = _lineNumber};
        for (std::size_t i = 3; i < words.size(); ++i)
            ReadOption(words[i], object);
        return object;
    }

    // Options apply from left to right, and later ones overwrite earlier ones: "chance=0.5 late=1"
    // ends with an early chance of 0 and a late one of 1, while the reverse order leaves both at
    // 0.5.
    void ReadOption(std::string_view word, BlockObject &object) const {
        // Without a '=' this is the whole word, which does no harm, as the branches that use it
        // have matched a prefix with '='.
        const std::string_view value = word.substr(word.find('=') + 1);
        if (const auto *point = std::ranges::find(COMPASS, word); point != COMPASS.end()) {
            // The index in COMPASS counts eighths of a turn: "SW" is at 3 and gives 135 degrees.
            object.heading = 45 * static_cast<float>(point - COMPASS.begin());
        } else if (word.starts_with('x')) {
            object.count = Read(word.substr(1), 1, BlockLayout::SIZE);
        } else if (word.starts_with("chance=")) {
            object.earlyChance = object.lateChance = Read(value, 0.0F, 1.0F);
        } else if (word.starts_with("late=")) {
            object.earlyChance = 0;
            object.lateChance = Read(value, 0.0F, 1.0F);
        } else if (word.starts_with("one=")) {
            object.group = value;
        } else if (word.starts_with("name=")) {
            object.name = value;
        } else {
            throw Error(fmt::format("\"{}\" is no option of an object", word));
        }
    }

    std::istringstream _input;
    BlockLayout &_layout;
    std::string _line;
    int _lineNumber = 0;
};

/// Deep water always has a rim of shallows.
void FloodShores(BlockLayout &layout) {
    // Blocked cells, paving and road stay as drawn even beside deep water, so a road across it is
    // not flooded.
    for (const Vec2i cell : BlockLayout::AllCells())
        if (!layout.Is(cell, Cells::BLOCKED) && !layout.Is(cell, Cells::PAVING) &&
            !layout.Is(cell, Cells::ROAD) && layout.Touches(cell, Cells::DEPTHS))
            layout.Set(cell, Cells::SHALLOWS[0]);
}

} // namespace

BlockLayout ParseBlockFile(std::string_view text, std::string file, GroundType ground) {
    BlockLayout layout{.file = std::move(file), .ground = ground};
    // The layout has its file name before parsing starts, so that errors can report it.
    Parser(text, layout).Run();
    FloodShores(layout);
    return layout;
}

} // namespace lochos
