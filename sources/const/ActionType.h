#pragma once
// The kinds of action of an interactive item.
namespace tiptoe {

enum class ActionType { USE = 1, PUSH = 2, PICK = 3, PREVIEW = 4, CLIMB = 5 };

}  // namespace tiptoe
