#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/hazards/trap.h"

class Laser;

// A laser fence: open, its beam object is active and the beams show, scroll
// and kill; closed, the beam object is switched off whole.
class LaserTrap : public Trap {
public:
    // Its activation is the trap's state.
    engine::Handle<Laser> laser;
    // Kept with the fence's layout; nothing reads them.
    engine::Handle<engine::Transform> DoorLaser1;
    engine::Handle<engine::Transform> DoorLaser2;
    std::vector<engine::Handle<engine::Transform>> start;
    std::vector<engine::Handle<engine::Transform>> end;

    void OnEditor(bool isOpen) override;
    void Open() override;
    void Close() override;

    static void Register();

protected:
    // Trigger contacts are found before the first frame's callbacks, so the
    // beams of a fence laid out closed would kill whoever stands in them
    // before the fence is switched off; they take the authored state at once.
    void Awake() override;

private:
    void ShowBeams(bool shown);
};
