#pragma once
// Named messages: send(target, "JoinTrack"_n, name) runs, at once, every
// handler of that name on every component of the target, enabled or not. An
// inactive target, or one whose components do not answer, does nothing.
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/message_arg.h"
#include "engine/core/name.h"

namespace eng {

using namespace eng::literals;

// Returns whether any component answered.
bool send(GameObject* target, Name message, const MessageArg& arg = {});
inline bool send(GameObject* target, Name message, int value) { return send(target, message, MessageArg{value}); }
inline bool send(GameObject* target, Name message, const char* text) {
    return send(target, message, MessageArg{std::string(text)});
}
inline bool send(GameObject* target, Name message, std::string text) {
    return send(target, message, MessageArg{std::move(text)});
}
inline bool send(GameObject* target, Name message, GameObject* object) {
    return send(target, message, MessageArg{object});
}
inline bool send(const ObjRef& target, Name message, const MessageArg& arg = {}) {
    return send(target.get(), message, arg);
}

// Whether a component of the object answers the message (for data checks).
bool answers(const GameObject& target, Name message);

// With tracing on, every message nobody answers is written to stderr once.
void setMessageTrace(bool on);

}  // namespace eng
