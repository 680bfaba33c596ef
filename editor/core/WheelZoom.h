#pragma once
#include <cstdint>

namespace editor::core {

// The mouse wheel's zoom of the current file: Mode 1 keeps 0.6 of the view's length, mode 2
// divides it by 0.6 (other modes do nothing), around the sample under the editing window's
// vertical mouse line, which lies MouseLineX pixels into the first channel's picture; that sample
// keeps its place unless the view has to be pushed back inside the file. Without a current file
// nothing happens; a view shorter than 21 samples is not zoomed in, one showing the whole file not
// out. Every call with a current file clears its view-fit flag. A new view is noted in the view
// history and redrawn.
void WheelZoomAtMouse(int16_t mode, double mouseLineX);

// A zoom in keeps this share of the view's length; a zoom out divides by it.
inline constexpr double kZoomFactor = 0.6;
// Pushes a zoomed view back inside a file of FileLength samples: when it runs past the end, a
// view from sample 1 becomes the whole file, any other moves back to end at the file's end (the
// whole file when it is longer).
void KeepViewInsideFile(int32_t& start, int32_t& length, int32_t fileLength);

}  // namespace editor::core
