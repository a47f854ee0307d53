#pragma once
// The first level's world-object types, for the scenes' placement tables:
//
//   "Stone"       the pushable stone
//   "ForestProp"  a usable picture; args: picture, radius (50), offsetX, offsetY (0),
//                 anchorX, anchorY (0.5), action ("USE", "PICK", ...; none: the default)
//
// Registered once, before the first forest scene places anything.
namespace tiptoe {

void registerForestObjects();

}  // namespace tiptoe
