#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "composer/songwindow/TutorialScript.h"
#include "platform/ui/Timers.h"

// The tutorial player without its window: plays one topic of the tutorial script picture by
// picture, each with its narration, advancing after the picture's seconds or when the child clicks
// (or drags through) the picture's target. The window shows what it is told through the three
// handlers and passes the picture's mouse events and the topic menu's choice in.
namespace composer::songwindow {

class DemoModel {
 public:
  // Folder: the tutorial folder, ending in "/"; the script is Folder + "QvDemoImages.ini".
  explicit DemoModel(std::string folder);

  // Shows the picture file Path; false when it cannot be read (the previous picture stays).
  std::function<bool(const std::string& path)> ShowPicture;
  // Shows or hides the link to the topic menu.
  std::function<void(bool shown)> ShowLink;
  // Stops the tune window's blinking selection.
  std::function<void()> StopTuneBlink;

  // The window's load: plays the first topic titled Caption (ignoring case) from its first picture.
  // Without such a topic (or without a script) nothing shows and nothing advances.
  void Load(const std::string& caption);
  // Shows picture I (from 0) of the topic, narrates it and arms the timer; from the topic's
  // picture count on, the last picture and its line stay and behave as the last picture again.
  void ShowDemoImage(int32_t i);
  void TimerTick();
  // Mouse events on the picture, in its pixels.
  void MouseDown(double x, double y);
  void MouseMove(double x, double y);
  void MouseUp();
  // Item K (0 to 3) of the tutorial's own topic menu: that topic from its first picture; a title
  // that no topic has only starts the current topic's count again.
  void ChooseTopic(int k);

  platform::ui::Timer& DemoTimer() { return *timer_; }
  const std::string& Folder() const { return folder_; }

  int32_t SectionCount = 0;
  int32_t TopicNumber = 0;  // 0 while no topic plays
  int32_t ImageCount = 0;
  int32_t ImageIndex = 0;   // picture number − 1
  int32_t DragStep = 1;     // counts the pictures of a drag run
  bool Dragging = false;    // the button went down inside a "drag" target and is still down
  DemoImageLine Line;       // the last image line read
  std::string Narration;    // the file name of the last narration played; blank before

 private:
  void StartTopic(const std::string& caption);
  void Narrate();
  void Arm();
  DemoAction Action() const { return ActionOf(Line.Action); }

  std::string folder_;
  TutorialScript script_;
  std::unique_ptr<platform::ui::Timer> timer_;
};

}  // namespace composer::songwindow
