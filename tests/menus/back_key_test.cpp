// What Escape does is data (BackKey on a page, panel or dialog); a BackKey
// that names no way back stops the boot with the file, the line and what is
// wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/session.h"
#include "engine/store/memory_store.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The shipped data is copied to a temporary folder, and each case swaps the one BackKey line of
// the quit prefab for a broken one and boots a session on it. Every case starts again from the
// original text, so only one fault is present at a time.
TEST(BackKey, AKeyWithoutAWayBackStopsTheBootAtItsLine) {
    const struct {
        const char* line;
        const char* error;
    } kCases[] = {
        {"BackKey button=@quit/card/title", "BackKey: its button names no object with a Button"},
        {"BackKey", "BackKey: give the button Escape presses (button=@path) or a message (op=)"},
        {"BackKey op=Nope", "BackKey: nothing on 'quit' answers Nope"},
        {"BackKey button=@quit/card/quitno op=PressedButton", "BackKey: give a button or an op, not both"},
    };
    lrtest::TempDir dir;
    const fs::path data = dir.path() / "data";
    fs::copy(LR_DATA_DIR, data, fs::copy_options::recursive);
    const fs::path quit = data / "prefabs" / "home" / "quit.prefab";
    const std::string original = lrtest::readFile(quit.string());
    const std::string shipped = "BackKey button=@quit/card/quitno";
    const std::size_t at = original.find(shipped);
    // The offset is used for counting and replacing below, so the test must stop here if the
    // prefab no longer holds this exact text.
    ASSERT_NE(at, std::string::npos);
    const int line = 1 + static_cast<int>(std::count(original.begin(), original.begin() + static_cast<long>(at), '\n'));
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.line);
        std::string content = original;
        content.replace(at, shipped.size(), c.line);
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the session reads it.
        std::ofstream(quit, std::ios::binary | std::ios::trunc) << content;
        eng::MemoryStore store;
        app::SessionConfig sc;
        sc.dataDir = data.string();
        sc.store = &store;
        std::string error;
        EXPECT_EQ(app::Session::create(sc, error), nullptr);
        EXPECT_NE(error.find("quit.prefab:" + std::to_string(line) + ": " + c.error), std::string::npos) << error;
    }
}

}  // namespace
