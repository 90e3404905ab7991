#pragma once

// The face of engine/platform: assertions, logging, quoting for messages, clocks, randomness, the
// runtime platform and the Java bridge with its desktop and scripted stand-ins. Game and library
// code include this or a header beside it, never engine/platform/detail/.

#include "engine/platform/assert.h"
#include "engine/platform/clock_service.h"
#include "engine/platform/desktop_java_bridge.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/java_display_metrics.h"
#include "engine/platform/java_object.h"
#include "engine/platform/log.h"
#include "engine/platform/log_capture.h"
#include "engine/platform/quoted_text.h"
#include "engine/platform/random_generator.h"
#include "engine/platform/runtime_platform.h"
#include "engine/platform/scripted_java_bridge.h"
