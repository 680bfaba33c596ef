#pragma once
#include <QColor>
#include <QPainter>
#include <QRectF>
#include <string_view>

#include "Art.h"

// The pictograms of the tab menu's items, of the quick-view panel's tips and of the tool buttons
// that run the same commands: vector drawings without any text, one per command.
namespace skingen {

enum class Pictogram {
  None,
  // Home
  NewFile, Open, CloseFile, Save, SaveAs, SaveSelected, SaveBookmarkParts, SaveMp3, ExportWma, FileProperties,
  Format, ChangeSize, ConvertFileType, StretchShrink, Equalizer, BandFilter,
  // Edit
  Undo, ClearUndo, UndoSwitch, Copy, CopyToNew, CopyAnotherFile, PasteReplace, PasteInsert, PasteMultiInsert,
  PasteMix, PasteModulate, PasteCrossFade, PasteNew, Cut, Delete, Trim, Overlap,
  // Select
  SelectReset, SelectEnterValues, SelectMouse, SelectStartMouse, SelectEndMouse, SelectPrevious, SelectAll,
  SelectView, SelectPlay, SelectBookmark, LeftChannel, BothChannels, RightChannel,
  // View
  ZoomMouseSelect, ZoomInOutClick, ViewOneToOne, ViewPlaying, GoToBookmark, Grid, FrequencyGraph,
  // Bookmark
  AddSelectionBookmark, AddViewBookmark, AddPlayedBookmark, AddValueBookmark, DeleteSelectedBookmarks,
  DeleteBookmark, ManageBookmarks, HideBookmarks, BookmarksAsMountains, BookmarksAsDots, BookmarkRemarks,
  // Volume
  Maximize, MakeSilent, FadeOut, FadeIn, ChangeVolume, SimpleCompress, DynamicCompress,
  // Generate
  Draw, DrawDone, Silence, InsertSilence, SineWave, Noise,
  // Effects
  Echo, Reverb, Modulate, DeleteSilence, PitchShift, TimeStretch, ChangeSpeed, ChooseNoise, NoiseFilter,
  NoiseSampleSize,
  // Transform
  Reverse, Invert, MoveUpDown, MoveForwardBack, InterchangeChannels, ChannelMix,
  // Tools
  ForwardTempo, ReverseTempo, Record, VolumeControls, CdRipper, Options,
  // Help
  Help, Faq, Features, License, Website, AskQuestion, WhatsNew, About,
  // The quick-view panel
  ViewPrevious, ZoomIn, ZoomOut, ViewAll, ViewSelection, Pan,
  Count
};

// The colours a pictogram is drawn with. Line: its strokes and outlines; Face: the inside of its
// shapes (pages, disks, boards); Mark: the small sign that tells the members of a family apart
// (the pictogram is cleared around each mark, down to what it stands on); Back: what it stands on.
struct PictogramInk {
  QColor line, face, mark, back;
};

// The group's accent of the tab menu (0 Home … 10 Help): the colour of its items' pictograms.
QColor TabMenuGroupColour(int group);
// Ink in Colour for the dark panels and tips (Back dark), in Look.
PictogramInk DarkInk(QColor colour, QColor back, Look look = Look::Normal);
// Ink in Colour for the light grey tiles of the tool buttons.
PictogramInk TileInk(QColor colour, QColor back);

// The pictogram of item Item (0-based) of tab-menu group Group; None for an item outside the menu.
Pictogram TabMenuPictogram(int group, int item);
// The pictogram of the quick-view panel's tip K (0 View Previous … 5 Pan).
Pictogram QuickViewPictogram(int k);
// The pictogram of a tool button's picture key ("File Open"), with the tab-menu group whose
// colour it takes; None for the keys that run no command of the tab menu or the quick-view panel.
Pictogram ToolButtonPictogram(std::string_view key, int* group = nullptr);

// Draws Id into the square R (any size; the drawing is made on a 32 × 32 grid and scaled).
void DrawPictogram(QPainter& p, const QRectF& r, Pictogram id, const PictogramInk& ink);

}  // namespace skingen
