#pragma once
// A rocket stand at the start of a rocket ride: its light "gc" comes on once
// the rider is within 4000 units, and stays on.
#include "engine/core/class_info.h"

namespace game {

class RockyController : public eng::ComponentOf<RockyController> {
public:
    static constexpr const char* kClassName = "RockyController";
    static void describe(eng::ClassBuilder<RockyController>& b);

    static constexpr int kEvery = 4;
    static constexpr int kLightDistance = 4000;

    eng::ObjRef xref;  // the rider's reference point
    int state = 0;     // 0 waiting, 2 lit
    int ccc = 0;

    void start() override;
    void update() override;
};

}  // namespace game
