// Scene data: the text format and the loader's checks.
#include "engine/data/document.h"
#include "engine/data/scene_builder.h"
#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

TEST(DocumentTest, ItemsNestByIndentAndKeepTheirLines) {
    std::vector<eng::DataNode> items;
    eng::DataError err;
    ASSERT_TRUE(eng::parseDocument("# top\n"
                                   "object road tag=\"the road\" pos=1,2,3\n"
                                   "  Probe label=x color=#ff8000  # a comment\n"
                                   "  object lane\n"
                                   "    Probe list=[a, \"b c\",\n"
                                   "      d]\n"
                                   "object sky\n",
                                   "test.scene", items, err))
        << err.str();
    ASSERT_EQ(items.size(), 2u);
    const eng::DataNode& road = items[0];
    EXPECT_EQ(road.keyword, "object");
    EXPECT_EQ(road.args, std::vector<std::string>{"road"});
    EXPECT_EQ(*road.attr("tag"), "the road");
    EXPECT_EQ(road.line, 2);
    EXPECT_EQ(*road.children[0].attr("color"), "#ff8000") << "a # inside a word is no comment";
    // Only label and color count: the trailing comment adds no attribute.
    EXPECT_EQ(road.children[0].attrs.size(), 2u);
    ASSERT_EQ(road.children.size(), 2u);
    const eng::DataNode& probe = road.children[1].children.at(0);
    EXPECT_EQ(probe.line, 5);
    std::vector<std::string> list;
    // The attribute holds the list as one text, and this call splits it. Quotes keep "b c"
    // together, and the line break and indent before d are dropped.
    ASSERT_TRUE(eng::parseListValue(*probe.attr("list"), list));
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b c", "d"}));
    EXPECT_EQ(items[1].line, 7);
}

TEST(DocumentTest, SyntaxErrorsNameTheLine) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"object a\n  Probe label=\"open\n", 2, "not closed"},
        {"object a\n\tProbe\n", 2, "tabs"},
        {"object a\n  Probe list=[1, 2\n", 2, "not closed"},
        {"object a =b\n", 1, "without a name"},
    };
    for (const Case& c : cases) {
        std::vector<eng::DataNode> items;
        eng::DataError err;
        EXPECT_FALSE(eng::parseDocument(c.text, "f.scene", items, err)) << c.text;
        EXPECT_EQ(err.line, c.line) << c.text;
        // Only a fragment of the message is compared, so the wording around it may change freely.
        EXPECT_NE(err.message.find(c.says), std::string::npos) << err.str();
    }
}

TEST(DocumentTest, ValueReaders) {
    int i = 0;
    float f = 0;
    eng::Vec3 v;
    eng::Color c;
    EXPECT_TRUE(eng::parseIntValue("-25", i));
    EXPECT_EQ(i, -25);
    // The whole text must be a number, so trailing letters are refused. The next value is refused
    // for its size: it lies above 2147483647, the largest 32-bit int.
    EXPECT_FALSE(eng::parseIntValue("12x", i));
    EXPECT_FALSE(eng::parseIntValue("99999999999", i));
    EXPECT_TRUE(eng::parseFloatValue("3451.3", f));
    EXPECT_FLOAT_EQ(f, 3451.3f);
    EXPECT_TRUE(eng::parseVec3Value("7,16,22", v));
    EXPECT_EQ(v, (eng::Vec3{7, 16, 22}));
    EXPECT_FALSE(eng::parseVec3Value("7,16", v));
    // Eight digits read as red ff, green 80, blue 00 and alpha 80. Hex 80 is 128, so green and
    // alpha both come to 128/255, about 0.502. The leading # is required, as the last check shows.
    EXPECT_TRUE(eng::parseColorValue("#ff800080", c));
    EXPECT_FLOAT_EQ(c.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(c.a, 128 / 255.0f);
    EXPECT_FALSE(eng::parseColorValue("ff8000", c));
}

class SceneDataTest : public EngineTest {
protected:
    // Runs both stages, parsing and then building, with one error object, so a test needn't know
    // which stage refused the text. After a syntax error nothing is built and `roots` stays as it
    // was.
    bool build(const char* text, std::vector<eng::GameObject*>& roots, eng::DataError& err) {
        std::vector<eng::DataNode> items;
        if (!eng::parseDocument(text, "t.scene", items, err)) return false;
        return eng::buildTemplates(rt_, items, roots, err);
    }
    eng::DataError failure(const char* text) {
        std::vector<eng::GameObject*> roots;
        eng::DataError err;
        // An EXPECT is needed here, since gtest's ASSERT macros return without a value and can't
        // be used in a function that returns one. If the text builds after all, the caller still
        // gets an error object to compare, and the text is printed.
        EXPECT_FALSE(build(text, roots, err)) << text;
        return err;
    }
};

TEST_F(SceneDataTest, BuildsTemplatesWithFieldsPathsAndCopies) {
    std::vector<eng::GameObject*> roots;
    eng::DataError err;
    // The rider's friend path names course, which comes later in the text, so links can't depend
    // on the order of the objects. A path after @ starts at a top-level object, while @../h starts
    // at the object that holds the component: from h up to rider, then down to h again, so h
    // points at itself.
    ASSERT_TRUE(build("object rider pos=0,0,10 rot=0,90,0 active=0\n"
                      "  Probe label=rider friend=@course/seg/zp\n"
                      "  object h\n"
                      "    Probe label=h friend=@../h enabled=0\n"
                      "object course\n"
                      "  object seg tag=tunel\n"
                      "    object zp pos=100,0,0\n"
                      "  use parts/post name=p1 pos=5,0,0\n",
                      roots, err))
        << err.str();
    ASSERT_EQ(roots.size(), 2u);
    eng::GameObject* rider = roots[0];
    EXPECT_TRUE(rider->isPrototype());
    EXPECT_FALSE(rider->activeSelf());
    EXPECT_EQ(rider->localPosition(), (eng::Vec3{0, 0, 10}));
    EXPECT_EQ(rider->get<Probe>()->buddy.get(), roots[1]->find("seg/zp"));
    Probe* h = rider->find("h")->get<Probe>();
    EXPECT_FALSE(h->enabled());
    EXPECT_EQ(h->buddy.get(), rider->find("h"));
    eng::GameObject* post = roots[1]->find("p1");
    ASSERT_NE(post, nullptr);
    // This tag isn't in the text above: it comes from parts/post itself, as the use line gives
    // only a name and a position.
    EXPECT_EQ(post->tag(), "engel");
    EXPECT_EQ(post->get<Probe>()->buddy.get(), post->find("cap")) << "a used template points at its own copy";
    EXPECT_EQ(roots[1]->find("seg")->tag(), "tunel");
}

TEST_F(SceneDataTest, SetChangesFieldsOfAUsedTemplate) {
    std::vector<eng::GameObject*> roots;
    eng::DataError err;
    // A set line without a child name changes a component on the used template's own root; with a
    // name, as in the failing cases below, it looks in that child.
    ASSERT_TRUE(build("object hud\n"
                      "object course\n"
                      "  use parts/post name=p\n"
                      "    set Probe label=changed friend=@hud\n",
                      roots, err))
        << err.str();
    Probe* p = roots[1]->find("p")->get<Probe>();
    EXPECT_EQ(p->label, "changed");
    EXPECT_EQ(p->buddy.get(), roots[0]) << "a path from the scene into a used template's field";
    // The child cap does exist in parts/post, so finding the child isn't enough for a set to be
    // accepted. A child that is missing has its own message, checked next.
    EXPECT_EQ(failure("object a\n  use parts/post\n    set cap Probe label=x\n").line, 3);
    EXPECT_NE(failure("object a\n  use parts/post\n    set nope Probe\n").message.find("has no child 'nope'"),
              std::string::npos);
}

TEST_F(SceneDataTest, MistakesAreNamedWithTheirLine) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    // Each text holds a single mistake, so the line and message can come from nothing else. A bad
    // link has three distinct messages: no such top-level object, no such child below an object
    // that was found, and no leading @. The expected text for 'lable' spells out the whole field
    // list of Probe, so a field added there must be added here too.
    const Case cases[] = {
        {"object a\n  Probee\n", 2, "unknown component 'Probee'"},
        {"object a\n  Probe lable=x\n", 2, "Probe has no field 'lable' (fields: label, friend)"},
        {"object a\n  Volume size=1,2\n", 2, "field 'size' expects a vector x,y,z, got '1,2'"},
        {"object a\n  Probe friend=@a/nowhere\n", 2, "'a' has no child 'nowhere'"},
        {"object a\n  Probe friend=@b\n", 2, "no top-level object 'b'"},
        {"object a\n  Probe friend=a\n", 2, "starts with @"},
        {"object a\n  use parts/missing\n", 2, "no template 'parts/missing'"},
        {"object a pos=1\n", 1, "pos expects x,y,z"},
        {"thing a\n", 1, "expected 'object' or 'use'"},
        {"object a\n  Shape shape=blob\n", 2, "shape must be box"},
    };
    for (const Case& c : cases) {
        const eng::DataError err = failure(c.text);
        EXPECT_EQ(err.line, c.line) << c.text << " -> " << err.str();
        EXPECT_NE(err.message.find(c.says), std::string::npos) << c.text << " -> " << err.str();
    }
}

TEST_F(SceneDataTest, CopiesOfATemplateComeAliveWithTheirFields) {
    eng::DataError err;
    ASSERT_TRUE(rt_.boot(err)) << err.str();
    eng::GameObject* proto = rt_.resources.prefab("parts/post");
    ASSERT_NE(proto, nullptr);
    // Takes what was logged up to here and drops it, so the list compared at the end holds the
    // events of the two copies alone.
    take();
    eng::GameObject* a = rt_.world.instantiate(*proto);
    eng::GameObject* b = rt_.world.instantiate(*proto);
    EXPECT_NE(a->find("cap"), b->find("cap"));
    // The second copy is the one checked: a link left on the prototype's cap, or on the first
    // copy's, would fail here.
    EXPECT_EQ(b->get<Probe>()->buddy.get(), b->find("cap"));
    // No frame is stepped in between, so awake and enable must run inside instantiate, in that
    // order, and the first copy is finished before the second begins.
    EXPECT_EQ(take(), (std::vector<std::string>{"post:awake", "post:enable", "post:awake", "post:enable"}));
}

}  // namespace
}  // namespace enginetest
