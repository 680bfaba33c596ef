/*
 * Turns the skin's colours into one Qt palette and installs it for the whole application.
 * SkinPalette builds a fresh palette on each call and touches no global state, so single dialogs
 * can use it as well. ApplySkinLook sets the style, then the general palette, then a darker
 * variant for list and text views, in that order.
 */
#include "editor/controls/ui/SkinLook.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace editor::controls::ui {

QPalette SkinPalette() {
  const QColor window(65, 65, 65), text(204, 204, 204), value(97, 97, 97), light(224, 224, 224);
  const QColor orange(255, 153, 51), dark(30, 30, 30);
  QPalette pal;
  // All three groups get the full set of roles first; the disabled group is then partly
  // overwritten below, so this loop has to run before those lines.
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    pal.setColor(group, QPalette::Window, window);
    pal.setColor(group, QPalette::WindowText, text);
    pal.setColor(group, QPalette::Base, value);
    pal.setColor(group, QPalette::AlternateBase, QColor(80, 80, 80));
    pal.setColor(group, QPalette::Text, text);
    pal.setColor(group, QPalette::Button, QColor(72, 72, 74));
    pal.setColor(group, QPalette::ButtonText, light);
    pal.setColor(group, QPalette::BrightText, QColor(255, 255, 255));
    pal.setColor(group, QPalette::Highlight, orange);
    pal.setColor(group, QPalette::HighlightedText, dark);
    pal.setColor(group, QPalette::ToolTipBase, QColor(50, 50, 52));
    pal.setColor(group, QPalette::ToolTipText, light);
    pal.setColor(group, QPalette::PlaceholderText, QColor(150, 150, 150));
    pal.setColor(group, QPalette::Link, orange);
    pal.setColor(group, QPalette::LinkVisited, QColor(220, 130, 40));
    // The bevels of Qt's own frames and buttons.
    pal.setColor(group, QPalette::Light, QColor(110, 110, 112));
    pal.setColor(group, QPalette::Midlight, QColor(90, 90, 92));
    pal.setColor(group, QPalette::Mid, QColor(50, 50, 52));
    pal.setColor(group, QPalette::Dark, QColor(36, 36, 38));
    pal.setColor(group, QPalette::Shadow, QColor(20, 20, 20));
  }
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    pal.setColor(QPalette::Disabled, role, kDisabledCaption);
  pal.setColor(QPalette::Disabled, QPalette::Base, QColor(68, 68, 68));
  pal.setColor(QPalette::Disabled, QPalette::Button, QColor(70, 70, 72));
  pal.setColor(QPalette::Disabled, QPalette::Highlight, QColor(110, 110, 110));
  return pal;
}

void ApplySkinLook() {
  // The factory returns null for a style it does not have; the current style then stays.
  // QApplication takes ownership of the style.
  if (QStyle* fusion = QStyleFactory::create("Fusion")) QApplication::setStyle(fusion);
  QPalette pal = SkinPalette();
  // This must come before the per-class calls below, because setting a palette without a class
  // name discards palettes set earlier for single classes. Later changes to pal do not reach the
  // application palette.
  QApplication::setPalette(pal);
  // Lists, tables and multi-line texts sit darker than the one-line value boxes, as the skinned
  // lists do, so a large list does not light up the whole dialog.
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    pal.setColor(group, QPalette::Base, QColor(54, 54, 56));
    pal.setColor(group, QPalette::AlternateBase, QColor(62, 62, 64));
  }
  pal.setColor(QPalette::Disabled, QPalette::Base, QColor(60, 60, 60));
  for (const char* views : {"QAbstractItemView", "QTextEdit", "QPlainTextEdit"}) QApplication::setPalette(pal, views);
}

}  // namespace editor::controls::ui
