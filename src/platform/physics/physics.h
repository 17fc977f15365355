// The 2D physics layer: bodies, colliders, joints, effectors, contacts and queries.
#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/effector.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/types.h"
