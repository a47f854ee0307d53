#pragma once
// An older base class name; it offers nothing.
namespace tiptoe {

class DisplayObject {};

}  // namespace tiptoe
