#pragma once
// A light of the scene. Its colour and direction are the palette's sun
// (data/render); what a Light decides is whether it casts shadows: the
// renderer draws blob shadows while an active Light casts them, and also in
// a scene without any Light (its palette's sun alone).
#include "engine/core/class_info.h"

namespace eng {

class Light : public ComponentOf<Light> {
public:
    static constexpr const char* kClassName = "Light";
    static void describe(ClassBuilder<Light>& b) { b.field("shadows", &Light::shadows); }

    bool shadows = true;
};

}  // namespace eng
