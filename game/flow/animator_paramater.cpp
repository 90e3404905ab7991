/*
 * Works out each trigger id once, when the program's statics are initialised, so another file's
 * static initialiser must not rely on these values.
 */
#include "game/flow/animator_paramater.h"

#include "engine/render/animator.h"

const int AnimatorParamater::Idle = engine::Animator::StringToHash("Idle");
const int AnimatorParamater::Die = engine::Animator::StringToHash("Die");
const int AnimatorParamater::Attack = engine::Animator::StringToHash("Attack");
const int AnimatorParamater::Dance = engine::Animator::StringToHash("Dance");
const int AnimatorParamater::Move = engine::Animator::StringToHash("Move");
