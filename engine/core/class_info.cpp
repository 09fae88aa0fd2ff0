/*
 * Holds the parts of the class records that need no templates: wording for argument and field
 * kinds, lookups by name, and the report for a message sent with the wrong argument. The lookups
 * walk short lists and give null when nothing matches; dispatch itself goes through the handler
 * table instead.
 */
#include "engine/core/class_info.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace eng {

const char* argKindName(ArgKind k) {
    switch (k) {
        case ArgKind::None: return "nothing";
        case ArgKind::Int: return "an integer";
        case ArgKind::Text: return "a text";
        case ArgKind::Object: return "an object";
        case ArgKind::IntArray: return "an integer array";
    }
    // Reached only by a value outside the enum. Without a default case, a compiler can warn when a
    // new kind has no text.
    return "?";
}

const char* fieldKindName(FieldKind k) {
    switch (k) {
        case FieldKind::Int: return "an integer";
        case FieldKind::Float: return "a number";
        case FieldKind::Bool: return "0 or 1";
        case FieldKind::Text: return "a text";
        case FieldKind::Vec2: return "a pair x,y";
        case FieldKind::Vec3: return "a vector x,y,z";
        case FieldKind::Color: return "a colour #rrggbb[aa]";
        case FieldKind::Object: return "an object path @a/b";
        case FieldKind::ObjectList: return "a list of object paths [@a, @b]";
        case FieldKind::ComponentOnObject: return "an object path to an object with the right component";
        case FieldKind::Prefab: return "a template resource path";
        case FieldKind::PrefabList: return "a list of template resource paths";
        case FieldKind::Sound: return "a sound resource path";
        case FieldKind::SoundList: return "a list of sound resource paths";
        case FieldKind::Sprite: return "a sprite resource path";
        case FieldKind::SpriteList: return "a list of sprite resource paths";
        case FieldKind::IntList: return "a list of integers";
        case FieldKind::FloatList: return "a list of numbers";
        case FieldKind::TextList: return "a list of texts";
    }
    return "?";
}

// The pointer leads into the messages vector, so it holds only while that vector is unchanged.
const MessageInfo* ClassInfo::message(Name n) const {
    for (const MessageInfo& m : messages)
        if (m.name == n) return &m;
    return nullptr;
}

const FieldInfo* ClassInfo::field(std::string_view fieldName) const {
    for (const FieldInfo& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

namespace detail {

void reportArgMismatch(const Component& c, ArgKind expected, const MessageArg& got) {
    // A wiring mistake in code: say it once per class and argument kind.
    static std::set<std::string> told;
    static std::mutex lock;  // runtimes on several threads share it
    // For example "SpeedManager/an integer/a text". The message name is not part of it, so two
    // messages of one class with the same mismatch are told once.
    const std::string key = c.info().name + "/" + argKindName(expected) + "/" + argKindName(argKindOf(got));
    std::lock_guard hold(lock);
    // insert() reports true only for a new key. The lock is held through the print, so lines from
    // several threads come out one at a time.
    if (told.insert(key).second)
        std::fprintf(stderr, "lanerider: a message to %s expects %s but was sent %s; ignored\n",
                     c.info().name.c_str(), argKindName(expected), argKindName(argKindOf(got)));
}

}  // namespace detail
}  // namespace eng
