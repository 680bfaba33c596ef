#pragma once
#include <QImage>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "Art.h"

namespace skingen {

// How each picture is drawn, by store and name. A recipe gets the pixel size of its table row.
using Recipe = std::function<QImage(int w, int h)>;
using LookRecipe = std::function<QImage(int w, int h, Look look)>;

class RecipeBook {
 public:
  void Add(std::string_view store, std::string_view name, Recipe recipe);
  // Name + suffix for each (suffix, look) pair, drawn by one recipe in different looks.
  void AddLooks(std::string_view store, std::string_view stem,
                std::initializer_list<std::pair<std::string_view, Look>> looks, const LookRecipe& recipe);
  const Recipe* Find(std::string_view store, std::string_view name) const;

  // 32 × 32 mouse pointers (transparent outside the shape), by the entry that carries them.
  void AddPointer(std::string_view store, std::string_view name, Recipe recipe);
  const Recipe* FindPointer(std::string_view store, std::string_view name) const;

  // Pictures of an image list by key.
  void AddListPicture(std::string_view list, std::string_view key, Recipe recipe);
  const Recipe* FindListPicture(std::string_view list, std::string_view key) const;

 private:
  static std::string Key(std::string_view a, std::string_view b);
  std::map<std::string, Recipe> pictures_, pointers_, lists_;
};

// The usual four looks of a state picture: normal, "Up", "Down" and "Dis".
inline std::initializer_list<std::pair<std::string_view, Look>> AllLooks() {
  static const std::initializer_list<std::pair<std::string_view, Look>> l = {
      {"", Look::Normal}, {"Up", Look::Up}, {"Down", Look::Down}, {"Dis", Look::Dis}};
  return l;
}

void AddButtonRecipes(RecipeBook& book);
void AddRecordingRecipes(RecipeBook& book);
void AddIconRecipes(RecipeBook& book);
void AddMarkRecipes(RecipeBook& book);
void AddListRecipes(RecipeBook& book);
void AddMeterRecipes(RecipeBook& book);
void AddEqualizerRecipes(RecipeBook& book);
void AddPanelRecipes(RecipeBook& book);
void AddWindowRecipes(RecipeBook& book);
void AddWaveEditorRecipes(RecipeBook& book);
void AddFileTabRecipes(RecipeBook& book);
void AddPlayerRecipes(RecipeBook& book);
void AddColorSchemeRecipes(RecipeBook& book);
void AddTempoVolumeRecipes(RecipeBook& book);
void AddToolButtonRecipes(RecipeBook& book);
void AddToolStripRecipes(RecipeBook& book);
void AddTabMenuRecipes(RecipeBook& book);
void AddQuickViewRecipes(RecipeBook& book);

// The composer's pictures (their own book: composer stores share names with the editor's).
void AddComposerButtonRecipes(RecipeBook& book);
void AddComposerSongRecipes(RecipeBook& book);
void AddComposerWindowRecipes(RecipeBook& book);
void AddComposerTuneRecipes(RecipeBook& book);
// The editor's book and the composer's book, complete.
void AddEditorRecipes(RecipeBook& book);
void AddComposerRecipes(RecipeBook& book);

}  // namespace skingen
