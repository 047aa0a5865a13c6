#pragma once
// The 2D physics settings (gravity, bounce threshold, contact offset, layer collisions) and world queries.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Mathf.h"
#include "platform/core/Types.h"
#include "platform/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    // Starting values, kept so game state can put them back after a game changes them.
    static constexpr Vector2 kDefaultGravity{0.f, -9.81f};
    static constexpr float kDefaultVelocityThreshold = 1.f;
    static constexpr float kDefaultContactOffset = 0.01f;

    static constexpr int AllLayers = ~0;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;

    // Read by every world before its next step, so a change applies from that step on.
    static inline Vector2 gravity = kDefaultGravity;
    // Impacts slower than this (m/s) do not bounce.
    static inline float velocityThreshold = kDefaultVelocityThreshold;
    // Skin kept around polygon and edge colliders; contacts settle this far apart.
    static inline float defaultContactOffset = kDefaultContactOffset;
    static inline bool queriesHitTriggers = true;
    // When set, every query first pushes moved transforms into the bodies.
    static inline bool autoSyncTransforms = false;

    // Hooks physics into the frame loop (once; later calls do nothing).
    static void Install();
    // Back to the starting settings and a matrix where every layer meets every layer.
    static void ResetSettings();
    // Pushes moved transforms into their bodies now instead of at the next step.
    static void SyncTransforms();

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // The layers that layer collides with, as a bit mask.
    static int GetLayerCollisionMask(int layer);
    static void SetLayerCollisionMask(int layer, int mask);
    static bool LayersCollide(int layerA, int layerB) {
        return (layerMasks_[size_t(layerA & 31)] >> (layerB & 31)) & 1u;
    }
    // Counts matrix changes, so worlds know when to filter their contacts again.
    static uint64_t layerMatrixVersion() { return layerMatrixVersion_; }

    // First hit along the ray; a ray starting inside a collider hits it at distance 0.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                int layerMask = DefaultRaycastLayers);
    // Every collider on the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                                int layerMask = DefaultRaycastLayers);
    // A box of that size turned by angle (degrees) swept along direction; distance 0 is an overlap test.
    static RaycastHit2D BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                float distance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                                float distance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance = Mathf::Infinity,
                                   int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance = Mathf::Infinity,
                                                   int layerMask = DefaultRaycastLayers);

    // Overlap queries return colliders in the order they were made; pointers are valid for the frame.
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                  int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers);

private:
    static std::array<uint32_t, 32> AllCollide() {
        std::array<uint32_t, 32> masks{};
        masks.fill(~0u);
        return masks;
    }
    static inline std::array<uint32_t, 32> layerMasks_ = AllCollide();
    static inline uint64_t layerMatrixVersion_ = 0;
};

}  // namespace engine
