#pragma once
// Turns the items of a scene or template file into template objects:
//
//   object rider tag=Player pos=0,0,0 rot=0,90,0 scale=1,1,1 active=1
//     SpeedManager state=1 spd=11            # a component and its fields
//     Volume size=10,20,10 body=1 enabled=0
//     object h                               # a child object
//     use kvmoto/mo0 name=moto pos=0,2,0     # a copy of a template as a child
//       set wheels/front Animator speed=2    # a field of a component the copy brought
//
// Field values by kind: numbers, texts, vectors x,y,z, colours #rrggbb[aa],
// object paths (@rider/h/v from the file's top level, @. the object itself,
// @./a/b below it, @../a beside it; none for no object), lists in [ ].
// Anything unknown, unparsable or pointing nowhere is an error with file and line.
#include <vector>

#include "engine/data/document.h"

namespace eng {

class Runtime;
class GameObject;

bool buildTemplates(Runtime& rt, const std::vector<DataNode>& items, std::vector<GameObject*>& roots, DataError& err);

}  // namespace eng
