/*
 * Holds the recipe table and searches it from the top for a pair of names.
 */
#include "sources/ui/crafting/Recipes.h"

namespace tiptoe {

const std::vector<Recipe>& recipes() {
  // Built on the first call and never changed, so the pointers findRecipe returns stay valid while
  // the program runs normally.
  static const std::vector<Recipe> list = {
      {"Can", "tools", {"images/UI/INV/chrupki.png", "food"}},
      {"blaszki", "potatos", {"images/UI/INV/ziemniak2.png", "battery"}},
      {"koszulka", "scissors", {"images/UI/INV/maska.png", "mask"}},
      {"calipers", "ring", {"images/UI/INV/cyrkiel_tasma_diament.png", "calipers_with_diamond"}},
      {"wedka_marchewka", "uprzaz", {"images/UI/INV/wedka+uprzaz+marchewka.png", "uprzaz_marchew"}},
      {"black paint", "white paint", {"images/UI/INV/farba.png", "grey paint"}},
  };
  return list;
}

const Recipe* findRecipe(const std::string& nameA, const std::string& nameB) {
  for (const auto& r : recipes()) {
    // Tests both orders, so "ring" with "calipers" finds the recipe listed as "calipers" with
    // "ring".
    if ((r.ingredientA == nameA && r.ingredientB == nameB) || (r.ingredientA == nameB && r.ingredientB == nameA))
      return &r;
  }
  return nullptr;
}

}  // namespace tiptoe
