/*
 * Turns the store's health into one text and shows or hides the strip to match. The text is worked
 * out anew at start and every 30 frames, so the strip goes away by itself once its cause is gone.
 */
#include "game/menus/profile_notice.h"

#include "engine/runtime.h"
#include "engine/ui/ui_elements.h"
#include "game/core/text_catalogue.h"
#include "game/core/text_key.h"
#include "game/core/text_placeholders.h"
#include "game/runflow/panels.h"

namespace game {
namespace {

inline const TextKey kNoticeUnsaved{"notice.unsaved"};
inline const TextKey kNoticeMoved{"notice.moved"};
inline const TextKey kNoticeRestored{"notice.restored"};

}  // namespace

void ProfileNotice::describe(eng::ClassBuilder<ProfileNotice>& b) {
    b.field("panel", &ProfileNotice::panel);
    b.field("line", &ProfileNotice::line);
}

void ProfileNotice::start() { refresh(); }

void ProfileNotice::update() {
    ++frames_;
    // Runs before the refresh: 300 is a multiple of 30, so the same frame's refresh reads the
    // health after the retry.
    if (frames_ % kRetryFrames == 0 && !rt().store().health().unsaved.empty()) rt().store().retryWrites();
    if (frames_ % kCheckFrames == 0) refresh();
}

std::string ProfileNotice::noticeText() const {
    const eng::StoreHealth health = rt().store().health();
    // Comes first and has no time limit, unlike the launch news below.
    if (!health.unsaved.empty()) return fillPlaceholders(gameText(rt(), kNoticeUnsaved), {{"reason", health.unsaved}});
    if (rt().clock.realTime() >= kStartNoticeSeconds) return {};
    // Tested before movedTo alone, which would otherwise leave the backup unmentioned.
    if (!health.restoredFrom.empty()) {
        return fillPlaceholders(gameText(rt(), kNoticeRestored),
                                {{"path", health.movedTo}, {"backup", health.restoredFrom}});
    }
    if (!health.movedTo.empty()) return fillPlaceholders(gameText(rt(), kNoticeMoved), {{"path", health.movedTo}});
    return {};
}

void ProfileNotice::refresh() {
    const std::string text = noticeText();
    if (text.empty()) {
        panels::hide(panel.get());
        return;
    }
    if (eng::GameObject* o = line.get())
        if (auto* t = o->get<eng::Text>()) t->text = text;
    panels::show(panel.get());
}

}  // namespace game
