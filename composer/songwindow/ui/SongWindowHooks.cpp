/*
 * Keeps one shared set of hooks, made at the first call.
 */
#include "composer/songwindow/ui/SongWindowHooks.h"

namespace composer::songwindow::ui {

SongWindowHooks& Hooks() {
  static SongWindowHooks hooks;
  return hooks;
}

void ResetHooks() { Hooks() = SongWindowHooks{}; }

}  // namespace composer::songwindow::ui
