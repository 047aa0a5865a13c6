#include "platform/physics/PhysicsSystem.h"

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Affine2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeQueries.h"

namespace engine {

void PhysicsSystem::FixedStep() {
    const float dt = Time::fixedDeltaTime();
    // Objects that changed scene move first: the world they move into may be new and must step too.
    for (PhysicsWorld* world : PhysicsWorld::Live()) world->MigrateStrays();
    for (PhysicsWorld* world : PhysicsWorld::Live()) world->Step(dt);
}

void PhysicsSystem::SceneUnloading(Scene& scene) {
    // Objects kept across the load leave the old world before it is freed.
    if (PhysicsWorld* world = scene.FindData<PhysicsWorld>()) world->MigrateStrays();
}

void PhysicsSystem::Reset() { Physics2D::ResetSettings(); }

}  // namespace engine
