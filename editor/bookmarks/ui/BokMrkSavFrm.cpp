/*
 * Shows the window for saving bookmarked parts over a BokMrkSavModel. Clicks are passed to the
 * model, and its Changed callback runs ShowModel, which rewrites the file name, the option buttons
 * and both check lists. The model stores ticks as one flag per row while the list views work with
 * lists of row numbers, so Fill and Ticked convert between the two. As in the manager window, the
 * callback holds the window's address and is cleared before the window is destroyed.
 */
#include "editor/bookmarks/ui/BokMrkSavFrm.h"

#include <memory>

#include "platform/help/HelpTopics.h"
#include "platform/ui/ModalPresenter.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::bookmarks::ui {

using platform::ui::PlaceTwips;

namespace {

const QColor kText(192, 192, 192);
const QColor kHint(150, 150, 150);

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Entry i of ticks belongs to row i, so the model must keep both vectors in step; rows beyond the
// end of ticks stay unticked. Ticks of true, false, true become the selection 0, 2 with a count of
// 2. The selection is set before Update so that the rows and their ticks appear together.
void Fill(FileListView* view, const std::vector<std::string>& rows, const std::vector<bool>& ticks) {
  view->Clear();
  for (const std::string& r : rows) view->Add(Q(r));
  std::vector<int16_t> selected;
  for (size_t i = 0; i < ticks.size(); ++i)
    if (ticks[i]) selected.push_back(static_cast<int16_t>(i));
  view->SetSelectedIndex(selected, static_cast<int16_t>(selected.size()));
  view->Update();
}

// Returns the ticked row numbers in the order the view gives them; nothing is sorted here. An
// empty selection gives an empty vector.
std::vector<int32_t> Ticked(FileListView* view) {
  int16_t count = 0;
  const std::vector<int16_t> rows = view->GetSelectedIndex(count);
  std::vector<int32_t> out;
  // The count and the vector length both limit the loop, so a count larger than the vector cannot
  // read past its end.
  for (int16_t i = 0; i < count && i < static_cast<int16_t>(rows.size()); ++i) out.push_back(rows[static_cast<size_t>(i)]);
  return out;
}

}  // namespace

// The handlers keep a reference to the model, which must therefore outlive the window. ShowModel
// runs last because it writes to widgets created throughout the constructor.
BokMrkSavFrm::BokMrkSavFrm(BokMrkSavModel& model, QWidget* parent)
    : SkinnedDialog(model.OkClicked, "BokMrkSavFrm", 10500, 8100, parent), model_(model) {
  HelpContextID = platform::help::kTopicBokMrkSavFrm;
  ClearsGuideLine = true;
  SetCaption(BokMrkSavModel::kCaption);
  AddLabel("If you have made many bookmarks, you can save audio content of each bookmark to different audio files in "
           "one go or save all bookmarks to one file.",
           240, 540, kHint, 8, 9900);
  const char* options[2] = {"Save each to different files", "Save all to one file"};
  for (int i = 0; i < 2; ++i) {
    optSave[static_cast<size_t>(i)] = new OptionBtn(this);
    optSave[static_cast<size_t>(i)]->setObjectName(QStringLiteral("optSave%1").arg(i));
    PlaceTwips(optSave[static_cast<size_t>(i)], 240 + i * 3600, 1020, 3300, 300);
    optSave[static_cast<size_t>(i)]->Update(options[i]);
    // i is captured by value, since the click comes long after the loop variable is gone.
    connect(optSave[static_cast<size_t>(i)], &OptionBtn::Toggled, this, [this, i] { model_.ChooseSaveOpn(i); });
  }
  // The prefix texts and the file name texts share the same two places; ShowModel shows the pair
  // that fits the save option.
  PrefixLbl[0] = AddLabel("File name prefix: (with path/folder name)", 240, 1500, kText);
  FileNmLbl[0] = AddLabel("File name:", 240, 1500, kText);
  FileNmTxt = AddValueBox(240, 1800, 8160, 315);
  FileNmTxt->setObjectName("FileNmTxt");
  // The box cannot be typed into: its text comes from the model, which Browse asks for a new one.
  FileNmTxt->setReadOnly(true);
  btnBrowse = new userButton(this);
  btnBrowse->setObjectName("btnBrowse");
  PlaceTwips(btnBrowse, 8640, 1770, 1560, 375);
  btnBrowse->Update("Browse..");
  connect(btnBrowse, &userButton::Click, this, [this] { model_.Browse(); });
  PrefixLbl[1] = AddLabel("Use the browse button to choose the folder location and set the file name prefix. [File "
                          "name prefix] + [Bookmark name] will be the target file name.",
                          240, 2220, kHint, 8, 9900);
  FileNmLbl[1] = AddLabel("Use the browse button to choose the folder location and type the file name.", 240, 2220,
                          kHint, 8, 9900);

  AddLabel("Choose Bookmarks to save:", 240, 2760, kText);
  FileListView1 = new FileListView(this);
  FileListView1->setObjectName("FileListView1");
  PlaceTwips(FileListView1, 240, 3060, 4800, 2760);
  AddLabel("Choose Regions between Bookmarks to save:", 5400, 2760, kText);
  FileListView2 = new FileListView(this);
  FileListView2->setObjectName("FileListView2");
  PlaceTwips(FileListView2, 5400, 3060, 4800, 2760);
  // Check box mode makes a click toggle its row and leave the others alone, where a plain list
  // would replace the selection.
  for (FileListView* v : {FileListView1, FileListView2}) v->IsCheckBox = true;
  // The complete set of ticked rows is sent, not just the row clicked, so the model can replace
  // its ticks outright. This relies on the view updating its selection before it reports the
  // click.
  connect(FileListView1, &FileListView::ItemMouseDown, this, [this] { model_.TickBookmarkRows(Ticked(FileListView1)); });
  connect(FileListView2, &FileListView::ItemMouseDown, this, [this] { model_.TickRegionRows(Ticked(FileListView2)); });
  const char* select[4] = {"Select all", "Clear all", "Select all", "Clear all"};
  for (int i = 0; i < 4; ++i) {
    btnSelect[static_cast<size_t>(i)] = new userButton(this);
    btnSelect[static_cast<size_t>(i)]->setObjectName(QStringLiteral("btnSelect%1").arg(i));
    // Buttons 0 and 1 stand under the bookmark list, 2 and 3 under the region list: i = 3 lands at
    // 5400 + 1440 = 6840. The captions repeat, so the index alone tells the model which list and
    // which action is meant.
    PlaceTwips(btnSelect[static_cast<size_t>(i)], (i < 2 ? 240 : 5400) + (i % 2) * 1440, 5940, 1320, 375);
    btnSelect[static_cast<size_t>(i)]->Update(select[i]);
    connect(btnSelect[static_cast<size_t>(i)], &userButton::Click, this, [this, i] { model_.SelectBtn(i); });
  }
  AddLabel("You can choose to save one or many bookmarks. Check those in this list to select.", 240, 6420, kHint, 8,
           4800);
  AddLabel("You can also choose the regions between bookmarks. Check those in this list to select.", 5400, 6420, kHint,
           8, 4800);
  AddOkButton(4800, 7440);
  AddCancelButton(6240, 7440);
  AddHelpButton(7680, 7440);
  RaiseFrame();
  model_.Changed = [this] { ShowModel(); };
  ShowModel();
}

void BokMrkSavFrm::RefreshListViews() {
  Fill(FileListView1, model_.BokMrkRows, model_.BokMrkTicks);
  Fill(FileListView2, model_.RegionRows, model_.RegionTicks);
}

void BokMrkSavFrm::ShowModel() {
  if (FileNmTxt->text() != Q(model_.FileNmTxt)) FileNmTxt->setText(Q(model_.FileNmTxt));
  // Option 0 saves each part to its own file and needs a prefix; option 1 needs a single file
  // name.
  const bool each = model_.SaveOpn == 0;
  for (int i = 0; i < 2; ++i) {
    PrefixLbl[static_cast<size_t>(i)]->setVisible(each);
    FileNmLbl[static_cast<size_t>(i)]->setVisible(!each);
    optSave[static_cast<size_t>(i)]->checked = model_.SaveOpn == i;
    // Update takes a caption, so the button is given its present one again after its checked state
    // changes.
    optSave[static_cast<size_t>(i)]->Update(optSave[static_cast<size_t>(i)]->Caption());
  }
  RefreshListViews();
}

void BokMrkSavFrm::Activate() { ShowModel(); }

namespace {
class Presenter : public platform::ui::ModalPresenter<BokMrkSavModel> {
 public:
  void Show(BokMrkSavModel& model) override {
    BokMrkSavFrm form(model);
    platform::ui::RunModal(form);
    // Cleared while the form still exists, because the callback captured its address.
    model.Changed = nullptr;
  }
};
}  // namespace

void InstallBokMrkSavDialog() {
  platform::ui::ModalPresenters<BokMrkSavModel>::Install(std::make_unique<Presenter>());
}

}  // namespace editor::bookmarks::ui
