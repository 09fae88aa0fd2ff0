// A scene caption names its text by key; a key the texts lack stops the boot
// with the scene file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/session.h"
#include "engine/store/memory_store.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(MenuCaption, AKeyTheTextsLackStopsTheBootAtItsLine) {
    lrtest::TempDir dir;
    const fs::path data = dir.path() / "data";
    fs::copy(LR_DATA_DIR, data, fs::copy_options::recursive);
    const fs::path canvas = data / "prefabs" / "home" / "canvas.prefab";
    std::string content = lrtest::readFile(canvas.string());
    const std::size_t at = content.find("MenuCaption txt=home.play");
    // If the prefab lacks this caption, stop here: replacing at npos would throw instead of
    // planting the misspelt key.
    ASSERT_NE(at, std::string::npos);
    content.replace(at, std::string("MenuCaption txt=home.play").size(), "MenuCaption txt=home.plya");
    std::ofstream(canvas, std::ios::binary | std::ios::trunc) << content;
    const int line = 1 + static_cast<int>(std::count(content.begin(), content.begin() + static_cast<long>(at), '\n'));

    eng::MemoryStore store;
    app::SessionConfig sc;
    sc.dataDir = data.string();
    sc.store = &store;
    std::string error;
    // A refused boot returns null and fills error, which must name file, line, component and key.
    EXPECT_EQ(app::Session::create(sc, error), nullptr);
    EXPECT_NE(error.find("canvas.prefab:" + std::to_string(line) + ": MenuCaption: no text 'home.plya'"),
              std::string::npos)
        << error;
}

}  // namespace
