#pragma once
// How a shown advert ended, and the two placements the games use.

namespace engine {

enum class AdvertResult { Failed, Skipped, Finished };

// Placement ids of the advertising service.
namespace AdvertPlacement {
// The interstitial: may be skipped after a few seconds.
inline constexpr const char* kInterstitial = "video";
// The rewarded advert: watched to the end for a reward, no skip.
inline constexpr const char* kRewarded = "rewardedVideo";
}  // namespace AdvertPlacement

const char* ToString(AdvertResult result);

}  // namespace engine
