#pragma once
#include <QObject>
#include <QPoint>
#include <cstdint>
#include <memory>
#include <string>

// The song window's command row: New, Open, Save, mailing the song, About, the tutorial with its
// choice menu, the song's title and creator, and moving the window by its title picture. Made by
// the start-up for its window; binds the window's hooks for these commands and lets go of them
// when it ends.
namespace composer::songwindow::ui {

class MainFrm;
class About_Frm;

// The tutorial menu's items; their captions name the tutorial script's sections.
inline constexpr const char* kTutorialItems[4] = {"Choose Tune and play", "Create Tune", "Create and Email Song",
                                                  "Record Song"};

class SongCommands : public QObject {
  Q_OBJECT

 public:
  explicit SongCommands(MainFrm& window);
  ~SongCommands() override;

  void New();
  void Open();
  void Save();
  void Email();
  void About();
  void Demo();
  void SongTitleChange();

  // The tutorial menu's last choice (kept when the menu closes without one).
  int32_t MenuTag = 0;
  bool TitleDragOn = false;
  int32_t TitleDragX = 0, TitleDragY = 0;
  // The About box, loaded at its first showing and kept.
  About_Frm* AboutBox() const { return about_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void AfterWholeSongChange();
  MainFrm& window_;
  QObject* titlePic_;
  About_Frm* about_ = nullptr;
};

}  // namespace composer::songwindow::ui
