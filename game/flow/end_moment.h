#pragma once

#include "core/events/multicast_delegate.h"
#include "engine/scene/behaviour.h"

// A behaviour that marks the moment a game is decided: it hears the scene's
// controller end the game, once per level, from its first frame on.
class EndMoment : public engine::Behaviour {
protected:
    void Start() override;
    void OnDestroy() override;
    // The game just ended, a win when `iswin`.
    virtual void OnEndGame(bool iswin) = 0;

private:
    Norvale::Core::Runtime::Events::MulticastDelegate<bool>::SubscriptionId listening_ =
        Norvale::Core::Runtime::Events::MulticastDelegate<bool>::kNone;
};
