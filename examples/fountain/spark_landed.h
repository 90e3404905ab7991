#pragma once

#include "core/events/game_event.h"

// Raised on the event bus each time a spark comes down, so whoever keeps
// score needs no link to the fountain.
class SparkLanded : public Norvale::Core::Runtime::EventManager::GameEvent {
public:
    explicit SparkLanded(int flightNumber) : flightNumber(flightNumber) {}

    // Counted from 1 in the order the sparks were thrown.
    int flightNumber;
};
