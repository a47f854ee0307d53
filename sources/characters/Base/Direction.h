#pragma once
// The way a walking character is heading.
namespace tiptoe {

enum class Direction { None, Left, Right };

}  // namespace tiptoe
