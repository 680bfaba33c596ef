// SkinGallery: the skinned controls in each of their looks on one dark window, for reviewing the
// art by eye.   SkinGallery [--grab FILE]   (--grab writes the window as a PNG and ends).
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <vector>

#include "editor/controls/SkinCatalog.h"
#include "editor/controls/StatusProgressBar.h"
#include "editor/controls/ui/BottomPanelItems.h"
#include "editor/controls/ui/ComboBox.h"
#include "editor/controls/ui/FileListView.h"
#include "editor/controls/ui/InputBoxFrm.h"
#include "editor/controls/ui/ListBox.h"
#include "editor/controls/ui/NumericUpDown.h"
#include "editor/controls/ui/PushButtons.h"
#include "editor/controls/skins/SkinStore.h"
#include "editor/controls/ui/Slider.h"
#include "editor/controls/ui/Tab.h"
#include "editor/controls/ui/TimeBoxes.h"
#include "editor/controls/ui/TwoStateButtons.h"
#include "platform/ui/widgets/MouseCapture.h"

using namespace editor::controls;
using namespace editor::controls::ui;
using namespace editor::controls::skins;

namespace {

// Delivers a made-up mouse event straight to the widget. sendEvent runs the handler before it
// returns, so the event can live on the stack and the next line already sees the widget's new
// state.
void Send(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::NoButton) {
  // Only a press reports its button as held; moves and releases report none, as a real release
  // does for the button just let go.
  const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
  QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}
// Two moves: the first takes the capture, the second shows the hover look.
void Hover(QWidget* w, QPoint pos) {
  Send(w, QEvent::MouseMove, pos);
  Send(w, QEvent::MouseMove, pos);
}
// No release follows, so the control stays in its pressed look until the window is drawn.
void Press(QWidget* w, QPoint pos) {
  Hover(w, pos);
  Send(w, QEvent::MouseButtonPress, pos, Qt::LeftButton);
}

QLabel* Caption(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setStyleSheet("color: rgb(255, 153, 51); font-weight: bold;");
  return l;
}

QLabel* Note(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setStyleSheet("color: rgb(150, 150, 150); font-size: 9pt;");
  return l;
}

// AddTo and EndRow cast a row's layout to QHBoxLayout without a check, so they may only be given
// widgets made here.
QWidget* Row(QWidget* parent) {
  auto* w = new QWidget(parent);
  auto* h = new QHBoxLayout(w);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(12);
  return w;
}

// Stacks the control and its optional note in a box of their own, so that the note stays under its
// control whatever the widths of the neighbours. Set a skinned control's size before calling this,
// because its current size is frozen here.
void AddTo(QWidget* row, QWidget* w, const QString& note = {}) {
  auto* box = new QWidget(row);
  auto* v = new QVBoxLayout(box);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(3);
  w->setParent(box);
  if (qobject_cast<SkinnedWidget*>(w)) w->setFixedSize(w->size());  // placed at their size, as dialogs do
  v->addWidget(w, 0, Qt::AlignLeft);
  if (!note.isEmpty()) v->addWidget(Note(note, box));
  static_cast<QHBoxLayout*>(row->layout())->addWidget(box, 0, Qt::AlignTop);
}

// The stretch takes the leftover width and keeps the boxes packed to the left. Call it after the
// last AddTo: a box added later would land to the right of the stretch.
void EndRow(QWidget* row) { static_cast<QHBoxLayout*>(row->layout())->addStretch(1); }

// Each section adds its row to the page and returns what brings its controls into their looks
// once the window is shown.
using Drive = std::function<void()>;

// Only builds and places the widgets. Rows and mouse events wait for the returned closure, since
// they use strip heights and row positions that are settled once the window has been shown.
Drive AddListSection(QVBoxLayout* page, QWidget* window) {
  page->addWidget(Caption("ListBox, ComboBox (closed, open, fixed height)", window));
  QWidget* row = Row(window);
  auto* list = new ListBox;
  list->setFixedSize(180, 110);
  AddTo(row, list, "hovered and selected rows");
  auto* scrolled = new ListBox;
  scrolled->setFixedSize(180, 110);
  scrolled->isFontChange = true;
  scrolled->fontNameU = "Arial";
  scrolled->fontSizeU = 9;
  AddTo(row, scrolled, "scroll bar");
  ComboBox* combos[3];
  for (int i = 0; i < 3; ++i) {
    // Open lists grow over what lies below them: each combo gets room of its own.
    auto* holder = new QWidget;
    holder->setFixedSize(150, 130);
    combos[i] = new ComboBox(holder);
    combos[i]->setGeometry(0, 0, 150, 20);
    combos[i]->IsFixedHeight = i == 2;
    combos[i]->HeightFix = 1400;
    AddTo(row, holder, i == 0 ? "closed" : i == 1 ? "open, row hovered" : "fixed height");
  }
  EndRow(row);
  page->addWidget(row);
  // Copying captures the pointers, and the combos array element by element, so the closure
  // outlives this function's locals. The widgets themselves belong to the window's tree.
  return [=] {
    for (const char* n : {"Line In", "Microphone", "CD Audio", "Stereo Mix"}) list->Add(n);
    list->SelectIndex = 1;
    list->Update();
    // RowHeight() plus 15, divided by 15, is taken as the row pitch in pixels, and 2.5 pitches aim
    // at the middle of the third row, away from the selected second one. A RowHeight() of 195
    // gives a pitch of 14 and y = 6 + 35 = 41.
    Hover(list->List(), QPoint(40, 6 + static_cast<int>(2.5 * (list->Logic().RowHeight() + 15) / 15)));
    for (int i = 0; i < 25; ++i) scrolled->Add(QString("Bookmark %1").arg(i + 1));
    scrolled->SelectIndex = 3;
    scrolled->Update();
    // Two complete clicks 4 px above the strip's lower end. Each press gets its release, so the
    // strip is not left held down.
    for (int i = 0; i < 2; ++i) {
      const QPoint down(8, scrolled->Strip()->height() - 4);
      Send(scrolled->Strip(), QEvent::MouseButtonPress, down, Qt::LeftButton);
      Send(scrolled->Strip(), QEvent::MouseButtonRelease, down, Qt::LeftButton);
    }
    for (int i = 0; i < 3; ++i) {
      // The fixed-height list gets 20 entries and the others 4, so that it has far more rows than
      // its neighbours to fit into its height.
      for (int k = 0; k < (i == 2 ? 20 : 4); ++k) combos[i]->Add(QString(i == 2 ? "Preset %1" : "Offset %1 bytes").arg(k));
      combos[i]->updateCombo();
      // The first combo is filled but never opened, to show the closed look beside the two open
      // ones.
      if (i == 0) continue;
      combos[i]->Logic().BoxMouseDown();  // opened without taking the focus from the other
      combos[i]->Logic().BoxMouseUp(30, 30);
      Send(combos[i]->List(), QEvent::MouseMove, QPoint(30, 22));
    }
  };
}

// Like the list section, it places empty views now and leaves filling and scrolling to the
// closure.
Drive AddFileListSection(QVBoxLayout* page, QWidget* window) {
  page->addWidget(Caption("FileListView (selection, check boxes, both bars), Tab", window));
  QWidget* row = Row(window);
  FileListView* views[3];
  const char* notes[] = {"Ctrl-selected rows", "check-box mode", "both scroll bars"};
  for (int i = 0; i < 3; ++i) {
    views[i] = new FileListView;
    views[i]->setFixedSize(190, 110);
    views[i]->IsCheckBox = i == 1;
    AddTo(row, views[i], notes[i]);
  }
  auto* tab = new Tab;
  tab->setFixedSize(420, 29);
  AddTo(row, tab, "selected, hovered and plain tabs");
  EndRow(row);
  page->addWidget(row);
  return [=] {
    for (int i = 0; i < 3; ++i) {
      views[i]->Clear();
      // The third view needs both scroll bars: 30 rows overflow its 110 px height and the long
      // paths its width. In those paths one arg() call replaces both %1 marks, so k = 0 gives
      // "session 1/long take name 1.wav".
      const int rows = i == 2 ? 30 : 5;
      for (int k = 0; k < rows; ++k)
        views[i]->Add(i == 2 ? QString("/home/user/Music/session %1/long take name %1.wav").arg(k + 1)
                             : QString("take %1.wav").arg(k + 1));
      // Indices 1 and 3 exist in every view, as the shortest has five rows.
      views[i]->SetSelectedIndex({1, 3}, 2);
      views[i]->Update();
    }
    // A press and a release near the lower end of the vertical strip; its height is read here,
    // after the rows were added and Update() was called.
    Send(views[2]->VStrip(), QEvent::MouseButtonPress, QPoint(9, views[2]->VStrip()->height() - 4), Qt::LeftButton);
    Send(views[2]->VStrip(), QEvent::MouseButtonRelease, QPoint(9, views[2]->VStrip()->height() - 4), Qt::LeftButton);
    tab->Add("Play Sound");
    tab->Add("User Guide");
    tab->Add("Display");
    tab->Update();
    Hover(tab, QPoint(300, 12));
  };
}

Drive AddTimeBoxSection(QVBoxLayout* page, QWidget* window) {
  page->addWidget(Caption("TimerTextBox, DurationTextBox (plain, focused field, pressed arrow); input boxes", window));
  QWidget* row = Row(window);
  // The order matters: the closure gives the first three one time and the last two another, and
  // picks boxes 1, 2 and 4 by index to match their notes.
  TimeBoxWidget* boxes[5] = {new TimerTextBox, new TimerTextBox, new TimerTextBox, new DurationTextBox,
                             new DurationTextBox};
  const char* notes[] = {"plain", "minutes selected", "upper arrow pressed", "plain", "hours selected"};
  for (int i = 0; i < 5; ++i) {
    boxes[i]->setFixedSize(boxes[i]->size());
    AddTo(row, boxes[i], notes[i]);
  }
  // The input boxes as pictures of the real dialogs.
  for (bool slider : {false, true}) {
    editor::controls::InputBoxModel m;
    m.HasSlider = slider;
    m.Caption = slider ? "Volume" : "Multi-Paste Insert";
    m.Prompt = slider ? "Enter the volume in percent (or start~end)" : "Enter no of times for Multi-paste.";
    m.Text = slider ? "120" : "3";
    m.SliderMax = 300;
    m.SliderValue = 120;
    // The dialog lives for one pass of the loop only. The model is declared before it and so is
    // destroyed after it, and the label keeps just the grabbed pixmap.
    std::unique_ptr<InputBoxWindow> box;
    if (slider)
      box = std::make_unique<InputBoxSliderFrm>(m);
    else
      box = std::make_unique<InputBoxFrm>(m);
    box->show();
    auto* l = new QLabel;
    // The picture is shrunk to 60 percent so that two dialogs fit beside the time boxes: a 300 ×
    // 200 dialog becomes 180 × 120.
    l->setPixmap(box->grab().scaled(box->size() * 0.6, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    box->hide();
    AddTo(row, l, slider ? "InputBoxSliderFrm" : "InputBoxFrm");
  }
  EndRow(row);
  page->addWidget(row);
  return [=] {
    // Times are passed in seconds: 48307 is 13:25:07 for the timer boxes and 9000 is 2:30:00 for
    // the duration boxes.
    for (int i = 0; i < 5; ++i) boxes[i]->setTime(i < 3 ? 13 * 3600 + 25 * 60 + 7 : 2 * 3600 + 30 * 60);
    // FieldWidth() is divided by 15 to get pixels. One and a half fields in is the middle of the
    // second field, the minutes; x = 8 further down falls in the first field, the hours.
    const double w = boxes[1]->Logic().FieldWidth() / 15.0;
    Send(boxes[1]->Face(), QEvent::MouseButtonPress, QPoint(static_cast<int>(1.5 * w), 10), Qt::LeftButton);
    Hover(boxes[2]->Spin(), QPoint(8, 4));
    Send(boxes[2]->Spin(), QEvent::MouseButtonPress, QPoint(8, 4), Qt::LeftButton);
    Send(boxes[4]->Face(), QEvent::MouseButtonPress, QPoint(8, 10), Qt::LeftButton);
  };
}

}  // namespace

// Builds the whole page first, then shows it, and only then drives the controls into their looks,
// because driving needs final sizes and positions. It ends by either saving a picture or running
// the event loop.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QString grab;
  const QStringList args = app.arguments();
  // Stopping one short of the end keeps args[i + 1] in range, so a trailing --grab without a file
  // is ignored and the window opens as usual. If the option is repeated, the last file wins.
  for (int i = 1; i + 1 < args.size(); ++i)
    if (args[i] == "--grab") grab = args[i + 1];

  // Declared after the application, so it is destroyed before it, and takes its child widgets
  // along.
  QWidget window;
  window.setWindowTitle("Skin gallery");
  // The background rule names the window's object, so the child widgets do not get the fill as
  // well.
  window.setStyleSheet("QWidget#gallery { background: rgb(65, 65, 65); } QLabel { color: rgb(204, 204, 204); }");
  window.setObjectName("gallery");
  window.setAttribute(Qt::WA_StyledBackground, true);
  auto* page = new QVBoxLayout(&window);
  page->setContentsMargins(18, 14, 18, 18);
  page->setSpacing(8);

  // Push buttons in their three looks.
  page->addWidget(Caption("userButton, UserImgButton, WinClosebtn", &window));
  QWidget* buttons = Row(&window);
  const char* looks[] = {"normal", "hover", "pressed"};
  // The order of filling is relied on when the looks are driven: entries 0 to 2 are userButtons, 3
  // to 6 the icon buttons and 7 to 9 the close buttons.
  std::vector<PushButtonWidget*> toDrive;
  for (int i = 0; i < 3; ++i) {
    auto* b = new userButton;
    b->resize(85, 25);
    b->Update(i == 0 ? "OK" : i == 1 ? "Cancel" : "Help");
    AddTo(buttons, b, looks[i]);
    toDrive.push_back(b);
  }
  const std::pair<const char*, const char*> icons[] = {
      {"Add", "picAddFile"}, {"Add Folder", "picAddFolder"}, {"Remove", "picRemove"}, {"Remove All", "picRemoveAll"}};
  int n = 0;
  for (const auto& [caption, stem] : icons) {
    auto* b = new UserImgButton;
    b->resize(n == 0 ? 80 : 105, 25);
    b->Update(caption, stem);
    AddTo(buttons, b, looks[n % 3]);
    toDrive.push_back(b);
    ++n;
  }
  for (int i = 0; i < 3; ++i) {
    auto* c = new WinClosebtn;
    AddTo(buttons, c, looks[i]);
    toDrive.push_back(c);
  }
  EndRow(buttons);
  page->addWidget(buttons);

  QWidget* bookmarks = Row(&window);
  const std::pair<const char*, const char*> bookmarkIcons[] = {{"Add", "picAddBookmrk"}, {"Edit", "picEditBookMrk"},
                                                               {"Delete", "picDelBookMrk"}, {"Save", "picSaveBookMrk"},
                                                               {"Load", "picLoadBookMrk"}, {"Short Preview", "picEQPreview"}};
  for (const auto& [caption, stem] : bookmarkIcons) {
    auto* b = new UserImgButton;
    // Captions of more than six characters get the wide button: "Delete" has exactly six and stays
    // at 72 px, "Short Preview" gets 115. These buttons are not added to toDrive, so they keep
    // their normal look.
    b->resize(std::string(caption).size() > 6 ? 115 : 72, 25);
    b->Update(caption, stem);
    AddTo(bookmarks, b);
  }
  EndRow(bookmarks);
  page->addWidget(bookmarks);

  // Check boxes, option buttons and the guide check box in all seven looks.
  page->addWidget(Caption("CheckBox, OptionBtn, UserGuideChkBox (7 looks)", &window));
  const char* twoLooks[] = {"checked", "unchecked", "hover, checked", "hover", "pressed, checked", "pressed",
                            "disabled"};
  // Makes one row of seven controls from a factory, so each control type needs just one call. The
  // hover and pressed looks are set through direct calls instead of mouse events, so nothing here
  // has to wait for the window to be shown.
  auto fill = [&](auto make, QWidget* row) {
    for (int look = 1; look <= 7; ++look) {
      TwoStateWidget* c = make();
      c->resize(112, 17);
      c->Enabled = look != 7;
      // Odd looks are checked and even ones unchecked, which pairs 1 with 2, 3 with 4 and 5 with
      // 6; look 7, the disabled one, is checked too.
      c->checked = look % 2 == 1 || look == 7;
      c->Update(QString(twoLooks[look - 1]).section(',', 0, 0) == "hover" ? "Hover" : twoLooks[look - 1]);
      c->Update(look == 1 ? "Checked" : look == 2 ? "Unchecked" : look <= 4 ? "Hover" : look <= 6 ? "Pressed" : "Disabled");
      if (look == 3 || look == 4) c->showUp();
      if (look == 5 || look == 6) c->ShowDown();
      AddTo(row, c, twoLooks[look - 1]);
    }
    EndRow(row);
    page->addWidget(row);
  };
  fill([] { return static_cast<TwoStateWidget*>(new CheckBox); }, Row(&window));
  fill([] { return static_cast<TwoStateWidget*>(new OptionBtn); }, Row(&window));
  QWidget* guideRow = Row(&window);
  guideRow->setObjectName("guide");
  guideRow->setAttribute(Qt::WA_StyledBackground, true);
  guideRow->setStyleSheet("QWidget#guide { background: rgb(48, 62, 78); } QLabel { color: rgb(230, 230, 230); }");
  // These reuse the look numbers from above: 2 is plain and unchecked, 1 checked, 4 hovered and
  // unchecked.
  for (int look : {2, 1, 4}) {
    auto* g = new UserGuideChkBox;
    g->resize(look == 2 ? 290 : 170, 17);
    g->checked = look == 1;
    g->Update(look == 2 ? "I know this, don't show this message again." : "Don't show this window");
    if (look == 4) g->showUp();
    AddTo(guideRow, g, look == 2 ? "normal" : look == 1 ? "checked" : "hover");
  }
  EndRow(guideRow);
  page->addWidget(guideRow);

  // Sliders and number boxes.
  page->addWidget(Caption("Slider, NumericUpDown", &window));
  QWidget* sliders = Row(&window);
  Slider* sl[3];
  for (int i = 0; i < 3; ++i) {
    sl[i] = new Slider;
    sl[i]->resize(150, 17);
    sl[i]->Value = i == 0 ? 20 : i == 1 ? 50 : 80;
    AddTo(sliders, sl[i], i == 0 ? "Value 20" : i == 1 ? "thumb hovered" : "thumb dragged");
  }
  NumericUpDown* num[3];
  for (int i = 0; i < 3; ++i) {
    num[i] = new NumericUpDown;
    num[i]->val = static_cast<int16_t>(i == 0 ? 4 : i == 1 ? 50 : 100);
    AddTo(sliders, num[i], i == 0 ? "normal" : i == 1 ? "left arrow hover" : "right arrow pressed");
  }
  EndRow(sliders);
  page->addWidget(sliders);

  // The progress bar at three values.
  page->addWidget(Caption("Progress bar (ProgBarPic, ProgressLbl, StatusGuidsLbl)", &window));
  // Each bar is built on a reference to its panel. Holding the panels by pointer keeps their
  // addresses fixed while the vector grows, and declaring them before the bars means that the bars
  // are destroyed first.
  std::vector<std::unique_ptr<WidgetProgressPanel>> panels;
  std::vector<std::unique_ptr<StatusProgressBar>> bars;
  for (float v : {0.0f, 0.42f, 1.0f}) {
    QWidget* row = Row(&window);
    BottomPanelItems items = MakeBottomPanelItems(row);
    static_cast<QHBoxLayout*>(row->layout())->addWidget(items.ProgressLbl);
    static_cast<QHBoxLayout*>(row->layout())->addWidget(items.ProgBarPic);
    static_cast<QHBoxLayout*>(row->layout())->addWidget(items.StatusGuidsLbl);
    EndRow(row);
    page->addWidget(row);
    panels.push_back(std::make_unique<WidgetProgressPanel>(items));
    bars.push_back(std::make_unique<StatusProgressBar>(*panels.back()));
    bars.back()->MakeVisible(true);
    bars.back()->CurrentProgress(v);
  }

  // Recording controls as the recording window shows them.
  page->addWidget(Caption("Recording controls (normal, Up, Down, Dis)", &window));
  QWidget* rec = Row(&window);
  for (const char* name : {"picRecord", "picRecordUp", "picRecordDown", "picRecordDis", "picPause", "picPauseUp",
                           "picContinue", "picStop", "picStopDis", "picDone", "picDoneUp", "picdoneDown", "picCancel",
                           "picCancelUp", "picHelp", "picMinimize"}) {
    auto* l = new QLabel;
    l->setPixmap(QPixmap::fromImage(ResourceFrm().Picture(name)));
    AddTo(rec, l);
  }
  EndRow(rec);
  page->addWidget(rec);
  // The tool buttons' pictures, small and big: hidden in the program, shown here.
  page->addWidget(Caption("Tool buttons (MainImageList, small and big)", &window));
  for (int size : {1, 2}) {
    auto* grid = new QWidget(&window);
    auto* cells = new QGridLayout(grid);
    cells->setContentsMargins(0, 0, 0, 0);
    cells->setSpacing(3);
    // Index k wraps after perRow cells: with 34 per row, k = 35 lands in row 1, column 1.
    const int perRow = size == 1 ? 34 : 26;
    int k = 0;
    for (const ToolPictureKey& key : ToolButtonMainImages()) {
      auto* l = new QLabel(grid);
      l->setPixmap(QPixmap::fromImage(StoreNamed(ToolButtonStoreName(size)).Picture(ToolListRowName("MainImageList", key.key))));
      // The key's length is passed along with its data, so the text need not end in a null
      // character.
      l->setToolTip(QString::fromUtf8(key.key.data(), static_cast<qsizetype>(key.key.size())));
      cells->addWidget(l, k / perRow, k % perRow);
      ++k;
    }
    // Column perRow is one past the last used column; giving it the stretch keeps the pictures
    // together on the left.
    cells->setColumnStretch(perRow, 1);
    page->addWidget(grid);
  }
  // A braced list is evaluated from left to right, so the sections appear on the page in the order
  // written here.
  const Drive drives[] = {AddListSection(page, &window), AddFileListSection(page, &window),
                          AddTimeBoxSection(page, &window)};
  page->addStretch(1);

  window.resize(1000, 1000);
  window.setFocusPolicy(Qt::StrongFocus);
  window.show();
  window.setFocus();  // no button has the focus (a focused button shows its hover look)
  // Lets the pending show and layout events run before positions are read and mouse events are
  // sent.
  QApplication::processEvents();

  // Bring the driven controls into their looks.
  for (size_t i = 0; i < toDrive.size(); ++i) {
    QWidget* w = toDrive[i];
    const QPoint mid(w->width() / 2, w->height() / 2);
    // Turns the index into 0 normal, 1 hover or 2 pressed, matching the notes under the buttons.
    // Icon buttons start at 3 and wrap, so entry 6 gives 3 % 3 = 0; close buttons start at 7, so
    // entry 9 gives 2. A normal button is sent no events.
    const int look = (i < 3) ? int(i) : (i < 7) ? int(i - 3) % 3 : int(i - 7);
    if (look == 1) Hover(w, mid);
    if (look == 2) Press(w, mid);
  }
  // UpdateValue() comes first because the thumb positions read below should follow from the values
  // set earlier.
  for (int i = 0; i < 3; ++i) sl[i]->UpdateValue();
  Hover(sl[1], QPoint(sl[1]->Logic().ThumbX() + 5, 8));
  Press(sl[2], QPoint(sl[2]->Logic().ThumbX() + 5, 8));
  // ThumbX() is read again after the press, and the move then goes to 3 px into the thumb instead
  // of 5, which makes the press a drag.
  Send(sl[2], QEvent::MouseMove, QPoint(sl[2]->Logic().ThumbX() + 3, 8), Qt::NoButton);
  Hover(num[1]->Arrow(NumericUpDownLogic::kLeft), QPoint(10, 10));
  Press(num[2]->Arrow(NumericUpDownLogic::kRight), QPoint(10, 10));
  // Hovering takes the mouse capture and no release was sent, so it is given up here, and again
  // after each section, before the next control is driven.
  platform::ui::ReleaseCapture();
  for (const Drive& drive : drives) {
    drive();
    platform::ui::ReleaseCapture();
  }
  // Lets the repaints caused by driving run before the window is grabbed.
  QApplication::processEvents();

  // With a file name the exit code tells whether the PNG was written: 0 if so, 1 if saving failed.
  if (!grab.isEmpty()) return window.grab().save(grab, "PNG") ? 0 : 1;
  return app.exec();
}
