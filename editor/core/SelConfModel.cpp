/*
 * Matches a slot's selection against what a command needs and, where they differ, has the user
 * complete it in a modal dialog. ConfirmSelection classifies the selection, loads the question
 * into the shared SelConf() model and hands that to the presenter. The answer comes back through
 * OkClicked and the visible option group, and goes both to the slot and to the caller's variables.
 * UpdateForm must run before the dialog shows, because it picks the group that is later read.
 */
#include "editor/core/SelConfModel.h"

#include "editor/core/Guides.h"
#include "editor/core/base/Settings.h"
#include "editor/core/slots/MonkSlot.h"
#include "editor/store/document/FileMemoClass.h"
#include "editor/store/document/QvWavBoxClass.h"
#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"

namespace editor::core {
namespace {

constexpr const char* kFileStart = "Use the Start point of the File";
constexpr const char* kFileEnd = "Use the End point of the File";
constexpr const char* kSelectAll = "Use the Start and End points of the File (Select All)";

// Captions must not be empty, since the first option is preselected. The flags are sized before
// the captions are moved away.
SelConfModel::OptionGroup MakeGroup(std::vector<std::string> captions) {
  SelConfModel::OptionGroup g;
  g.Values.assign(captions.size(), false);
  g.Values[0] = true;
  g.Captions = std::move(captions);
  return g;
}

// Holds a pointer rather than the model itself so that ResetSelConf can destroy it; a reference
// taken from SelConf() earlier is invalid after that.
std::unique_ptr<SelConfModel>& Instance() {
  static std::unique_ptr<SelConfModel> model;
  return model;
}

// With this presenter a selection that already meets the need still succeeds, while one that would
// raise a question makes ConfirmSelection answer false.
class CancelledSelConf final : public SelConfPresenter {
 public:
  void ShowModal(SelConfModel& model) override { model.CancelBtnClick(); }
};

}  // namespace

int32_t SelConfModel::OptionGroup::Chosen() const {
  for (size_t i = 0; i < Values.size(); ++i)
    if (Values[i]) return static_cast<int32_t>(i);
  return static_cast<int32_t>(Values.size()) - 1;
}

SelConfModel::SelConfModel() {
  // The order of the captions matters: ConfirmSelection acts on the index of the chosen option, so
  // a reordered list needs its switch changed too.
  Groups[OneZeroOpn] = MakeGroup({kFileStart, kFileEnd});
  Groups[OneTwoOpn] = MakeGroup({"Use the Start point of the Selection", "Use the End point of the Selection"});
  Groups[TwoZeroOpn] = MakeGroup({kSelectAll});
  Groups[TwoOneOpn] = MakeGroup({"Select from this Point to the End of the File",
                                 "Select from Start of the File to this Point", kSelectAll,
                                 "Force to select just one point as Range"});
  Groups[ThreeZeroOpn] = MakeGroup({kFileStart, kFileEnd, kSelectAll});
}

void SelConfModel::UpdateForm() {
  switch (SelectNeed) {
    case 1: NeedLbl = "This needs One Point"; break;
    case 2: NeedLbl = "This needs Two Points/Range Selection"; break;
    case 3: NeedLbl = "This needs One or Two Points Selection"; break;
    default: break;
  }
  switch (SelectAvailable) {
    case 0: AvailLbl = "Currently you have not selected any Point/Range"; break;
    case 1: AvailLbl = "Currently you selected One Point"; break;
    case 2: AvailLbl = "Currently you selected Two Points/Range"; break;
    default: break;
  }
  // The model outlives each question, so the group shown last time has to be hidden first.
  // VisibleGroup relies on at most one being visible.
  for (auto& g : Groups) g.Visible = false;
  int32_t shown = -1;
  if (SelectNeed == 1 && SelectAvailable == 0) shown = OneZeroOpn;
  if (SelectNeed == 1 && SelectAvailable == 2) shown = OneTwoOpn;
  if (SelectNeed == 2 && SelectAvailable == 0) shown = TwoZeroOpn;
  if (SelectNeed == 2 && SelectAvailable == 1) shown = TwoOneOpn;
  if (SelectNeed == 3) shown = ThreeZeroOpn;
  if (shown >= 0) Groups[static_cast<size_t>(shown)].Visible = true;
}

int32_t SelConfModel::VisibleGroup() const {
  for (size_t i = 0; i < Groups.size(); ++i)
    if (Groups[i].Visible) return static_cast<int32_t>(i);
  return -1;
}

void SelConfModel::OptionClick(int32_t group, int32_t index) {
  if (group < 0 || group >= kGroupCount) return;
  OptionGroup& g = Groups[static_cast<size_t>(group)];
  if (index < 0 || index >= static_cast<int32_t>(g.Values.size())) return;
  // Rewrites the whole group, so choosing one option clears the others.
  for (size_t i = 0; i < g.Values.size(); ++i) g.Values[i] = static_cast<int32_t>(i) == index;
}

void SelConfModel::HelpBtnClick() { platform::help::ShowHelpTopic(platform::help::kTopicSelConfFrm); }
void SelConfModel::MouseOverOption() { ShowStatusGuide(kOptionStatus); }
void SelConfModel::MouseOverLink() { ShowStatusGuide(kLinkStatus); }
void SelConfModel::MouseOverBackground() { ShowStatusGuide(""); }

SelConfModel& SelConf() {
  auto& m = Instance();
  if (!m) m = std::make_unique<SelConfModel>();
  return *m;
}

void ResetSelConf() { Instance().reset(); }

std::unique_ptr<SelConfPresenter> SelConfPresenter::MakeDefault() {
  return std::make_unique<CancelledSelConf>();
}

bool ConfirmSelection(int32_t& SelStart, int32_t& SelEnd, int32_t& ChannelCode, int32_t Need,
                      const std::string& OperationName) {
  MonkSlot* slot = FindMonkSlot(CurrentMonkNo);
  // An absent or empty file zeroes all three results and returns before the Debug settings are
  // written.
  if (!slot || !slot->FileMemo || slot->FileMemo->WavWaveINos == 0) {
    SelStart = SelEnd = ChannelCode = 0;
    return false;
  }
  const int32_t monkNo = CurrentMonkNo;
  const int32_t length = slot->FileMemo->WavWaveINos;
  // A mono file ignores the slot's channel choice. In a stereo file with one channel selected,
  // anything but 2 counts as left.
  if (slot->FileMemo->WavFmtChannel == 1)
    ChannelCode = 1;
  else
    ChannelCode = slot->BothChannelsSelected ? 0 : (slot->SelectedChannel == 2 ? 2 : 1);

  // Samples count from 1, so a start of 0 means nothing is selected. Start and end both 500 give
  // state 1; 500 to 900 gives state 2.
  const int32_t state = slot->SelectionStart == 0 ? 0 : (slot->SelectionStart == slot->SelectionEnd ? 1 : 2);
  // Need 0 never asks, and need 3 asks only when nothing is selected. Need 2 with a single point
  // (state 1) asks, as does need 1 with a range (state 2).
  const bool ask = Need != 0 && state != Need && !(Need == 3 && state != 0);
  bool result = false;
  if (!ask) {
    // With need 0 and no selection, SelStart and SelEnd keep the values the caller passed in.
    if (state != 0) {
      SelStart = slot->SelectionStart;
      SelEnd = slot->SelectionEnd;
      result = true;
    }
  } else {
    SelConfModel& form = SelConf();
    form.Caption = OperationName.empty() ? " Confirm Selection" : " Confirm Selection [" + OperationName + "]";
    form.SelectNeed = Need;
    form.SelectAvailable = state;
    form.UpdateForm();
    // Cleared because the model may still hold an OK from an earlier question, which would pass
    // for an answer to this one.
    form.OkClicked = false;
    SelConfPresenters::Get().ShowModal(form);
    // Found again by number, as the slot may have gone or moved while the dialog was open.
    slot = FindMonkSlot(monkNo);
    if (form.OkClicked && slot) {
      // References into the slot: the assignments below change its selection directly.
      int32_t& s = slot->SelectionStart;
      int32_t& e = slot->SelectionEnd;
      auto chosen = [&form](SelConfModel::Group g) { return form.Groups[g].Chosen(); };
      switch (form.VisibleGroup()) {
        case SelConfModel::OneZeroOpn:
          s = e = chosen(SelConfModel::OneZeroOpn) == 0 ? 1 : length;
          break;
        case SelConfModel::OneTwoOpn:
          // Collapses the range to one end: 200 to 900 becomes 200 to 200, or 900 to 900.
          if (chosen(SelConfModel::OneTwoOpn) == 0) e = s; else s = e;
          break;
        case SelConfModel::TwoZeroOpn:
          s = 1;
          e = length;
          break;
        case SelConfModel::TwoOneOpn:
          // For point 300 in a file of 1000 samples the choices give 300 to 1000, 1 to 300, 1 to
          // 1000, and 300 to 300.
          switch (chosen(SelConfModel::TwoOneOpn)) {
            case 0: e = length; break;
            case 1: s = 1; break;
            case 2: s = 1; e = length; break;
            default: break;  // the point as a range of one sample
          }
          break;
        case SelConfModel::ThreeZeroOpn:
          switch (chosen(SelConfModel::ThreeZeroOpn)) {
            case 0: s = e = 1; break;
            case 1: s = e = length; break;
            default: s = 1; e = length; break;
          }
          break;
        default:
          break;
      }
      SelStart = s;
      SelEnd = e;
      slot->MouseSubMode = 0;
      result = true;
      if (auto box = slot->WavBox) {
        box->RefreshView();
        box->SelectPrevNoteValues();
      }
    }
  }
  // Reached after a cancel too, when the values noted are those the caller passed in.
  SetIniValue("Debug", "SelStart", std::to_string(SelStart));
  SetIniValue("Debug", "SelEnd", std::to_string(SelEnd));
  SetIniValue("Debug", "Operation", OperationName);
  return result;
}

}  // namespace editor::core
