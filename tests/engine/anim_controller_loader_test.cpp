// Reading .anim files: what a controller file may say, and the mistakes that
// must stop the game at boot with the file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/controller_loader.h"
#include "tests/support/temp_dir.h"

namespace {

using eng::AnimatorController;
using eng::Name;

// Runs both stages a controller file goes through: the text is parsed into items, then the
// controller is built from them. The second stage is skipped if the first fails, so err holds the
// first error. The name test.anim is what errors give as their file.
bool load(const std::string& text, AnimatorController& out, eng::DataError& err) {
    std::vector<eng::DataNode> items;
    return eng::parseDocument(text, "test.anim", items, err) && eng::loadController(items, "test", out, err);
}

TEST(AnimControllerLoader, ReadsStatesTracksEventsAndTriggers) {
    AnimatorController c;
    eng::DataError err;
    ASSERT_TRUE(load("controller default=run\n"
                     "  state run loop length=1\n"
                     "  state jump next=run   # as long as its last key or event\n"
                     "    track ./v position.y 0:0 0.4:2\n"
                     "    track v active 0:1\n"
                     "    track . scale.x step 0:1 0.1:2\n"
                     "    event 0.6 Land\n"
                     "    event 0.2 Second text=\"two words\"\n"
                     "    event 0.2 Third int=-3\n"
                     "  trigger Ball to=jump from=[run]\n"
                     "end\n",
                     c, err))
        << err.str();
    const eng::AnimState* run = c.state(Name("run"));
    const eng::AnimState* jump = c.state(Name("jump"));
    ASSERT_TRUE(run && jump);
    // States are linked by pointer, so the names in default= and next= must have been resolved to
    // the very objects that state returns.
    EXPECT_EQ(c.defaultState, run);
    EXPECT_TRUE(run->loop);
    EXPECT_EQ(jump->next, run);
    // The state gives no length, so it lasts until its latest key or event. The last key is at 0.4
    // and the Land event at 0.6, so 0.6 wins.
    EXPECT_FLOAT_EQ(jump->length, 0.6f);

    // Events in time order; equal times keep the file's order.
    ASSERT_EQ(jump->events.size(), 3u);
    EXPECT_EQ(jump->events[0].op, Name("Second"));
    // std::get throws if the argument holds another type, so this also checks that text= was
    // stored as a string, with the space between the quotes kept.
    EXPECT_EQ(std::get<std::string>(jump->events[0].arg), "two words");
    EXPECT_EQ(jump->events[1].op, Name("Third"));
    EXPECT_EQ(std::get<int>(jump->events[1].arg), -3);
    EXPECT_EQ(jump->events[2].op, Name("Land"));
    // Land was written without an argument, which is a kind of its own and not an empty text or a
    // 0.
    EXPECT_EQ(eng::argKindOf(jump->events[2].arg), eng::ArgKind::None);

    // "./v" and "v" are one child; "." is the object itself.
    ASSERT_EQ(c.targets, std::vector<std::string>{"v"});
    const auto& tracks = jump->tracks;
    ASSERT_EQ(tracks.size(), 3u);
    // target is an index into c.targets, so both spellings of the child give 0. The object itself
    // is not in that list and is marked with -1.
    EXPECT_EQ(tracks[0].target, 0);
    EXPECT_EQ(tracks[1].target, 0);
    EXPECT_EQ(tracks[2].target, -1);
    // 0.2 lies halfway between the keys 0:0 and 0.4:2, so blending gives 1.
    EXPECT_FLOAT_EQ(tracks[0].sample(0.2), 1.0f);
    EXPECT_FLOAT_EQ(tracks[0].sample(0.5), 2.0f);  // past the last key: its value
    EXPECT_TRUE(tracks[1].step);                   // on/off never blends
    // The track is marked step: it holds 1 until the next key is reached and changes to 2 exactly
    // at 0.1, with no values in between.
    EXPECT_FLOAT_EQ(tracks[2].sample(0.05), 1.0f);
    EXPECT_FLOAT_EQ(tracks[2].sample(0.1), 2.0f);

    ASSERT_EQ(c.transitions.size(), 1u);
    EXPECT_EQ(c.transition(Name("Ball"), run)->to, jump);
    // from=[run] limits the trigger to that state. Fired during jump it finds no transition, and
    // the answer is null.
    EXPECT_EQ(c.transition(Name("Ball"), jump), nullptr);
}

// A key written TIME:current stands for the value the property has when the
// state is entered; the animator keeps one such value per track that has one.
TEST(AnimControllerLoader, CurrentKeysAreNumberedPerStateAndSampledWithTheEntryValue) {
    AnimatorController c;
    eng::DataError err;
    ASSERT_TRUE(load("controller\n"
                     "  state move length=1\n"
                     "    track . position.z 0:current 1:-30\n"
                     "    track . position.x 0:5 1:6\n"
                     "    track v position.y 0:0 0.5:current 1:10\n"
                     "  state hold length=1\n"
                     "    track . position.z 0:current\n"
                     "end\n",
                     c, err))
        << err.str();
    const eng::AnimState* move = c.state(Name("move"));
    const eng::AnimState* hold = c.state(Name("hold"));
    ASSERT_TRUE(move && hold);
    ASSERT_EQ(move->tracks.size(), 3u);
    // Two of the three tracks have a current key, so the state needs two slots. They are numbered
    // in track order, 0 for position.z and 1 for position.y, and the plain position.x track gets
    // -1.
    EXPECT_EQ(move->entrySlots, 2);
    EXPECT_EQ(move->tracks[0].entrySlot, 0);
    EXPECT_EQ(move->tracks[1].entrySlot, -1);
    EXPECT_EQ(move->tracks[2].entrySlot, 1);
    EXPECT_EQ(hold->entrySlots, 1);
    EXPECT_EQ(hold->tracks[0].entrySlot, 0);  // numbered within its own state
    // The larger of the two states' counts, not their sum of 3: hold uses slot 0 again, just as
    // move does.
    EXPECT_EQ(c.entrySlots, 2);
    EXPECT_FLOAT_EQ(move->length, 1);

    const eng::AnimTrack& z = move->tracks[0];
    EXPECT_TRUE(z.keys[0].current);
    EXPECT_FALSE(z.keys[1].current);
    // The second argument is the value the property had on entry. From 12 to -30 is a change of
    // -42, so halfway through it is 12 - 21 = -9.
    EXPECT_FLOAT_EQ(z.sample(0, 12), 12);
    EXPECT_FLOAT_EQ(z.sample(0.5, 12), -9);
    EXPECT_FLOAT_EQ(z.sample(1, 12), -30);
    // A current key between others blends like any key.
    const eng::AnimTrack& y = move->tracks[2];
    // With an entry value of 4 the keys read 0:0, 0.5:4 and 1:10. Halfway along the first part is
    // 2, and halfway along the second is 7.
    EXPECT_FLOAT_EQ(y.sample(0.25, 4), 2);
    EXPECT_FLOAT_EQ(y.sample(0.5, 4), 4);
    EXPECT_FLOAT_EQ(y.sample(0.75, 4), 7);
    // A lone current key keeps the property at its entry value for the whole state.
    EXPECT_FLOAT_EQ(hold->tracks[0].sample(0.6, -7), -7);
    // Tracks with plain keys ignore the entry value.
    EXPECT_FLOAT_EQ(move->tracks[1].sample(0.5, 99), 5.5);

    // Asks whether the state writes a channel's axis on the object itself, with axes 0, 1 and 2
    // for x, y and z. Tracks on children do not count, and neither do other channels.
    EXPECT_TRUE(move->writesOwn(eng::AnimChannel::Position, 2));
    EXPECT_TRUE(move->writesOwn(eng::AnimChannel::Position, 0));
    EXPECT_FALSE(move->writesOwn(eng::AnimChannel::Position, 1));  // y is written on the child v only
    EXPECT_FALSE(move->writesOwn(eng::AnimChannel::Rotation, 2));
}

// Each text holds one mistake, and the load must fail with the right line and wording. The line
// matters as much as the message, since it is where someone editing the file will look.
TEST(AnimControllerLoader, MistakesNameTheirLine) {
    struct Case {
        const char* text;
        int line;
        const char* message;  // contained in the error
    };
    // Lines count from 1. A mistake within one line is reported there. One that depends on the
    // whole state, such as a key at 0.5 s in a state 0.25 s long, is reported at the state's line,
    // with the key's own line in the message. In the loop of a and b neither state has a length,
    // key or event, so both last 0 s and would pass control back and forth without time moving on.
    // A file cut short is reported at its last line.
    const Case cases[] = {
        {"controller default=jump\n  state run loop length=1\nend\n", 1, "the default state 'jump' does not exist"},
        {"controller\n  state left length=0.25 next=atlft\nend\n", 2, "state 'left': no state 'atlft' to go on to"},
        {"controller\n  state run loop length=1\n  state run length=1\nend\n", 3, "state 'run' is described twice"},
        {"controller\n  state left length=0.25\n    track . position.z 0:0 0.5:-30\nend\n", 2,
         "state 'left': a key of track position.z (line 3) is at 0.5 s, past the length 0.25 s"},
        {"controller\n  state s length=1\n    event 1.5 Land\nend\n", 2,
         "state 's': event 'Land' (line 3) is at 1.5 s, past the length 1 s"},
        {"controller\n  state s length=1\n    track . position.z 0.5:1 0.2:0\nend\n", 3,
         "key '0.2:0' comes before the key ahead of it"},
        {"controller\n  state s length=1\n    track . position.w 0:1\nend\n", 3, "unknown property 'position.w'"},
        {"controller\n  state s length=1\n    track v active 1\nend\n", 3,
         "a key is written TIME:VALUE or TIME:current, got '1'"},
        {"controller\n  state s length=1\n    track . position.z 0:curent 1:0\nend\n", 3,
         "a key is written TIME:VALUE or TIME:current, got '0:curent'"},
        {"controller\n  state s length=1\n    track . position.z current:0\nend\n", 3,
         "a key is written TIME:VALUE or TIME:current, got 'current:0'"},
        {"controller\n  state s length=1\n    track ../x position.x 0:0\nend\n", 3, "track path '../x' is not a path"},
        {"controller\n  state s length=1\n    event 0.5 Count int=3 text=go\nend\n", 3, "one argument at most"},
        {"controller\n  state s length=1\n    event 0.5 Count int=three\nend\n", 3, "int= expects an integer"},
        {"controller\n  state run loop length=1 next=run\nend\n", 2, "loops and never ends, so it takes no next="},
        {"controller\n  state run loop\nend\n", 2, "state 'run' loops, so it needs a length above 0"},
        {"controller\n  state a next=b\n  state b next=a\nend\n", 2,
         "states 'a' -> 'b' -> 'a' take no time and would go round forever"},
        {"controller\n  state run loop length=1\n  trigger Ball to=ball\nend\n", 3, "trigger 'Ball': no state 'ball' to go to"},
        {"controller\n  state run loop length=1\n  trigger Ball to=run from=[run, jump]\nend\n", 3,
         "trigger 'Ball': no state 'jump' to come from"},
        {"controller\n  state run loop length=1 speed=2\nend\n", 2, "not 'speed'"},
        // The closing line: missing (a file cut between two lines), not alone, not last.
        {"controller\n  state run loop length=1\n  state jump length=1 next=run\n    track v position.y 0:0 1:2\n", 4,
         "without its closing line 'end': it was cut short"},
        {"controller\n  state run loop length=1\n  end\n", 3, "'end' closes the file: write it at the start"},
        {"controller\n  state run loop length=1\nend here\n", 3, "'end' stands alone on its line"},
        {"controller\n  state run loop length=1\nend\n  state jump length=1\n", 4, "nothing follows 'end'"},
        {"controller\n  state run loop length=1\nend\ncontroller\n  state b loop length=1\nend\n", 4,
         "nothing follows 'end'"},
        {"controller\n  state run loop length=1\ncontroller\n  state b loop length=1\nend\n", 3,
         "holds one 'controller' item, not more"},
        {"end\n", 1, "expected 'controller', not 'end'"},
    };
    for (const Case& c : cases) {
        // The cases have no names, so a failure shows the text that was loaded.
        SCOPED_TRACE(c.text);
        // A new controller and error for each case, so nothing left by an earlier one can make a
        // later check pass.
        AnimatorController out;
        eng::DataError err;
        EXPECT_FALSE(load(c.text, out, err));
        EXPECT_EQ(err.file, "test.anim");
        EXPECT_EQ(err.line, c.line);
        // Only part of the message is compared, so the wording around it may change without
        // breaking the case.
        EXPECT_NE(err.message.find(c.message), std::string::npos) << err.message;
    }
}

// Covers the loading of a whole folder. Subfolders are searched, and a controller is named by its
// path below the folder without the extension. One broken file makes the load fail, even with a
// good one beside it.
TEST(AnimControllerLoader, LibraryNamesControllersByPathAndStopsAtABrokenFile) {
    lrtest::TempDir dir;
    std::filesystem::create_directories(dir.path() / "rider" / "old");
    lrtest::writeFile(dir.file("rider/scooter.anim"), "controller\n  state run loop length=1\nend\n");
    // A file without the .anim extension must be passed over. Were it read as a controller, its
    // text would make the load fail.
    lrtest::writeFile(dir.file("rider/notes.txt"), "not a controller");

    eng::AnimationSystem library;
    eng::DataError err;
    ASSERT_TRUE(library.loadLibrary(dir.path().string(), err)) << err.str();
    EXPECT_NE(library.controller("rider/scooter"), nullptr);
    // The bare file name is not enough: the folder is part of the name, so equal file names in
    // different folders stay apart.
    EXPECT_EQ(library.controller("scooter"), nullptr);
    EXPECT_EQ(library.controller("rider/notes"), nullptr);

    lrtest::writeFile(dir.file("rider/old/bad.anim"), "# an old draft\ncontroller\n  state run loop\nend\n");
    eng::AnimationSystem again;
    EXPECT_FALSE(again.loadLibrary(dir.path().string(), err));
    // The error gives the full path of the broken file, here two folders down, and not the
    // controller's short name.
    EXPECT_EQ(err.file, dir.file("rider/old/bad.anim"));
    EXPECT_EQ(err.line, 3);

    // Uses the library whose load has just failed, so a failure does not keep it from loading
    // again. A folder that does not exist counts as success.
    EXPECT_TRUE(again.loadLibrary((dir.path() / "none").string(), err));  // no anims folder: nothing to load
}

}  // namespace
