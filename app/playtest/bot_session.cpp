/*
 * Steps the game headless to a frame limit, a failure or a mission win, then prints the bot's
 * statistics and turns the outcome into an exit code. During a soak the stepping loop also gathers
 * memory samples, and these are judged once, after the loop ends. The reporting code steps nothing
 * itself: it works from the finished run record and the autopilot's own counts.
 */
#include "app/playtest/bot_session.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "engine/anim/animator.h"
#include "engine/runtime.h"

namespace app::playtest {

// The first two fields of statm are total and resident size, both counted in pages, hence the
// multiplication by the page size.
long long residentBytes() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long long size = 0, resident = 0;
    const int n = std::fscanf(f, "%lld %lld", &size, &resident);
    std::fclose(f);
    return n == 2 ? resident * sysconf(_SC_PAGESIZE) : 0;
}

// Growth is the highest later sample minus the base, so a peak counts even if memory falls back
// afterwards. With the default tolerances a base of 200 MiB allows 4 MiB (2%); below 50 MiB the
// fixed 1 MiB is the larger.
SoakVerdict judgeSoak(const std::vector<MemorySample>& samples, const BotRunOptions& o) {
    SoakVerdict v;
    // The first minute fills the pools and caches; from there on nothing may grow.
    auto base = std::find_if(samples.begin(), samples.end(), [&](const MemorySample& s) { return s.frame >= o.sampleEvery; });
    // A run too short to reach the first interval has no base and keeps the default verdict:
    // steady, with zero growth.
    if (base == samples.end()) return v;
    v.allowed = static_cast<long long>(std::max(o.toleranceBytes, o.toleranceShare * static_cast<double>(base->resident)));
    for (auto it = base; it != samples.end(); ++it) v.growth = std::max(v.growth, it->resident - base->resident);
    v.steady = v.growth <= v.allowed;
    return v;
}

bool memoryJudged() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return true;
#endif
}

bool missionWon(const eng::Runtime& rt) {
    const eng::GameObject* hud = rt.world.findRoot("hud");
    const eng::GameObject* panel = hud ? hud->child("mssnsuccess") : nullptr;
    return panel && panel->activeInHierarchy();
}

bool missionGoalMet(eng::Runtime& rt) {
    const eng::GameObject* cam = rt.mainCamera();
    const auto* a = cam ? cam->get<eng::Animator>() : nullptr;
    return a && a->inState("missuc");
}

BotRun playBot(eng::Runtime& rt, const BotRunOptions& o) {
    bool goalTold = false;
    BotRun run;
    run.samples.reserve(o.soak ? static_cast<std::size_t>(o.frames / std::max(o.sampleEvery, 1LL)) + 2 : 0);
    if (o.soak) run.samples.push_back({0, residentBytes()});
    for (; run.frames < o.frames; ++run.frames) {
        rt.step();
        // A step that fails is not counted in run.frames, because the break skips the loop's
        // increment.
        if (rt.failed()) {
            run.failed = true;
            run.failure = rt.failure();
            break;
        }
        if (o.soak && (run.frames + 1) % o.sampleEvery == 0) run.samples.push_back({run.frames + 1, residentBytes()});
        if (o.mission && o.log && !goalTold && missionGoalMet(rt)) {
            goalTold = true;
            *o.log << "bot: mission " << o.mission << " goal met at frame " << run.frames + 1 << std::endl;
        }
        if (o.mission && missionWon(rt)) {
            // The break skips the loop's increment, so it is done here: a win on the 100th step
            // gives 100 for both wonAt and frames.
            run.wonAt = ++run.frames;
            break;
        }
    }
    if (o.soak) run.verdict = judgeSoak(run.samples, o);
    return run;
}

int runBotHeadless(eng::Runtime& rt, const Autopilot& bot, const BotRunOptions& o, std::ostream& out, std::ostream& err) {
    const BotRun run = playBot(rt, o);
    if (run.failed) err << "lanerider: " << run.failure << "\n";
    writeStats(out, bot.stats(rt), run.frames);
    if (o.mission) {
        if (run.wonAt >= 0) out << "bot: mission " << o.mission << " won at frame " << run.wonAt << "\n";
        else out << "bot: mission " << o.mission << " not won in " << run.frames << " frames\n";
    }
    // Mission 0 means none was asked for, so a missing win then costs nothing.
    const int rc = run.failed || (o.mission && run.wonAt < 0) ? 1 : 0;
    if (!o.soak) return rc;
    out << "soak: resident memory (MiB) every " << o.sampleEvery << " frames:";
    char buf[32];
    for (const MemorySample& s : run.samples) {
        std::snprintf(buf, sizeof buf, " %.2f", static_cast<double>(s.resident) / (1 << 20));
        out << buf;
    }
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(run.verdict.growth) / (1 << 20));
    out << "\nsoak: growth after the first minute " << buf << " MiB";
    // This overwrites buf, so the growth must already be written out.
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(run.verdict.allowed) / (1 << 20));
    if (!memoryJudged()) {
        out << " (not judged: the address sanitizer holds freed memory back)\n";
        return rc;
    }
    out << " (allowed " << buf << "): " << (run.verdict.steady ? "steady" : "GROWING") << "\n";
    // A steady soak still returns rc, so a stopped game or an unwon mission is not hidden.
    return run.verdict.steady ? rc : 1;
}

}  // namespace app::playtest
