// Pictures kept between starts: a kept picture reads back as it was
// written; a file that is damaged, cut short, grown, of another key or of
// another size is never used; a picture kept under an old description is
// removed; a folder that cannot be written is said once; and the window draws the same screen from kept pictures, from
// damaged ones (drawing them again and keeping them whole) and from none.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/data/document.h"
#include "frontend/frontend.h"
#include "frontend/png_file.h"
#include "frontend/sprite_cache.h"
#include "frontend_test_support.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using fe::Bitmap;
using fe::SpriteCache;

// The same size gives the same bytes each time, so a test can call this again for the expected
// picture. The i / 13 term keeps the pattern from repeating every 256 bytes: byte 0 is 0, but byte
// 256 is 1792 + 19, which wraps to 19.
Bitmap testPicture(int w, int h) {
    Bitmap b;
    b.resize(w, h);
    for (std::size_t i = 0; i < b.pixels.size(); ++i) b.pixels[i] = static_cast<std::uint8_t>(i * 7 + i / 13);
    return b;
}

// The file name can be chosen so that the key test can place one description in two files. A text
// without items gives an empty node instead of an index out of range.
eng::DataNode parseOne(const std::string& text, const std::string& file = "test.sprites") {
    std::vector<eng::DataNode> items;
    eng::DataError err;
    EXPECT_TRUE(eng::parseDocument(text, file, items, err)) << err.str();
    return items.empty() ? eng::DataNode{} : items[0];
}

std::string readAll(const std::string& path) { return lrtest::readFile(path); }
void writeAll(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // before the next read of it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(SpriteCacheTest, AKeptPictureReadsBackOnlyUnderItsKeyAndSize) {
    lrtest::TempDir dir;
    SpriteCache cache(dir.file("sprites"));  // made on the first write
    const Bitmap picture = testPicture(37, 21);
    cache.write(11, picture);
    Bitmap back;
    ASSERT_TRUE(cache.read(11, 37, 21, back));
    EXPECT_EQ(back.pixels, picture.pixels);
    EXPECT_FALSE(cache.read(12, 37, 21, back));
    // With the sides swapped the picture has the same number of pixels, 777, so the length of the
    // data alone cannot tell the two apart.
    EXPECT_FALSE(cache.read(11, 21, 37, back));
    EXPECT_FALSE(cache.read(11, 37, 22, back));

    // Written again under the same key: the new picture replaces the old.
    cache.write(11, testPicture(5, 5));
    ASSERT_TRUE(cache.read(11, 5, 5, back));
    // The second picture also has another size, so the old size must not linger under the key.
    EXPECT_EQ(back.pixels, testPicture(5, 5).pixels);

    SpriteCache none("");
    none.write(11, picture);
    EXPECT_FALSE(none.read(11, 37, 21, back));
}

TEST(SpriteCacheTest, ADamagedFileIsNeverUsed) {
    lrtest::TempDir dir;
    SpriteCache cache(dir.path().string());
    const Bitmap picture = testPicture(16, 9);
    cache.write(7, picture);
    const std::string file = cache.fileOf(7);
    const std::string whole = readAll(file);
    // The same picture under another key: size and pixels agree with key 7's file, so only what
    // the file records of its key can give it away.
    cache.write(8, picture);
    const std::string otherKey = readAll(cache.fileOf(8));

    // The changed pixel and the other key's file keep the length of the whole file, so checking
    // the size is not enough to refuse them. The pixel case flips a single bit near the end.
    struct Damage {
        const char* what;
        std::string bytes;
    } damages[] = {
        {"empty", ""},
        {"cut inside the header", whole.substr(0, 10)},
        {"cut inside the pixels", whole.substr(0, whole.size() - 1)},
        {"a byte too many", whole + "x"},
        {"a pixel changed", [&] { std::string b = whole; b[b.size() - 5] ^= 0x10; return b; }()},
        {"another key's file", otherKey},
        {"not a picture", std::string(whole.size(), 'A')},
    };
    for (const Damage& d : damages) {
        // Each round replaces the whole file, so the damages do not add up.
        writeAll(file, d.bytes);
        Bitmap back;
        EXPECT_FALSE(cache.read(7, 16, 9, back)) << d.what;
    }
    // Shows that the refusals came from the bytes and that a refused read does not spoil the key
    // for later.
    writeAll(file, whole);
    Bitmap back;
    EXPECT_TRUE(cache.read(7, 16, 9, back)) << "the whole file again";
}

TEST(SpriteCacheTest, TheKeyFollowsWhatThePixelsComeFrom) {
    // Where the line stands does not count, neither the file's name nor the line number, so
    // descriptions can be moved without drawing them again. The name, the attributes and both
    // other arguments of keyOf do count.
    const char* line = "sprite a size=64,64 shape=circle color=#ff0000";
    const std::uint64_t key = SpriteCache::keyOf(parseOne(line), 2, "");
    // The same description elsewhere in the files keeps its picture.
    EXPECT_EQ(SpriteCache::keyOf(parseOne(std::string("\n\n") + line, "other.sprites"), 2, ""), key);
    EXPECT_NE(SpriteCache::keyOf(parseOne("sprite a size=64,64 shape=circle color=#ff0001"), 2, ""), key);
    EXPECT_NE(SpriteCache::keyOf(parseOne("sprite b size=64,64 shape=circle color=#ff0000"), 2, ""), key);
    // The key follows the attributes as written: adding one gives a new key.
    EXPECT_NE(SpriteCache::keyOf(parseOne("sprite a size=64,64 shape=circle color=#ff0000 inset=0"), 2, ""), key);
    EXPECT_NE(SpriteCache::keyOf(parseOne(line), 1, ""), key);
    EXPECT_NE(SpriteCache::keyOf(parseOne(line), 2, "NotoSans-Regular.ttf:0:1:2;"), key);
}

TEST(SpriteCacheTest, PicturesOfOldDescriptionsAreRemoved) {
    lrtest::TempDir dir;
    SpriteCache cache(dir.path().string());
    for (std::uint64_t key : {1, 2, 3}) cache.write(key, testPicture(4, 4));
    const std::string other = dir.write("notes.txt", "not the cache's");
    // An unfinished write has the picture's file name with ".part" and a number after it. This one
    // has just been modified, so prune must leave it.
    const std::string writing = dir.write(fs::path(cache.fileOf(1)).filename().string() + ".part77", "being written");
    const std::string abandoned = dir.write(fs::path(cache.fileOf(3)).filename().string() + ".part78", "left");
    // Set back an hour so that it counts as left behind. Its key, 3, is among those kept, so it is
    // the age that gets it removed and not the key.
    fs::last_write_time(abandoned, fs::file_time_type::clock::now() - std::chrono::hours(1));
    // prune is given the keys to keep; the picture of key 2 is the only finished one outside the
    // set.
    cache.prune({1, 3});
    EXPECT_TRUE(fs::exists(cache.fileOf(1)));
    EXPECT_FALSE(fs::exists(cache.fileOf(2)));
    EXPECT_TRUE(fs::exists(cache.fileOf(3)));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_TRUE(fs::exists(writing)) << "another game may be writing it";
    EXPECT_FALSE(fs::exists(abandoned));
}

TEST(SpriteCacheTest, AFolderThatCannotBeWrittenIsSaidOnceAndTheGameGoesOn) {
    lrtest::TempDir dir;
    const std::string file = dir.write("a-file", "not a folder");
    // A folder cannot be made beneath a plain file, whatever rights the user has, so the write
    // fails even for an administrator.
    SpriteCache cache(file + "/sprites");
    testing::internal::CaptureStderr();
    cache.write(1, testPicture(4, 4));
    cache.write(2, testPicture(4, 4));
    const std::string said = testing::internal::GetCapturedStderr();
    // Two writes fail but one line is expected. Everything on stderr between capture and release
    // is counted, so an extra message from elsewhere would fail this too.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("cannot keep the pictures"), std::string::npos) << said;
    Bitmap back;
    EXPECT_FALSE(cache.read(1, 4, 4, back));
}

// The demo scene in a window, its pictures kept in `cache`.
fe::Bitmap shootDemo(const lrtest::TempDir& dir, const std::string& cache) {
    fe::FrontendOptions o;
    o.width = 320;
    o.height = 180;
    o.frames = 2;
    // Every call with the same dir writes to this one path, so the picture is loaded into memory
    // before returning and the next call may overwrite it.
    o.screenshot = dir.file("shot.png");
    o.cacheFolder = cache;
    std::string error;
    auto frontend = fe::Frontend::create(o, error);
    fe::Bitmap shot;
    if (!frontend) {
        // ASSERT cannot be used in a function that returns a value, so the failure is added by
        // hand and an empty picture is returned.
        ADD_FAILURE() << error;
        return shot;
    }
    // Uses the frontend's audio, so it is declared after the frontend and destroyed before it.
    fetest::DemoRuntime demo(frontend->audio());
    EXPECT_EQ(frontend->run(*demo.rt), 0);
    EXPECT_TRUE(fe::PngFile::read(o.screenshot, shot, error)) << error;
    return shot;
}

std::vector<fs::path> keptPictures(const std::string& folder) {
    std::vector<fs::path> out;
    std::error_code ec;
    // With the error code, a folder that is missing gives an empty list instead of an exception;
    // the caller then fails on the empty list.
    for (const auto& f : fs::directory_iterator(folder, ec)) out.push_back(f.path());
    return out;
}

TEST(SpriteCacheTest, TheWindowDrawsTheSameFromKeptDamagedOrNoPictures) {
    // Comes before the first shootDemo, which creates the window.
    fetest::useHeadlessSdl();
    lrtest::TempDir dir;
    const std::string cache = dir.file("cache");
    // The reference that the three later shots are compared with, byte for byte.
    const fe::Bitmap drawn = shootDemo(dir, "");
    ASSERT_FALSE(drawn.empty());

    const fe::Bitmap first = shootDemo(dir, cache);  // draws and keeps what it shows
    EXPECT_EQ(first.pixels, drawn.pixels);
    const std::vector<fs::path> kept = keptPictures(cache + "/sprites");
    ASSERT_FALSE(kept.empty());

    const fe::Bitmap second = shootDemo(dir, cache);  // reads them
    EXPECT_EQ(second.pixels, drawn.pixels);

    // Every kept picture damaged in its pixels: drawn again, kept whole again.
    std::map<fs::path, std::string> whole;
    for (const fs::path& p : kept) {
        // The good bytes are saved before the file is overwritten, for the comparison at the end.
        whole[p] = readAll(p.string());
        std::string bytes = whole[p];
        // Every 97th byte from the middle on is inverted. Inverting always changes a byte, and the
        // file keeps its length, so the damage has to be noticed from the content.
        for (std::size_t i = bytes.size() / 2; i < bytes.size(); i += 97) bytes[i] = static_cast<char>(~bytes[i]);
        writeAll(p.string(), bytes);
    }
    const fe::Bitmap damaged = shootDemo(dir, cache);
    EXPECT_EQ(damaged.pixels, drawn.pixels);
    // Compares whole files, so keeping the same picture under the same key must write the same
    // bytes each time: nothing that varies between runs, such as a time, may go into the file.
    for (const fs::path& p : kept) EXPECT_EQ(readAll(p.string()), whole[p]) << p << " is kept whole again";
}

}  // namespace
