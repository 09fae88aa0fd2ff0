/*
 * Pins the text form in which lists are saved: each element is followed by a ';', so the separator
 * closes an element and does not merely divide two. Tables fix the edge cases of reading and
 * joining, then random inputs check the same rules broadly. The caller gives the number of
 * elements it expects, and the reader returns exactly that many whatever the text holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "game/core/semicolon_list.h"

namespace {

using game::joinList;
using game::parseIntList;
using game::parseList;
using game::parseListInt;
using Texts = std::vector<std::string>;

TEST(SemicolonList, ParsesTheWayTheGameReadsIt) {
    // An element counts only once its ';' is reached. "1;2;3" read as 3 therefore gives 1, 2 and
    // an empty text, and "no separator" gives nothing but empty ones.
    const struct {
        const char* text;
        size_t count;
        Texts expected;
    } cases[] = {
        {"1;2;3;", 3, {"1", "2", "3"}},
        {"1;2;3", 3, {"1", "2", ""}},  // no final ';': the last element is lost
        {"1;2;3;4;5;", 3, {"1", "2", "3"}},  // extra elements ignored
        {"1;2;", 5, {"1", "2", "", "", ""}},  // elements not reached stay empty
        {"", 3, {"", "", ""}},
        {"", 0, {}},
        {"1;2;3;", 0, {}},
        {"no separator", 2, {"", ""}},
        {";;5;", 3, {"", "", "5"}},
        {"a b;-7;x;", 3, {"a b", "-7", "x"}},
        {"1;2;tail", 2, {"1", "2"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseList(c.text, c.count), c.expected) << '"' << c.text << "\" read as " << c.count;
    }
}

TEST(SemicolonList, ElementsReadAsDecimalIntsOrZero) {
    // The whole element has to be a decimal int with at most one sign. A space, a trailing letter
    // or a value one past the int range gives 0, not the part that could be read.
    const struct {
        const char* element;
        int expected;
    } cases[] = {
        {"5", 5},           {"-5", -5},          {"+5", 5},
        {"0", 0},           {"-0", 0},           {"007", 7},
        {"2147483647", INT_MAX},                 {"-2147483648", INT_MIN},
        {"2147483648", 0},  {"-2147483649", 0},  {"99999999999999999999", 0},
        {"", 0},            {"+", 0},            {"-", 0},
        {"+-5", 0},         {"--5", 0},          {"abc", 0},
        {"12abc", 0},       {" 5", 0},           {"5 ", 0},
        {"0x10", 0},        {"1.5", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(parseListInt(c.element), c.expected) << '"' << c.element << '"';

    // The x is no number and the fourth element is missing, and both read as 0. In the next line
    // the 5 has no closing ';', so it is lost as well.
    EXPECT_EQ(parseIntList("1;x;-3;", 4), (std::vector<int>{1, 0, -3, 0}));
    EXPECT_EQ(parseIntList("4;5", 2), (std::vector<int>{4, 0}));
}

TEST(SemicolonList, JoinEndsEveryElementWithASeparator) {
    EXPECT_EQ(joinList({}), "");
    EXPECT_EQ(joinList({0}), "0;");
    EXPECT_EQ(joinList({1, -2, INT_MIN, INT_MAX}), "1;-2;-2147483648;2147483647;");
}

// Random texts over the characters that matter: whatever comes in, the reader
// returns the expected count and each element is exactly the text between
// separators.
TEST(SemicolonList, RandomTextsAlwaysGiveTheExpectedElements) {
    // A fixed seed, so a failing text comes up again on the next run.
    std::mt19937 random(20261222);
    // The length 20 is given explicitly and a zero byte is added after it, making 21 characters.
    // Four of them are ';', so about one character in five ends an element.
    const std::string alphabet = std::string("0123456789;;;;-+ ax\xff", 20) + '\0';
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<size_t> length(0, 60);
    std::uniform_int_distribution<size_t> countOf(0, 20);

    for (int iteration = 0; iteration < 20000; ++iteration) {
        std::string text;
        // The length is drawn once, when the loop starts, and not on each pass.
        for (size_t i = length(random); i > 0; --i) text += alphabet[pick(random)];
        const size_t count = countOf(random);

        const Texts elements = parseList(text, count);
        const std::vector<int> values = parseIntList(text, count);
        ASSERT_EQ(elements.size(), count) << text;
        ASSERT_EQ(values.size(), count) << text;

        // The number of elements that are really closed. For "1;2" read as 3 there is one ';', so
        // closed is 1, rebuilt becomes "1;" and the other two elements must be empty.
        const size_t closed = std::min<size_t>(count, std::count(text.begin(), text.end(), ';'));
        std::string rebuilt;
        for (size_t i = 0; i < closed; ++i) rebuilt += elements[i] + ';';
        // Joining the closed elements must give back the start of the text byte for byte, which
        // shows that nothing was trimmed, skipped or altered.
        ASSERT_EQ(rebuilt, text.substr(0, rebuilt.size())) << text;
        ASSERT_TRUE(rebuilt.empty() || rebuilt.back() == ';');
        for (size_t i = closed; i < count; ++i) ASSERT_EQ(elements[i], "") << text << " element " << i;
        // Ties the two readers together: the number list must equal the text list converted
        // element by element.
        for (size_t i = 0; i < count; ++i) ASSERT_EQ(values[i], parseListInt(elements[i])) << text;
    }
}

TEST(SemicolonList, JoinedListsReadBackUnchanged) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> anyInt(INT_MIN, INT_MAX);
    std::uniform_int_distribution<int> smallInt(-50, 50);
    std::uniform_int_distribution<size_t> length(0, 30);

    for (int iteration = 0; iteration < 5000; ++iteration) {
        std::vector<int> values(length(random));
        // Odd rounds draw from the whole int range and even ones from -50 to 50, so both long and
        // short numbers are joined.
        for (int& v : values) v = iteration % 2 ? anyInt(random) : smallInt(random);
        // The two extremes are unlikely to be drawn, so they are planted regularly. In a
        // one-element list in a round divisible by both 7 and 11, INT_MAX overwrites INT_MIN.
        if (!values.empty() && iteration % 7 == 0) values.front() = INT_MIN;
        if (!values.empty() && iteration % 11 == 0) values.back() = INT_MAX;

        const std::string text = joinList(values);
        ASSERT_EQ(parseIntList(text, values.size()), values) << text;

        // Read as a longer list, the missing tail is zeros; as a shorter one, a prefix.
        std::vector<int> padded = values;
        padded.resize(values.size() + 3, 0);
        ASSERT_EQ(parseIntList(text, padded.size()), padded) << text;
        // An empty list has no last element to drop, and end() - 1 would be invalid for it.
        if (!values.empty()) {
            const std::vector<int> prefix(values.begin(), values.end() - 1);
            ASSERT_EQ(parseIntList(text, prefix.size()), prefix) << text;
        }
    }
}

}  // namespace
