#pragma once

#include "engine/scene/component.h"

// Marks a doorway's volume in the level data; nothing looks for it.
class DoorTrigger : public engine::Component {
public:
    static void Register();
};
