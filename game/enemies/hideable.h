#pragma once

#include "engine/scene/behaviour.h"
#include "game/enemies/ihideable.h"

// Shows its object's renderer while a guard sees it and hides it otherwise.
class Hideable : public engine::Behaviour, public IHideable {
public:
    static void Register();

    void OnFOVEnter() override;
    void OnFOVLeave() override;

private:
    void ShowRenderer(bool shown);
};
