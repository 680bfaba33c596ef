/*
 * Keeps the per-column record of drawn bookmarks and answers which one lies under a point.
 */
#include "editor/core/slots/BookmarkColumnMap.h"

#include <cmath>

namespace editor::core {

void BookmarkColumns::Reset(int32_t width) {
  BookmarkColumnMapWidth = width < 0 ? 0 : width;
  BookmarkColumnMap.assign(static_cast<size_t>(BookmarkColumnMapWidth) + 1, {});
}

int32_t BookmarkColumns::HitAt(double x, double y, int32_t count) const {
  // Written as a negated comparison so that NaN is rejected as well.
  if (!(x >= 0) || x > BookmarkColumnMapWidth) return 0;
  const auto column = static_cast<size_t>(std::nearbyint(x));
  // Before the first Reset the map has no columns, yet x = 0 passes the width check.
  if (column >= BookmarkColumnMap.size()) return 0;
  const auto& hits = BookmarkColumnMap[column];
  for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
    if (it->Top > y) continue;
    // The topmost match decides alone: if its index is stale, the shapes beneath it are not tried.
    return it->Bookmark >= 1 && it->Bookmark <= count ? it->Bookmark : 0;
  }
  return 0;
}

BookmarkColumns& BookmarkColumnMapOf() {
  static BookmarkColumns map;
  return map;
}

}  // namespace editor::core
