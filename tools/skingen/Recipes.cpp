/*
 * Keeps drawing functions in three separate maps, for pictures, pointers and image-list pictures,
 * all under a key joined from two strings. The two functions at the end fill a book by passing it
 * through a fixed series of registration functions; the Find methods then hand out a recipe
 * without running it. Adding under a key already present replaces the earlier recipe, so the order
 * of registration decides which one stays.
 */
#include "Recipes.h"

namespace skingen {

// The slash keeps "ab" + "c" apart from "a" + "bc", as long as the parts hold no slash themselves.
std::string RecipeBook::Key(std::string_view a, std::string_view b) {
  std::string k(a);
  k += '/';
  k += b;
  return k;
}

void RecipeBook::Add(std::string_view store, std::string_view name, Recipe recipe) {
  pictures_[Key(store, name)] = std::move(recipe);
}

void RecipeBook::AddLooks(std::string_view store, std::string_view stem,
                          std::initializer_list<std::pair<std::string_view, Look>> looks, const LookRecipe& recipe) {
  for (const auto& [suffix, look] : looks) {
    const Look l = look;
    // The stored function outlives this call, so it holds its own copies of the recipe and the
    // look.
    Add(store, std::string(stem) + std::string(suffix), [recipe, l](int w, int h) { return recipe(w, h, l); });
  }
}

// Null when the key is missing. Map nodes do not move, so the pointer stays valid while other
// recipes are added.
const Recipe* RecipeBook::Find(std::string_view store, std::string_view name) const {
  auto it = pictures_.find(Key(store, name));
  return it == pictures_.end() ? nullptr : &it->second;
}

void RecipeBook::AddPointer(std::string_view store, std::string_view name, Recipe recipe) {
  pointers_[Key(store, name)] = std::move(recipe);
}

const Recipe* RecipeBook::FindPointer(std::string_view store, std::string_view name) const {
  auto it = pointers_.find(Key(store, name));
  return it == pointers_.end() ? nullptr : &it->second;
}

void RecipeBook::AddListPicture(std::string_view list, std::string_view key, Recipe recipe) {
  lists_[Key(list, key)] = std::move(recipe);
}

const Recipe* RecipeBook::FindListPicture(std::string_view list, std::string_view key) const {
  auto it = lists_.find(Key(list, key));
  return it == lists_.end() ? nullptr : &it->second;
}

void AddEditorRecipes(RecipeBook& book) {
  AddButtonRecipes(book);
  AddRecordingRecipes(book);
  AddIconRecipes(book);
  AddMarkRecipes(book);
  AddListRecipes(book);
  AddMeterRecipes(book);
  AddEqualizerRecipes(book);
  AddPanelRecipes(book);
  AddWindowRecipes(book);
  AddWaveEditorRecipes(book);
  AddFileTabRecipes(book);
  AddPlayerRecipes(book);
  AddColorSchemeRecipes(book);
  AddTempoVolumeRecipes(book);
  AddToolButtonRecipes(book);
  AddToolStripRecipes(book);
  AddTabMenuRecipes(book);
  AddQuickViewRecipes(book);
}

void AddComposerRecipes(RecipeBook& book) {
  AddComposerButtonRecipes(book);
  AddComposerSongRecipes(book);
  AddComposerWindowRecipes(book);
  AddComposerTuneRecipes(book);
}

}  // namespace skingen
