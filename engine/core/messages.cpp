/*
 * Delivers a named message by asking each component's class record for a handler and calling it on
 * the spot, in component order. With tracing on, unanswered messages are reported once per pair of
 * target path and message name.
 */
#include "engine/core/messages.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>

#include "engine/core/class_info.h"

namespace eng {
namespace {

std::atomic<bool> gTrace = false;

void traceUnanswered(const GameObject& target, Name message) {
    static std::set<std::string> told;
    static std::mutex lock;
    std::string key = target.path() + " " + message.str();
    std::lock_guard hold(lock);
    if (told.insert(key).second)
        std::fprintf(stderr, "lanerider: message %s to %s: nobody answers\n", message.str().c_str(),
                     target.path().c_str());
}

}  // namespace

void setMessageTrace(bool on) { gTrace = on; }

bool send(GameObject* target, Name message, const MessageArg& arg) {
    if (!target || !target->activeInHierarchy()) return false;
    bool answered = false;
    // The handle is tested after each handler, before target is touched again. The size is reread
    // every round, so components a handler adds are asked too.
    const ObjRef alive = target->ref();
    // A handler may add components or delete the target: index, re-check.
    for (std::size_t i = 0; i < target->components().size(); ++i) {
        Component& c = *target->components()[i];
        if (MessageHandler h = c.classInfo().handler(message)) {
            answered = true;
            h(c, arg);
            if (!alive) break;
        }
    }
    if (!answered && gTrace && alive) traceUnanswered(*target, message);
    return answered;
}

// Unlike send(), this runs no handler and ignores whether the target is active.
bool answers(const GameObject& target, Name message) {
    for (const auto& c : target.components())
        if (c->classInfo().handler(message)) return true;
    return false;
}

}  // namespace eng
