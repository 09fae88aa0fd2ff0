#pragma once
// The rider on show in front of the home camera: the scooter in use
// (class-wide `scooterId`, from "scoud") with the player's rider on it
// (class-wide `characterId`, from "actcharid"), each standing in its pose.
// The riders page borrows the seat while it is open: it puts the browsed
// rider on it (seat) and, at its close, asks for the player's own rider back
// (ChangeChar) and for the poses (PutActors). `apart` (the plinth "part1")
// hides while the page is open (OpenSelectScene / CloseSelectScene).
#include <array>

#include "engine/core/class_info.h"

namespace game {

class MenuScooter : public eng::ComponentOf<MenuScooter> {
public:
    static constexpr const char* kClassName = "MenuScooter";
    static void describe(eng::ClassBuilder<MenuScooter>& b);

    static constexpr int kRiders = 12;

    struct Pose {
        eng::Vec3 position;
        eng::Vec3 rotation;  // Euler degrees
        eng::Vec3 scale;
    };
    // Where rider c sits on the showcase's scooter: the run's seat, leaning a
    // little as each rider likes to stand.
    static Pose pose(int c);

    eng::ObjRef apart;  // the part hidden while the riders page is open
    int achid = -1;     // the rider on the seat
    int scid = -1;      // the scooter on show

    void start() override;

    void OpenSelectScene();
    void CloseSelectScene();
    void PutActors();
    void ChangeChar();
    void ChangeScooter();

    // Puts rider c on the seat (nothing when it is there already) and
    // returns it.
    eng::GameObject* seat(int c);
    // The rider on the seat, if any.
    eng::GameObject* rider() const;

private:
    eng::GameObject* scooter() const;
};

}  // namespace game
