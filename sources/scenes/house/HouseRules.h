#pragma once
// The rules of the professor's house front that depend only on where things are: where the
// chained bird rests, and when a hero walking in front of the door hops onto the porch. The
// thresholds are fixed world coordinates of the house's stage (content centre 240, 160).
namespace tiptoe::house {

struct Spot {
  float x = 0, y = 0;
};

// The band of x in which the bird strains towards the hero, exclusive at both ends.
inline constexpr float kStrainFromX = 160, kStrainToX = 550;
inline constexpr float kStrainReach = 220, kStrainShortOf = 40;
// The band in front of the door, exclusive, and the height below which the hero is not yet up.
inline constexpr float kPorchFromX = 345, kPorchToX = 500, kPorchBelowY = 248;
inline constexpr float kPorchHopSpeed = 275;

struct BirdRest {
  Spot point;
  bool straining = false;  // the hero is in the band and the bird talk has not ended
};

// While the hero is in the band and the talk has not ended, the bird strains towards him: on
// the line from the dock to the hero, kStrainShortOf short of him and at most kStrainReach
// from the dock. Otherwise it rests at the centre until the talk was first triggered, then
// beside the tree's branch.
BirdRest birdRestPoint(Spot dock, Spot hero, bool talkTriggered, bool talkEnded, Spot centre);

// The hero hops onto the porch by itself: in the band, below its top, on the ground, neither
// busy nor in a jump.
bool porchHop(float x, float y, bool onGround, bool busy, bool jumping);

}  // namespace tiptoe::house
