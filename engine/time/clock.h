#pragma once
// One clock for the whole game: a frame counter, game time (scaled by the time
// scale), real time since start, and a local calendar. The simulation steps at
// a fixed 60 Hz whatever the display does, so real time is frames / 60 too;
// tests and scripts set the calendar and it runs on with real time.
#include <cstdint>
#include <string>

namespace eng {

// A local date and time as the player's device would show it.
struct LocalDateTime {
    int year = 2026, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
    int dayOfYear() const;  // 1..366
    int dayOfWeek() const;  // 0 Sunday .. 6 Saturday
    std::string format(const char* pattern) const;  // "dd/MM/yyyy", "HH:mm:ss"
    static bool parse(const std::string& text, LocalDateTime& out);  // "YYYY-MM-DD HH:MM:SS"
    std::int64_t toSeconds() const;  // seconds since 1970-01-01 00:00:00 of this calendar
    static LocalDateTime fromSeconds(std::int64_t seconds);
    static LocalDateTime systemNow();
};

class Clock {
public:
    static constexpr double kStep = 1.0 / 60.0;

    void beginFrame();

    std::uint64_t frame() const { return frame_; }
    double time() const { return time_; }  // game time in seconds, scaled
    float deltaTime() const { return static_cast<float>(kStep * timeScale_); }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    double realTime() const { return realTime_; }  // seconds since start, unscaled

    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    LocalDateTime localNow() const;
    void setLocalNow(const LocalDateTime& now);

private:
    std::uint64_t frame_ = 0;
    double time_ = 0;
    double realTime_ = 0;
    float timeScale_ = 1;
    int targetFrameRate_ = 60;
    std::int64_t calendarBase_ = LocalDateTime::systemNow().toSeconds();
    double calendarSetAt_ = 0;
};

}  // namespace eng
