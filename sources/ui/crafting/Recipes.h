#pragma once
// The fixed recipes that combine two inventory items into a third. Names are compared exactly.
#include <string>
#include <vector>

namespace tiptoe {

struct RecipeResult {
  std::string filename;  // picture path
  std::string itemName;
};

struct Recipe {
  std::string ingredientA;
  std::string ingredientB;
  RecipeResult result;
};

const std::vector<Recipe>& recipes();
// The first recipe made of the two names, in either order; null when there is none.
const Recipe* findRecipe(const std::string& nameA, const std::string& nameB);

}  // namespace tiptoe
