/*
 * Writes recordings as text and reads them back, one statement to a line. parseRecording() cuts
 * the text into lines and feeds them to a Reader, which splits each into Words and goes through
 * the stages in order: the first line with its version, the header, the frame events, the end
 * line. Reading stops at the first error, told with the name and line. The writers and the Reader
 * branches hold the same grammar twice, so a change to one needs the other changed with it.
 */
#include "app/playtest/recording.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <utility>

#include "engine/data/text_limits.h"
#include "game/core/profile_keys.h"

namespace app::playtest {
namespace {

// Nine significant digits bring every float back exactly.
std::string number(float v) {
    char buf[32];
    // 0.1f is written as 0.100000001, which reads back as the same float, where "0.1" would leave
    // that to luck for longer values.
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

// Not "quoted": a call with a std::string would find std::quoted by its
// argument's namespace, which escapes differently.
std::string quotedText(std::string_view text) {
    // Line breaks must be escaped because the reader cuts the file at them before it looks at
    // quotes. Quotes and backslashes get a backslash in front, which Words::split() takes off
    // again.
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\', out += c;
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out + "\"";
}

// Date and time come out as two words with a blank between, which is why Reader::clock() takes
// two.
std::string clockText(std::int64_t seconds) {
    return eng::LocalDateTime::fromSeconds(seconds).format("yyyy-MM-dd HH:mm:ss");
}

// Leaves the line open: the header and the frame events both use it and end the line themselves.
void writeProfile(std::ostream& out, const ProfileValue& v) {
    out << "profile " << v.key << ' ';
    if (v.isText) out << quotedText(v.text);
    else out << v.number;
}

// ---- reading ------------------------------------------------------------------

// One line cut into words; a quoted text is one word with its escapes undone.
class Words {
public:
    // Cuts at blanks, tabs and carriage returns, so files with CRLF line ends read the same. False
    // with `error` set when a quoted text is broken.
    bool split(std::string_view line, std::string& error) {
        std::size_t i = 0;
        while (true) {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
            if (i == line.size()) return true;
            // A quote opens a text only at the start of a word; ab"c stays one plain word.
            if (line[i] != '"') {
                const std::size_t b = i;
                while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
                words_.emplace_back(line.substr(b, i - b));
                continue;
            }
            std::string w;
            // Starts past the opening quote. A pair of quotes with nothing between gives an empty
            // word, so an empty profile text still counts as a value.
            for (++i;; ++i) {
                if (i == line.size()) return error = "a quoted text is not closed", false;
                if (line[i] == '"') break;
                if (line[i] == '\\') {
                    if (++i == line.size()) return error = "a quoted text ends in a backslash", false;
                    // \n becomes a line break; any other character after a backslash stands for
                    // itself, which covers \" and \\.
                    w += line[i] == 'n' ? '\n' : line[i];
                } else {
                    w += line[i];
                }
            }
            // Steps over the closing quote; without this it would open a new text.
            ++i;
            words_.push_back(std::move(w));
        }
    }
    std::size_t size() const { return words_.size(); }
    const std::string& operator[](std::size_t i) const { return words_[i]; }

private:
    std::vector<std::string> words_;
};

// Reads a whole number that must fill the entire word: "12x", an empty word and "+5" fail, as do
// values too large for T or below `min`. `out` is written only on success.
template <class T>
bool whole(const std::string& s, T min, T& out) {
    T v{};
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || p != s.data() + s.size() || v < min) return false;
    out = v;
    return true;
}

bool decimal(const std::string& s, float& out) { return eng::readNumber(s, out); }

// Takes the lines of one recording in order and fills `out`. Call line() for each, then finish()
// once, which tells whether the recording was complete.
class Reader {
public:
    Reader(const std::string& name, Recording& out) : name_(name), out_(out) {}

    bool line(std::string_view text, std::string& error);
    bool finish(std::string& error) const;

private:
    bool fail(std::string& error, const std::string& what) const {
        error = name_ + ":" + std::to_string(line_) + ": " + what;
        return false;
    }
    bool header(const Words& w, std::string& error);
    bool event(const Words& w, std::string& error);
    bool profile(const Words& w, std::size_t at, ProfileValue& out, std::string& error);
    bool clock(const Words& w, std::size_t at, std::int64_t& out, std::string& error);
    bool touch(const Words& w, RecordedEvent& e, std::string& error);
    bool end(const Words& w, std::string& error);

    // Held by reference, like the recording below: both must outlive the reader.
    const std::string& name_;
    Recording& out_;
    int line_ = 0;
    // Set from the first line; lines that came with version 2 (devkeys, wheel) are known only from
    // there on.
    int version_ = 0;
    bool magicSeen_ = false, seedSeen_ = false, sceneSeen_ = false, eventsStarted_ = false, endSeen_ = false;
};

bool Reader::line(std::string_view text, std::string& error) {
    // Blank lines and comments count too, so the number in an error is the line of the file.
    ++line_;
    Words w;
    std::string what;
    if (!w.split(text, what)) return fail(error, what);
    // An empty quoted word at the start is no trouble here: index 0 of an empty std::string reads
    // as the zero character.
    if (w.size() == 0 || w[0][0] == '#') return true;
    // Comes after the check for blank lines and comments, so those may still follow the end.
    if (endSeen_) return fail(error, "nothing may follow the 'end' line");
    if (!magicSeen_) {
        const std::string expected = std::string(kRecordingMagic) + " " + std::to_string(kRecordingVersion);
        if (w.size() != 3 || w[0] + " " + w[1] != kRecordingMagic)
            return fail(error, "not a lanerider recording (the first line must be '" + expected + "')");
        int version = 0;
        // A version that is no number and a number outside the range this game reads are told
        // apart in the message.
        if (!whole(w[2], 1, version)) return fail(error, "bad recording version '" + w[2] + "'");
        if (version < kOldestRecordingVersion || version > kRecordingVersion)
            return fail(error, "recording version " + w[2] + " (this game reads versions " +
                                   std::to_string(kOldestRecordingVersion) + " to " +
                                   std::to_string(kRecordingVersion) + ")");
        version_ = version;
        magicSeen_ = true;
        return true;
    }
    if (w[0] == "frame") return event(w, error);
    if (w[0] == "end") return end(w, error);
    // The first event closes the header, so the starting state cannot change once events have been
    // read.
    if (eventsStarted_) return fail(error, "'" + w[0] + "' belongs before the first frame event");
    return header(w, error);
}

// A repeated seed, scene, screen or clock line replaces the earlier one, while profile lines add
// up in the order they stand.
bool Reader::header(const Words& w, std::string& error) {
    RecordingHeader& h = out_.header;
    if (w[0] == "seed") {
        if (w.size() != 2 || !whole<std::uint64_t>(w[1], 0, h.seed)) return fail(error, "usage: seed N");
        seedSeen_ = true;
    } else if (w[0] == "scene") {
        if (w.size() != 2 || !whole(w[1], 0, h.scene)) return fail(error, "usage: scene N");
        sceneSeen_ = true;
    } else if (w[0] == "screen") {
        if (w.size() != 3 || !whole(w[1], 1, h.width) || !whole(w[2], 1, h.height))
            return fail(error, "usage: screen WIDTH HEIGHT");
    } else if (w[0] == "clock") {
        return clock(w, 1, h.clock, error);
    } else if (w[0] == "devkeys" && version_ >= 2) {
        // In a version 1 recording the word does not get here and ends as an unknown line.
        if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) return fail(error, "usage: devkeys on|off");
        h.devKeys = w[1] == "on";
    } else if (w[0] == "profile") {
        ProfileValue v;
        if (!profile(w, 1, v, error)) return false;
        h.profile.push_back(std::move(v));
    } else {
        return fail(error, "unknown line '" + w[0] + "'");
    }
    return true;
}

// `at` is the index of the key: 1 in a header line, 3 after "frame N profile". Nothing may follow
// the value.
bool Reader::profile(const Words& w, std::size_t at, ProfileValue& out, std::string& error) {
    if (w.size() != at + 2) return fail(error, "usage: profile KEY VALUE");
    const game::ProfileKey* key = game::findProfileKey(w[at]);
    if (!key) return fail(error, "'" + w[at] + "' is not a key of the profile");
    out.key = w[at];
    // The key's kind decides, not the look of the value: 12 under a text key is kept as the text
    // "12".
    out.isText = key->kind == game::ProfileKind::Text;
    if (out.isText) out.text = w[at + 1];
    else if (!whole(w[at + 1], std::numeric_limits<int>::min(), out.number))
        return fail(error, "profile key " + w[at] + " holds a whole number, got '" + w[at + 1] + "'");
    return true;
}

// `at` is the index of the date, with the time in the next word; they are joined again for
// parse().
bool Reader::clock(const Words& w, std::size_t at, std::int64_t& out, std::string& error) {
    eng::LocalDateTime t;
    if (w.size() != at + 2 || !eng::LocalDateTime::parse(w[at] + " " + w[at + 1], t))
        return fail(error, "usage: clock YYYY-MM-DD HH:MM:SS");
    out = t.toSeconds();
    return true;
}

// Needs at least four words, which event() has checked. A cancel has five words, the other phases
// seven with the position.
bool Reader::touch(const Words& w, RecordedEvent& e, std::string& error) {
    const std::string& phase = w[3];
    const bool cancel = phase == "cancel";
    // The size is tested first, so w[4] to w[6] are read only when they are there.
    if (w.size() != (cancel ? 5u : 7u) || !whole(w[4], std::numeric_limits<int>::min(), e.touchId) ||
        (!cancel && (!decimal(w[5], e.at.x) || !decimal(w[6], e.at.y))))
        return fail(error, "usage: frame N touch begin|move|end ID X Y, or frame N touch cancel ID");
    if (phase == "begin") e.kind = EventKind::TouchBegin;
    else if (phase == "move") e.kind = EventKind::TouchMove;
    else if (phase == "end") e.kind = EventKind::TouchEnd;
    else if (cancel) e.kind = EventKind::TouchCancel;
    else return fail(error, "unknown touch phase '" + phase + "'");
    return true;
}

bool Reader::event(const Words& w, std::string& error) {
    // The seed and the scene are the two header lines that must be present before an event.
    if (!seedSeen_ || !sceneSeen_) return fail(error, "the seed and the scene come before the first frame event");
    eventsStarted_ = true;
    RecordedEvent e;
    // The range test keeps frame numbers from 1 to kMaxFrames; size is checked before w[1] and
    // w[2] are used.
    if (w.size() < 3 || !whole(w[1], 1LL, e.frame) || e.frame > kMaxFrames)
        return fail(error, "usage: frame N EVENT ... (N from 1 to " + std::to_string(kMaxFrames) + ")");
    // Equal frame numbers are allowed and keep their order in the file: a touch may begin and end
    // in the same frame. Only a step back is refused.
    if (!out_.events.empty() && e.frame < out_.events.back().frame)
        return fail(error, "frame " + w[1] + " comes after frame " + std::to_string(out_.events.back().frame));
    const std::string& what = w[2];
    if (what == "key") {
        e.kind = EventKind::Key;
        if (w.size() != 4 || !eng::keyFromName(w[3], e.key))
            return fail(error, std::string("usage: frame N key KEY (") + eng::keyNames() + ")");
    } else if (what == "touch") {
        if (w.size() < 4) return fail(error, "usage: frame N touch begin|move|end|cancel ID ...");
        if (!touch(w, e, error)) return false;
    } else if (what == "wheel" && version_ >= 2) {
        // As with devkeys, a version 1 recording with this event is refused as unknown.
        e.kind = EventKind::Wheel;
        if (w.size() != 4 || !decimal(w[3], e.notches)) return fail(error, "usage: frame N wheel NOTCHES");
    } else if (what == "focus") {
        e.kind = EventKind::Focus;
        if (w.size() != 4 || (w[3] != "lost" && w[3] != "gained")) return fail(error, "usage: frame N focus lost|gained");
        e.focused = w[3] == "gained";
    } else if (what == "screen") {
        e.kind = EventKind::Screen;
        if (w.size() != 5 || !whole(w[3], 1, e.width) || !whole(w[4], 1, e.height))
            return fail(error, "usage: frame N screen WIDTH HEIGHT");
    } else if (what == "load") {
        e.kind = EventKind::Load;
        if (w.size() != 4 || !whole(w[3], 0, e.scene)) return fail(error, "usage: frame N load SCENE");
    } else if (what == "profile") {
        e.kind = EventKind::Profile;
        if (!profile(w, 3, e.profile, error)) return false;
    } else if (what == "clock") {
        e.kind = EventKind::Clock;
        if (!clock(w, 3, e.clock, error)) return false;
    } else {
        return fail(error, "unknown event '" + what + "'");
    }
    // Reached only when the event has been read in full, so a faulty line adds nothing to the
    // list.
    out_.events.push_back(std::move(e));
    return true;
}

bool Reader::end(const Words& w, std::string& error) {
    RunOutcome& o = out_.outcome;
    const char* usage = "usage: end FRAMES point P collect C crash FRAME|none";
    // The word count comes first, which makes the other indexes valid. Points and collected items
    // may be negative, the number of frames may not.
    if (w.size() != 8 || w[2] != "point" || w[4] != "collect" || w[6] != "crash" || !whole(w[1], 0LL, o.frames) || o.frames > kMaxFrames ||
        !whole(w[3], std::numeric_limits<int>::min(), o.point) || !whole(w[5], std::numeric_limits<int>::min(), o.collect))
        return fail(error, usage);
    // -1 stands for no crash; a number in the file must be at least 1, so the two cannot be mixed
    // up.
    if (w[7] == "none") o.crashFrame = -1;
    else if (!whole(w[7], 1LL, o.crashFrame)) return fail(error, usage);
    // With a last event at frame 120, "end 119" is refused and "end 120" passes.
    if (!out_.events.empty() && out_.events.back().frame > o.frames)
        return fail(error, "the session ends at frame " + w[1] + ", before its last event (frame " +
                               std::to_string(out_.events.back().frame) + ")");
    endSeen_ = true;
    return true;
}

// Tells a file that held nothing but blank lines and comments from one that was cut short: each
// line may have been right and the recording still lacks its end.
bool Reader::finish(std::string& error) const {
    if (!magicSeen_) {
        error = name_ + ": empty file: not a lanerider recording";
        return false;
    }
    if (!endSeen_) {
        error = name_ + ":" + std::to_string(line_) +
                ": the recording stops without its 'end' line (cut short: the session did not finish writing it)";
        return false;
    }
    return true;
}

}  // namespace

// Writes the current version, whatever version a recording was read from. The magic line must come
// first, and the header must be out before the first event, since the reader takes no header line
// after it.
void writeHeader(std::ostream& out, const RecordingHeader& h) {
    out << kRecordingMagic << ' ' << kRecordingVersion << '\n'
        << "seed " << h.seed << '\n'
        << "scene " << h.scene << '\n'
        << "screen " << h.width << ' ' << h.height << '\n'
        << "clock " << clockText(h.clock) << '\n'
        << "devkeys " << (h.devKeys ? "on" : "off") << '\n';
    for (const ProfileValue& v : h.profile) {
        writeProfile(out, v);
        out << '\n';
    }
}

// Writes one whole line, with the words in the order that Reader::event() and Reader::touch()
// expect.
void writeEvent(std::ostream& out, const RecordedEvent& e) {
    out << "frame " << e.frame << ' ';
    switch (e.kind) {
        case EventKind::Key: out << "key " << eng::keyName(e.key); break;
        case EventKind::TouchBegin: out << "touch begin " << e.touchId << ' ' << number(e.at.x) << ' ' << number(e.at.y); break;
        case EventKind::TouchMove: out << "touch move " << e.touchId << ' ' << number(e.at.x) << ' ' << number(e.at.y); break;
        case EventKind::TouchEnd: out << "touch end " << e.touchId << ' ' << number(e.at.x) << ' ' << number(e.at.y); break;
        case EventKind::TouchCancel: out << "touch cancel " << e.touchId; break;
        case EventKind::Focus: out << "focus " << (e.focused ? "gained" : "lost"); break;
        case EventKind::Screen: out << "screen " << e.width << ' ' << e.height; break;
        case EventKind::Load: out << "load " << e.scene; break;
        case EventKind::Profile: writeProfile(out, e.profile); break;
        // Whole seconds only; the text form has no place for fractions.
        case EventKind::Clock: out << "clock " << clockText(e.clock); break;
        case EventKind::Wheel: out << "wheel " << number(e.notches); break;
    }
    out << '\n';
}

// A session of 900 frames with a crash at 850 gives "end 900 point 120 collect 7 crash 850"; a
// negative crash frame is written as "none".
void writeEnd(std::ostream& out, const RunOutcome& o) {
    out << "end " << o.frames << " point " << o.point << " collect " << o.collect << " crash ";
    if (o.crashFrame < 0) out << "none";
    else out << o.crashFrame;
    out << '\n';
}

bool parseRecording(std::string_view text, const std::string& name, Recording& out, std::string& error) {
    // Whatever `out` held is dropped. After a failure it holds what was read up to the faulty
    // line, so use it only when the result is true.
    out = Recording{};
    Reader r(name, out);
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        // Without a further line break nl is npos and substr() takes the rest, so a last line that
        // is not ended is still read.
        if (!r.line(text.substr(0, nl), error)) return false;
        if (nl == std::string_view::npos) break;
        // When the text ends in a line break nothing is left and the loop stops, without counting
        // an extra empty line.
        text.remove_prefix(nl + 1);
    }
    return r.finish(error);
}

// The path also serves as the name in parse errors, so a message points to the file and the line.
bool readRecordingFile(const std::string& path, Recording& out, std::string& error) {
    std::string text;
    eng::TextFileError problem;
    if (!eng::readTextFile(path, "the recording", text, problem)) {
        error = problem.str(path);
        return false;
    }
    return parseRecording(text, path, out, error);
}

}  // namespace app::playtest
