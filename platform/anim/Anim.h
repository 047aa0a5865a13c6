#pragma once
// Animation in one include: the animator, its controller, states, transitions and parameters.
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorState.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/anim/AnimatorTransition.h"
