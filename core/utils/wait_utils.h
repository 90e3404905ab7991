/*
 * Declares a fixed set of wait values as static constants, so routines can name a shared wait
 * instead of building their own. The durations are not visible here: they sit with the definitions
 * in the source file, so changing one recompiles that file alone, while every user of the name
 * gets the new length.
 */
#pragma once

#include "engine/routine/wait_for_end_of_frame.h"
#include "engine/routine/wait_for_seconds.h"

namespace Norvale::Core::Runtime::Utils {

// Shared waits for timed routines: `co_await WaitUtils::Wait0p1Sec;`. Each is
// a plain value the routine copies, so any number of routines may wait on one
// at the same time. Mind the two thirds: Wait0p66Sec is 0.667 s and
// Wait1p3Sec is 1.333 s.
class WaitUtils {
public:
    // No object of this class can be made; the waits are reached through the class name.
    WaitUtils() = delete;

    // Until the end of the current frame.
    static const engine::WaitForEndOfFrame WaitForFrame;
    // In the names below, p stands for the decimal point: Wait0p05Sec is 0.05 s and Wait3p5Secs is
    // 3.5 s.
    static const engine::WaitForSeconds Wait0Sec;
    static const engine::WaitForSeconds Wait0p001Sec;
    static const engine::WaitForSeconds Wait0p005Sec;
    static const engine::WaitForSeconds Wait0p01Sec;
    static const engine::WaitForSeconds Wait0p02Sec;
    // 0.015 s, listed after 0.02 s: the list is not strictly ascending, so go by the number and
    // not by the position.
    static const engine::WaitForSeconds Wait0p015Sec;
    static const engine::WaitForSeconds Wait0p03Sec;
    static const engine::WaitForSeconds Wait0p05Sec;
    static const engine::WaitForSeconds Wait0p1Sec;
    static const engine::WaitForSeconds Wait0p12Sec;
    static const engine::WaitForSeconds Wait0p15Sec;
    static const engine::WaitForSeconds Wait0p2Sec;
    // Some names end in Sec and others in Secs. The type is the same, but the spelling has to
    // match.
    static const engine::WaitForSeconds Wait0p25Secs;
    static const engine::WaitForSeconds Wait0p3Sec;
    static const engine::WaitForSeconds Wait0p35Sec;
    static const engine::WaitForSeconds Wait0p4Sec;
    static const engine::WaitForSeconds Wait0p5Sec;
    static const engine::WaitForSeconds Wait0p55Sec;
    static const engine::WaitForSeconds Wait0p6Sec;
    static const engine::WaitForSeconds Wait0p66Sec;
    static const engine::WaitForSeconds Wait0p7Sec;
    static const engine::WaitForSeconds Wait0p8Sec;
    static const engine::WaitForSeconds Wait0p9Sec;
    static const engine::WaitForSeconds Wait1Sec;
    static const engine::WaitForSeconds Wait1p1Sec;
    static const engine::WaitForSeconds Wait1p2Sec;
    static const engine::WaitForSeconds Wait1p3Sec;
    static const engine::WaitForSeconds Wait1p4Sec;
    static const engine::WaitForSeconds Wait1p5Sec;
    static const engine::WaitForSeconds Wait1p533Sec;
    static const engine::WaitForSeconds Wait1p6Sec;
    static const engine::WaitForSeconds Wait1p7Sec;
    static const engine::WaitForSeconds Wait1p8Sec;
    static const engine::WaitForSeconds Wait1p9Sec;
    static const engine::WaitForSeconds Wait2Secs;
    static const engine::WaitForSeconds Wait3Secs;
    static const engine::WaitForSeconds Wait3p5Secs;
    static const engine::WaitForSeconds Wait4Secs;
    static const engine::WaitForSeconds Wait4p1Sec;
    static const engine::WaitForSeconds Wait4p65Secs;
    static const engine::WaitForSeconds Wait5Secs;
    static const engine::WaitForSeconds Wait8Secs;
    // The name does not tell the duration; the definition sets it to 0.08 s.
    static const engine::WaitForSeconds Text;
};

}  // namespace Norvale::Core::Runtime::Utils
