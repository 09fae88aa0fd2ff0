/*
 * Turns script text into typed actions or error messages with line numbers, using one short-lived
 * LineReader per line. A line is first split into tokens; parse() then looks the first token up in
 * the command table and calls that row's member function, which checks the arguments and fills the
 * Action. A failed check goes through fail(), and ScriptParser::parse files the kept message under
 * the line number. The conditions of expect and until share one routine that works on a token
 * range. A bad line does not stop the reading, so one pass collects mistakes from the whole
 * script.
 */
#include "app/script/script_parser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <climits>
#include <utility>

#include "game/core/class_values.h"
#include "game/core/profile_keys.h"

namespace app::script {
namespace {

// The offsets let rest() and source() cut the original spelling back out of the line. In `echo "a
// b"` the second token has text `a b`, begin 5 and end 10.
struct Token {
    std::string text;                // without its quotes
    std::size_t begin = 0, end = 0;  // where it stands in the line, quotes included
    bool quoted = false;
};

// ScriptParser::parse has already cut the text at '\n', so no newline arrives here. Counting '\r'
// as a space is what lets scripts with CRLF line ends parse.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// One line being read: its tokens (the command first) and the first mistake.
class LineReader {
public:
    // Keeps a view of the line and a reference to the check, not copies, so both must outlive the
    // reader.
    LineReader(std::string_view line, const ScriptParser::SceneCheck& sceneExists)
        : line_(line), sceneExists_(sceneExists) {}

    // Must return true, and empty() must be false, before command() or parse() is called: both
    // read tokens_[0] without checking.
    bool tokenize();
    bool empty() const { return tokens_.empty(); }
    const std::string& command() const { return tokens_[0].text; }
    const std::string& error() const { return error_; }
    bool parse(Action& out);

private:
    using Parser = bool (LineReader::*)(Action&);
    // The name is matched whole and in its exact case; the usage text is what usage() shows when
    // the arguments have the wrong shape.
    struct CommandInfo {
        const char* name;
        const char* usage;
        Parser parse;
    };
    static const std::array<CommandInfo, 19>& commands();

    std::size_t args() const { return tokens_.size() - 1; }
    // Counts from the first argument, so arg(0) is tokens_[1]. isWord(), rest(), source() and
    // condition() take plain token indexes instead, where the command is 0.
    const std::string& arg(std::size_t i) const { return tokens_[i + 1].text; }
    // Quotes take away a word's special meaning: `print var text` asks for a class-wide value
    // called text, while `print "var" text` reads the text of an object called var.
    bool isWord(std::size_t token, std::string_view word) const {
        return !tokens_[token].quoted && tokens_[token].text == word;
    }
    // Returns false so that a check can end with `return fail(...)`. A later call would overwrite
    // the message, so callers return at once to keep the first mistake.
    bool fail(std::string message) {
        error_ = std::move(message);
        return false;
    }
    // Needs current_, which parse() sets before it calls a command's parser.
    bool usage() { return fail(std::string("usage: ") + current_->usage); }
    std::string rest(std::size_t from, std::size_t to) const;
    std::string source(std::size_t from, std::size_t to) const;

    bool wholeNumber(const std::string& text, long long min, long long max, const char* what, long long& out);
    bool number(const std::string& text, const char* what, double& out);
    bool path(const std::string& text);
    bool profileKey(const std::string& name, const game::ProfileKey*& out);
    bool varName(const std::string& name);
    bool field(const std::string& text, Field& out);
    bool op(const std::string& text, Op& out);
    bool condition(std::size_t from, std::size_t to, Condition& out);

    bool parseFrames(Action& out);
    bool parseSeconds(Action& out);
    bool parseKey(Action& out);
    bool parseWheel(Action& out);
    bool parseTouch(Action& out);
    bool parseSwipe(Action& out);
    bool parseTap(Action& out);
    bool parseLoad(Action& out);
    bool parseScreen(Action& out);
    bool parseFocus(Action& out);
    bool parseVideo(Action& out);
    bool parseSocial(Action& out);
    bool parseStore(Action& out);
    bool parseClock(Action& out);
    bool parseProfile(Action& out);
    bool parsePrint(Action& out);
    bool parseExpect(Action& out);
    bool parseUntil(Action& out);
    bool parseEcho(Action& out);

    std::string_view line_;
    const ScriptParser::SceneCheck& sceneExists_;
    std::vector<Token> tokens_;
    const CommandInfo* current_ = nullptr;
    std::string error_;
};

// The count 19 stands here, in the declaration and on the table, and must equal the number of
// rows. A larger count would leave rows with a null name, which the string comparison in parse()
// cannot take.
const std::array<LineReader::CommandInfo, 19>& LineReader::commands() {
    static const std::array<CommandInfo, 19> table = {{
        {"frames", "frames N", &LineReader::parseFrames},
        {"seconds", "seconds S", &LineReader::parseSeconds},
        {"key", "key A|D|W|S|ESCAPE|SPACE|ENTER|T", &LineReader::parseKey},
        {"wheel", "wheel N", &LineReader::parseWheel},
        {"touch", "touch begin|move|end X Y, or touch cancel", &LineReader::parseTouch},
        {"swipe", "swipe left|right|up|down", &LineReader::parseSwipe},
        {"tap", "tap PATH", &LineReader::parseTap},
        {"load", "load N", &LineReader::parseLoad},
        {"screen", "screen W H", &LineReader::parseScreen},
        {"focus", "focus lost|gained", &LineReader::parseFocus},
        {"video", "video watch|skip", &LineReader::parseVideo},
        {"social", "social signin ok|fail, social reports ok|fail, social state or social sync", &LineReader::parseSocial},
        {"store", "store approve|cancel|fail", &LineReader::parseStore},
        {"clock", "clock YYYY-MM-DD HH:MM:SS", &LineReader::parseClock},
        {"profile", "profile set KEY VALUE, or profile get KEY", &LineReader::parseProfile},
        {"print", "print PATH FIELD, or print var NAME", &LineReader::parsePrint},
        {"expect", "expect var NAME OP V | profile KEY OP V | PATH FIELD OP V", &LineReader::parseExpect},
        {"until", "until CONDITION [within N]", &LineReader::parseUntil},
        {"echo", "echo TEXT", &LineReader::parseEcho},
    }};
    return table;
}

// Splits the line at spaces; "quoted texts" keep theirs, and a # outside
// quotes starts a comment.
bool LineReader::tokenize() {
    std::size_t i = 0;
    while (i < line_.size()) {
        const char c = line_[i];
        if (isSpace(c)) {
            ++i;
            continue;
        }
        // Also reached right after a word, because the word loop below stops at '#': `tap A#B`
        // gives the tokens tap and A.
        if (c == '#') break;
        Token t;
        t.begin = i;
        if (c == '"') {
            // There are no escapes: the next quote closes the text, so a quoted text cannot
            // contain one. `""` is valid and gives a token with empty text, which still counts as
            // an argument.
            const std::size_t close = line_.find('"', i + 1);
            if (close == std::string_view::npos) return fail("a quoted text is not closed");
            t.text = std::string(line_.substr(i + 1, close - i - 1));
            t.quoted = true;
            i = close + 1;
            // Refuses `"a"b`, which would otherwise become two tokens with no space between them.
            // A comment may follow the closing quote directly.
            if (i < line_.size() && !isSpace(line_[i]) && line_[i] != '#')
                return fail("a quoted text must be followed by a space");
        } else {
            while (i < line_.size() && !isSpace(line_[i]) && line_[i] != '#' && line_[i] != '"') ++i;
            if (i < line_.size() && line_[i] == '"') return fail("a quote in the middle of a word");
            t.text = std::string(line_.substr(t.begin, i - t.begin));
        }
        t.end = i;
        tokens_.push_back(std::move(t));
    }
    return true;
}

bool LineReader::parse(Action& out) {
    for (const CommandInfo& c : commands()) {
        // A quoted command name matches no row, so `"echo" hi` ends as an unknown command.
        if (tokens_[0].quoted || command() != c.name) continue;
        current_ = &c;
        return (this->*c.parse)(out);
    }
    return fail("unknown command '" + command() + "'");
}

// Tokens [from, to) as one text: a lone quoted token loses its quotes, more
// than one keep the line's own spelling.
std::string LineReader::rest(std::size_t from, std::size_t to) const {
    if (from >= to) return {};
    if (to - from == 1 && tokens_[from].quoted) return tokens_[from].text;
    return source(from, to);
}

// Cuts straight from the line, so the spacing and quotes between the tokens survive: `a   b` keeps
// its three spaces. Spaces before the first token and after the last one are left out.
std::string LineReader::source(std::size_t from, std::size_t to) const {
    if (from >= to) return {};
    return std::string(line_.substr(tokens_[from].begin, tokens_[to - 1].end - tokens_[from].begin));
}

// The end check refuses trailing characters such as `12x` or `1.5`, and from_chars itself refuses
// a leading '+' and reports values too big for long long. `out` is written only on success. A max
// of LLONG_MAX reads as "from 0 up" in the message.
bool LineReader::wholeNumber(const std::string& text, long long min, long long max, const char* what,
                             long long& out) {
    long long v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size() || v < min || v > max)
        return fail(std::string(what) + " must be a whole number from " + std::to_string(min) +
                    (max == LLONG_MAX ? std::string(" up") : " to " + std::to_string(max)) + ", got '" + text + "'");
    out = v;
    return true;
}

bool LineReader::number(const std::string& text, const char* what, double& out) {
    if (!parseScriptNumber(text, out)) return fail(std::string(what) + " must be a number, got '" + text + "'");
    return true;
}

// Checks the spelling only: an empty text, `/a`, `a/` and `a//b` fail. Whether an object matches
// is decided when the line runs.
bool LineReader::path(const std::string& text) {
    if (text.empty() || text.front() == '/' || text.back() == '/' || text.find("//") != std::string::npos)
        return fail("'" + text + "' is not an object path (names joined by /)");
    return true;
}

// Leaves `out` null on failure. On success it points to the key's description, whose kind
// parseProfile uses to choose between number and text.
bool LineReader::profileKey(const std::string& name, const game::ProfileKey*& out) {
    out = game::findProfileKey(name);
    if (!out) return fail("'" + name + "' is not a profile key (see game/core/profile_keys.cpp)");
    return true;
}

// Asks a freshly made ClassValues whether it knows the name; the value it returns is irrelevant,
// so no running game is needed for this check.
bool LineReader::varName(const std::string& name) {
    int ignored = 0;
    if (!game::ClassValues{}.get(name, ignored))
        return fail("'" + name + "' is not a class-wide value (see game/core/class_values.h)");
    return true;
}

bool LineReader::field(const std::string& text, Field& out) {
    static const std::array<std::pair<const char*, Field>, 15> fields = {{
        {"active", Field::Active},         {"text", Field::Text},           {"position", Field::Position},
        {"position.x", Field::PositionX},  {"position.y", Field::PositionY}, {"position.z", Field::PositionZ},
        {"world", Field::World},           {"world.x", Field::WorldX},      {"world.y", Field::WorldY},
        {"world.z", Field::WorldZ},        {"state", Field::State},         {"sprite", Field::Sprite},
        {"name", Field::Name},             {"tag", Field::Tag},             {"count", Field::Count},
    }};
    for (const auto& [name, f] : fields)
        if (text == name) {
            out = f;
            return true;
        }
    return fail("unknown field '" + text +
                "' (active, text, position[.x|.y|.z], world[.x|.y|.z], state, sprite, name, tag, count)");
}

bool LineReader::op(const std::string& text, Op& out) {
    static const std::array<std::pair<const char*, Op>, 6> ops = {{
        {"==", Op::Eq}, {"!=", Op::Ne}, {"<", Op::Lt}, {"<=", Op::Le}, {">", Op::Gt}, {">=", Op::Ge},
    }};
    for (const auto& [name, o] : ops)
        if (text == name) {
            out = o;
            return true;
        }
    return fail("expected a comparison (== != < <= > >=), got '" + text + "'");
}

// var NAME OP V | profile KEY OP V | PATH FIELD OP V, in tokens [from, to).
bool LineReader::condition(std::size_t from, std::size_t to, Condition& out) {
    // Three tokens are enough to get past this, so that a missing value is reported below by its
    // own message and not as a usage error. The subtraction is unsigned, so callers must pass from
    // <= to; both do, since from is 1 and to is at least 1.
    if (to - from < 3) return usage();
    Subject& s = out.subject;
    if (isWord(from, "var") || isWord(from, "profile")) {
        s.kind = isWord(from, "var") ? Subject::Kind::Var : Subject::Kind::Profile;
        s.name = tokens_[from + 1].text;
        const game::ProfileKey* key = nullptr;
        if (s.kind == Subject::Kind::Var ? !varName(s.name) : !profileKey(s.name, key)) return false;
    } else {
        s.kind = Subject::Kind::Object;
        s.name = tokens_[from].text;
        s.fieldName = tokens_[from + 1].text;
        if (!path(s.name) || !field(s.fieldName, s.field)) return false;
    }
    if (!op(tokens_[from + 2].text, out.op)) return false;
    if (to - from < 4) return fail("nothing to compare with after '" + tokens_[from + 2].text + "' (use \"\" for an empty text)");
    // The value is everything after the operator. In `expect HUD/Score text == 10 points` the
    // range is [1, 6), so tokens 4 and 5 give `10 points` without any quotes.
    out.expected = rest(from + 3, to);
    // Holds the condition as the script spells it, quotes included, unlike `expected`, where a
    // lone quoted value has lost them.
    out.text = source(from, to);
    const bool ordering = out.op != Op::Eq && out.op != Op::Ne;
    double ignored = 0;
    // An ordering against a text can be refused before the run. Whether the actual value is a
    // number is known only later, in compareValues.
    if (ordering && !parseScriptNumber(out.expected, ignored))
        return fail(std::string("'") + opText(out.op) + "' compares numbers and '" + out.expected +
                    "' is not one (texts compare only with == and !=)");
    // These two fields read as one text of three numbers, so they have no order; == and != still
    // work on them.
    if (ordering && (s.field == Field::Position || s.field == Field::World))
        return fail(s.fieldName + " is x,y,z; compare one part with " + s.fieldName + ".x, .y or .z");
    return true;
}

bool LineReader::parseFrames(Action& out) {
    long long n = 0;
    if (args() != 1) return usage();
    if (!wholeNumber(arg(0), 0, LLONG_MAX, "frames", n)) return false;
    out = RunFrames{n};
    return true;
}

bool LineReader::parseSeconds(Action& out) {
    double s = 0;
    if (args() != 1) return usage();
    if (!number(arg(0), "seconds", s)) return false;
    // The limit applies to the number as written, in seconds; turning it into frames is left to
    // whoever runs the action.
    if (s < 0 || s > 1e7) return fail("seconds must be from 0 to 10000000, got '" + arg(0) + "'");
    out = RunSeconds{s};
    return true;
}

bool LineReader::parseKey(Action& out) {
    if (args() != 1) return usage();
    // Makes key names case-insensitive: `escape` is looked up as ESCAPE. The cast to unsigned char
    // is needed because toupper is undefined for negative char values. The error message shows the
    // name as it was typed.
    std::string upper = arg(0);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    eng::Key key;
    if (eng::keyFromName(upper, key)) {
        out = PressKey{key};
        return true;
    }
    return fail("unknown key '" + arg(0) + "' (" + eng::keyNames() + ")");
}

bool LineReader::parseWheel(Action& out) {
    double n = 0;
    if (args() != 1) return usage();
    if (!number(arg(0), "notches", n)) return false;
    if (n < -100 || n > 100) return fail("notches must be from -100 to 100, got '" + arg(0) + "'");
    out = TurnWheel{static_cast<float>(n)};
    return true;
}

bool LineReader::parseTouch(Action& out) {
    static const std::array<std::pair<const char*, TouchKind>, 4> kinds = {{
        {"begin", TouchKind::Begin}, {"move", TouchKind::Move}, {"end", TouchKind::End}, {"cancel", TouchKind::Cancel},
    }};
    if (args() < 1) return usage();
    TouchEvent t;
    bool known = false;
    for (const auto& [name, kind] : kinds)
        if (arg(0) == name) {
            t.kind = kind;
            known = true;
        }
    if (!known) return usage();
    // A cancel carries no position; one written anyway is checked and ignored.
    if (t.kind == TouchKind::Cancel ? (args() != 1 && args() != 3) : args() != 3) return usage();
    // Only a bare `touch cancel` skips this and leaves t.at as TouchEvent sets it.
    if (args() == 3) {
        double x = 0, y = 0;
        if (!number(arg(1), "X", x) || !number(arg(2), "Y", y)) return false;
        t.at = {static_cast<float>(x), static_cast<float>(y)};
    }
    out = t;
    return true;
}

bool LineReader::parseSwipe(Action& out) {
    static const std::array<std::pair<const char*, SwipeDirection>, 4> directions = {{
        {"left", SwipeDirection::Left}, {"right", SwipeDirection::Right},
        {"up", SwipeDirection::Up}, {"down", SwipeDirection::Down},
    }};
    if (args() != 1) return usage();
    for (const auto& [name, d] : directions)
        if (arg(0) == name) {
            out = Swipe{d};
            return true;
        }
    return usage();
}

bool LineReader::parseTap(Action& out) {
    if (args() != 1) return usage();
    if (!path(arg(0))) return false;
    out = Tap{arg(0)};
    return true;
}

bool LineReader::parseLoad(Action& out) {
    long long n = 0;
    if (args() != 1) return usage();
    // The upper limit INT_MAX keeps the casts to int below from losing digits.
    if (!wholeNumber(arg(0), 0, INT_MAX, "the scene index", n)) return false;
    // An empty SceneCheck accepts any index, and calling an empty std::function would throw, hence
    // the test before the call.
    if (sceneExists_ && !sceneExists_(static_cast<int>(n))) return fail("there is no scene " + arg(0));
    out = LoadScene{static_cast<int>(n)};
    return true;
}

bool LineReader::parseScreen(Action& out) {
    long long w = 0, h = 0;
    if (args() != 2) return usage();
    if (!wholeNumber(arg(0), 1, 16384, "the width", w) || !wholeNumber(arg(1), 1, 16384, "the height", h))
        return false;
    out = SetScreen{static_cast<int>(w), static_cast<int>(h)};
    return true;
}

bool LineReader::parseFocus(Action& out) {
    if (args() != 1 || (arg(0) != "lost" && arg(0) != "gained")) return usage();
    out = SetFocus{arg(0) == "gained"};
    return true;
}

bool LineReader::parseVideo(Action& out) {
    if (args() != 1 || (arg(0) != "watch" && arg(0) != "skip")) return usage();
    out = SetVideoEnding{arg(0) == "watch"};
    return true;
}

bool LineReader::parseSocial(Action& out) {
    if (args() == 1 && (arg(0) == "state" || arg(0) == "sync")) {
        // These two forms have no ok or fail word, so the flag is simply set to true.
        out = SocialCommand{arg(0) == "state" ? SocialCommand::State : SocialCommand::Sync, true};
        return true;
    }
    if (args() != 2 || (arg(0) != "signin" && arg(0) != "reports") || (arg(1) != "ok" && arg(1) != "fail"))
        return usage();
    out = SocialCommand{arg(0) == "signin" ? SocialCommand::SignIn : SocialCommand::Reports, arg(1) == "ok"};
    return true;
}

bool LineReader::parseStore(Action& out) {
    if (args() != 1) return usage();
    if (arg(0) == "approve") out = AnswerStore{StoreAnswer::Approve};
    else if (arg(0) == "cancel") out = AnswerStore{StoreAnswer::Cancel};
    else if (arg(0) == "fail") out = AnswerStore{StoreAnswer::Fail};
    else return usage();
    return true;
}

bool LineReader::parseClock(Action& out) {
    if (args() != 2) return usage();
    SetClock c;
    const std::string text = arg(0) + " " + arg(1);
    if (!eng::LocalDateTime::parse(text, c.when)) return fail("'" + text + "' is not a date and time YYYY-MM-DD HH:MM:SS");
    out = c;
    return true;
}

bool LineReader::parseProfile(Action& out) {
    const game::ProfileKey* key = nullptr;
    // Needs two arguments, so a bare `profile get` falls through to the usage message below; extra
    // words after the key are refused here.
    if (args() >= 2 && isWord(1, "get")) {
        if (args() != 2) return usage();
        if (!profileKey(arg(1), key)) return false;
        out = ProfileGet{arg(1)};
        return true;
    }
    if (args() < 3 || !isWord(1, "set")) return usage();
    if (!profileKey(arg(1), key)) return false;
    ProfileSet p;
    p.key = arg(1);
    // The key's kind, not the look of the value, decides how it is stored: `profile set KEY 12` on
    // a text key stores the text 12.
    p.isInt = key->kind == game::ProfileKind::Int;
    if (p.isInt) {
        long long v = 0;
        if (args() != 3) return fail(p.key + " holds a whole number; usage: profile set " + p.key + " N");
        if (!wholeNumber(arg(2), INT_MIN, INT_MAX, p.key.c_str(), v)) return false;
        p.intValue = static_cast<int>(v);
    } else {
        // Token 3 is the first one after `profile set KEY`, so a text value may have several words
        // without quotes, and `""` stores an empty text.
        p.textValue = rest(3, tokens_.size());
    }
    out = std::move(p);
    return true;
}

bool LineReader::parsePrint(Action& out) {
    if (args() != 2) return usage();
    Print p;
    if (isWord(1, "var")) {
        p.subject.kind = Subject::Kind::Var;
        p.subject.name = arg(1);
        if (!varName(p.subject.name)) return false;
    } else {
        p.subject.name = arg(0);
        p.subject.fieldName = arg(1);
        if (!path(p.subject.name) || !field(p.subject.fieldName, p.subject.field)) return false;
    }
    out = std::move(p);
    return true;
}

bool LineReader::parseExpect(Action& out) {
    Expect e;
    if (!condition(1, tokens_.size(), e.condition)) return false;
    out = std::move(e);
    return true;
}

bool LineReader::parseUntil(Action& out) {
    Until u;
    u.within = kDefaultUntilFrames;
    std::size_t end = tokens_.size();
    // Takes the tail off before the condition is read, since the condition would otherwise take it
    // as part of its value. With `until var NAME == 3 within 60` end drops from 7 to 5 and the
    // value is 3. To compare with a text ending in such words, quote the whole text. Requiring
    // three tokens keeps end - 2 from pointing at the command.
    if (end >= 3 && isWord(end - 2, "within")) {
        if (!wholeNumber(tokens_[end - 1].text, 0, LLONG_MAX, "within", u.within)) return false;
        end -= 2;
    }
    if (!condition(1, end, u.condition)) return false;
    out = std::move(u);
    return true;
}

bool LineReader::parseEcho(Action& out) {
    // A bare `echo` is allowed: the range is empty and so is the text.
    out = Echo{rest(1, tokens_.size())};
    return true;
}

}  // namespace

ParsedScript ScriptParser::parse(std::string_view text) const {
    ParsedScript script;
    int lineNumber = 0;
    std::size_t pos = 0;
    // The <= gives the text after the last newline a turn, so a last line without one is read too.
    // After a final newline this is an empty line, which has no tokens and adds nothing.
    while (pos <= text.size()) {
        // find() returns npos when no newline is left, and min() turns that into the end of the
        // text; pos then becomes size + 1 and the loop ends.
        const std::size_t newline = std::min(text.find('\n', pos), text.size());
        const std::string_view line = text.substr(pos, newline - pos);
        pos = newline + 1;
        ++lineNumber;
        LineReader reader(line, sceneExists_);
        Action action;
        if (!reader.tokenize()) {
            script.errors.push_back({lineNumber, reader.error()});
        } else if (!reader.empty()) {
            if (reader.parse(action))
                script.lines.push_back({lineNumber, std::move(action)});
            else
                script.errors.push_back({lineNumber, reader.error()});
        }
    }
    return script;
}

}  // namespace app::script
