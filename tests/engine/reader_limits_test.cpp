// Every reader of a text file against bad input: numbers that are not plain
// finite decimals, huge sizes, duplicates, deep nesting, long lines, files cut
// short, folders and devices. Each gives a clear error with the file and the
// line, never a crash, a hang or an allocation the size of the number.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/playtest/recording.h"
#include "app/script/script_parser.h"
#include "engine/data/document.h"
#include "engine/data/text_limits.h"
#include "engine/runtime.h"
#include "engine/store/memory_store.h"
#include "game/world/block_grid.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(NumberReader, TakesPlainDecimalsOnly) {
    for (const char* good : {"0", "1.5", "-2", "+3", ".5", "1e6", "-10000000", "2.5e-3"}) {
        double v = -1;
        EXPECT_TRUE(eng::readNumber(good, v)) << good;
    }
    for (const char* bad : {"", "nan", "NaN", "-nan", "inf", "-inf", "infinity", "0x10", "3e38", "1e8", " 1", "1 ",
                            "1.5x", "--1", "+-1", "e5", "1e400"}) {
        double v = 7;
        EXPECT_FALSE(eng::readNumber(bad, v)) << bad;
        EXPECT_EQ(v, 7) << "left as it was: " << bad;
    }
}

TEST(TextFileReader, RefusesFoldersDevicesHugeFilesAndLongLines) {
    lrtest::TempDir dir;
    const std::string longLine = dir.write("long.txt", "ok\n" + std::string(eng::kMaxLineBytes + 1, 'x') + "\n");
    const std::string big = dir.write("big.txt", std::string(2000, 'y'));
    const struct {
        std::string path;
        std::size_t maxBytes;
        std::size_t line;
        const char* says;
    } cases[] = {
        {dir.path().string(), eng::kMaxTextFileBytes, 0, "the script is a folder, not a file"},
        {"/dev/zero", eng::kMaxTextFileBytes, 0, "the script is not a regular file"},
        {dir.file("missing.lrs"), eng::kMaxTextFileBytes, 0, "cannot open the script"},
        {big, 1000, 0, "the script is too big (2000 bytes, at most 1000)"},
        {longLine, eng::kMaxTextFileBytes, 2, "the line is too long"},
    };
    for (const auto& c : cases) {
        std::string text;
        eng::TextFileError error;
        EXPECT_FALSE(eng::readTextFile(c.path, "the script", text, error, c.maxBytes)) << c.path;
        EXPECT_EQ(error.line, c.line) << c.path;
        EXPECT_NE(error.message.find(c.says), std::string::npos) << c.path << ": " << error.message;
        EXPECT_EQ(error.str(c.path).rfind(c.path, 0), 0u) << "names the file";
    }
}

std::string nested(std::size_t depth) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += std::string(i * 2, ' ') + "object o" + std::to_string(i) + "\n";
    return text;
}

TEST(DocumentReader, BadInputIsNamedWithItsLine) {
    const struct {
        std::string text;
        int line;
        const char* says;
    } cases[] = {
        {"object a pos=0,0,0 pos=1,1,1\n", 1, "'pos' is given twice"},
        {"object a\n  Probe label=x label=y\n", 2, "'label' is given twice"},
        {"object a\n  Probe list=[1, 2\n", 2, "a list is not closed"},
        {nested(eng::kMaxNesting + 2), static_cast<int>(eng::kMaxNesting) + 1, "nested more than"},
    };
    for (const auto& c : cases) {
        std::vector<eng::DataNode> items;
        eng::DataError err;
        EXPECT_FALSE(eng::parseDocument(c.text, "t.scene", items, err)) << c.text.substr(0, 80);
        EXPECT_EQ(err.file, "t.scene");
        EXPECT_EQ(err.line, c.line) << err.str();
        EXPECT_NE(err.message.find(c.says), std::string::npos) << err.str();
    }
    std::vector<eng::DataNode> items;
    eng::DataError err;
    EXPECT_TRUE(eng::parseDocument(nested(eng::kMaxNesting), "t.scene", items, err)) << err.str();
}

TEST(DocumentReader, ValuesThatAreNotFiniteNumbersAreRefused) {
    for (const char* bad : {"nan,0,0", "0,inf,0", "0,0,3e38", "1e9,0,0", "-nan,1,1"}) {
        eng::Vec3 v;
        EXPECT_FALSE(eng::parseVec3Value(bad, v)) << bad;
    }
    float f = 0;
    EXPECT_FALSE(eng::parseFloatValue("nan", f));
    EXPECT_TRUE(eng::parseFloatValue("12.5", f));
}

class TemplateLimits : public enginetest::EngineTest {};

// A chain of templates each using the next: past the depth limit it stops
// with the file that went too deep (it used to overflow the stack).
TEST_F(TemplateLimits, AChainOfUsesStopsAtTheDepthLimit) {
    lrtest::TempDir dir;
    std::filesystem::create_directories(dir.path() / "prefabs");
    const int chain = 200;
    for (int i = 0; i < chain; ++i) {
        std::string text = "object t" + std::to_string(i) + "\n";
        if (i + 1 < chain) text += "  use t" + std::to_string(i + 1) + "\n";
        dir.write("prefabs/t" + std::to_string(i) + ".prefab", text);
    }
    rt_.resources.setDataDir(dir.path().string());
    eng::DataError err;
    EXPECT_EQ(rt_.resources.prefab("t0", err), nullptr);
    EXPECT_NE(err.message.find("more than 32 deep"), std::string::npos) << err.str();
    EXPECT_NE(err.file.find(".prefab"), std::string::npos) << err.str();

    dir.write("prefabs/loop.prefab", "object loop\n  use loop\n");
    err = {};
    EXPECT_EQ(rt_.resources.prefab("loop", err), nullptr);
    EXPECT_NE(err.message.find("uses itself"), std::string::npos) << err.str();
}

// Every data file kind, written into an otherwise empty data folder and read
// by its own loader: an empty file, one of comments only and one cut short in
// the middle of a line (what a copy or a disk that stopped half-way leaves),
// and bad numbers where each kind takes them. The error names the file and
// the line.
class DataFileReaders : public ::testing::Test {
protected:
    struct Case {
        std::string file;  // below the data folder
        std::string text;
        int line;
        const char* says;
    };

    // The loader that reads `c.file`; false with `err` as the game reports it.
    bool load(const lrtest::TempDir& dir, const Case& c, eng::DataError& err) {
        if (c.file.rfind("blocks/", 0) == 0) {
            const std::string folder = (dir.path() / "blocks").string();
            if (c.file != "blocks/cells.legend") dir.write("blocks/cells.legend", "cell . kind=free\n");
            game::CellLegend legend;
            std::vector<game::BlockGrid> grids;
            return game::loadBlockFolder(folder, legend, grids, err);
        }
        // A new runtime each time: nothing an earlier case loaded is left.
        eng::MemoryStore store;
        eng::RuntimeConfig config;
        config.store = &store;
        config.dataDir = dir.path().string();
        eng::Runtime rt(config);
        return rt.resources.loadAll(err);
    }
};

TEST_F(DataFileReaders, EmptyCutShortAndBadNumbersAreRefusedWithTheFileAndLine) {
    const char* kEmpty = "the file describes nothing";
    const char* kCut = "the file stops in the middle of this line: it was cut short";
    const Case cases[] = {
        // Empty, comments only, cut short: the same for every kind.
        {"sprites/a.sprites", "", 0, kEmpty},
        {"sounds/a.sounds", "# nothing here yet\n\n", 0, kEmpty},
        {"anims/a.anim", "  # indented comment\n", 0, kEmpty},
        {"scenes/0_a.scene", "", 0, kEmpty},
        {"prefabs/a.prefab", "# none\n", 0, kEmpty},
        {"blocks/a.blocks", "", 0, kEmpty},
        {"blocks/cells.legend", "# cells\n", 0, kEmpty},
        {"sprites/a.sprites", "sprite a size=64,64\nsprite b size=64,6", 2, kCut},
        {"sounds/a.sounds", "sound a wave=sine note=A4 length=0.2", 1, kCut},
        {"anims/a.anim", "controller\n  state run loop length=1\n    track . position.x 0:0 1:1", 3, kCut},
        {"scenes/0_a.scene", "object a pos=1,2,3\nobject b pos=1,2", 2, kCut},
        {"prefabs/a.prefab", "object a\n  object b", 2, kCut},
        {"blocks/a.blocks", "block b0 weight=1", 1, kCut},
        // Cut exactly at a line between two states: the closing line is gone.
        {"anims/a.anim", "controller default=run\n  state run loop length=1\n  state jump length=0.5 next=run\n", 3,
         "without its closing line 'end'"},
        // Numbers: not finite, out of range, negative where a time is meant.
        {"scenes/0_a.scene", "object a pos=nan,0,0\n", 1, "pos"},
        {"scenes/0_a.scene", "object a scale=1,inf,1\n", 1, "scale"},
        {"prefabs/a.prefab", "object a rot=0,0,3e38\n", 1, "rot"},
        {"anims/a.anim", "controller\n  state run loop length=nan\nend\n", 2, "length expects seconds"},
        {"anims/a.anim", "controller\n  state run length=-1\nend\n", 2, "length expects seconds"},
        {"anims/a.anim", "controller\n  state run length=1\n    track . position.x 0:0 1e9:1\nend\n", 3, "TIME:VALUE"},
        {"anims/a.anim", "controller\n  state run length=1\n    event inf Go\nend\n", 3, "event expects seconds"},
        // Given twice.
        {"sprites/a.sprites", "sprite a size=64,64\nsprite a size=32,32\n", 2, "described twice"},
        {"scenes/0_a.scene", "object a pos=0,0,0 pos=1,1,1\n", 1, "given twice"},
        {"anims/a.anim", "controller\n  state run loop length=1\n  state run length=1\nend\n", 3, "described twice"},
        {"blocks/cells.legend", "cell . kind=free\ncell . kind=full\n", 2, "described twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + ": " + c.text.substr(0, 60));
        lrtest::TempDir dir;
        std::filesystem::create_directories((dir.path() / c.file).parent_path());
        dir.write(c.file, c.text);
        eng::DataError err;
        EXPECT_FALSE(load(dir, c, err));
        EXPECT_EQ(err.file, dir.file(c.file));
        EXPECT_EQ(err.line, c.line) << err.str();
        EXPECT_NE(err.message.find(c.says), std::string::npos) << err.str();
    }
}

TEST(RecordingReader, HugeFrameCountsAndNonFiniteTouchesAreRefused) {
    const std::string head = "lanerider recording 1\nseed 1\nscene 1\n";
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {head + "end 9223372036854775807 point 0 collect 0 crash none\n", "r.lrrec:4: usage: end FRAMES"},
        {head + "end 216000001 point 0 collect 0 crash none\n", "r.lrrec:4: usage: end FRAMES"},
        {head + "frame 216000001 key A\n", "r.lrrec:4: usage: frame N EVENT"},
        {head + "frame 3 touch begin 0 nan 5\n", "r.lrrec:4: usage: frame N touch"},
        {head + "frame 3 touch move 0 5 inf\n", "r.lrrec:4: usage: frame N touch"},
        {head + "frame 3 touch end 0 3e38 5\n", "r.lrrec:4: usage: frame N touch"},
    };
    for (const auto& c : cases) {
        app::playtest::Recording r;
        std::string error;
        EXPECT_FALSE(app::playtest::parseRecording(c.text, "r.lrrec", r, error)) << c.text;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error;
    }
}

// The script and the recording refuse the same touches: one number reader.
TEST(ScriptReader, RefusesTheNumbersTheRecordingRefuses) {
    const app::script::ScriptParser parser([](int) { return true; });
    for (const char* bad : {"touch begin nan 5", "touch move 5 inf", "touch end 3e38 5", "touch begin 0x10 5"}) {
        const auto parsed = parser.parse(bad);
        ASSERT_EQ(parsed.errors.size(), 1u) << bad;
        EXPECT_EQ(parsed.errors[0].line, 1) << bad;
    }
    EXPECT_TRUE(parser.parse("touch begin 10.5 20").errors.empty());
}

}  // namespace
