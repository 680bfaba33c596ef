#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/service/Service.h"

namespace editor::core {

// The state and rules of the selection-confirmation dialog (SelConfFrm). One instance lives for
// the run (SelConf()), so each option group keeps its last choice. Its window binds the skinned
// option buttons to the groups directly.
class SelConfModel {
 public:
  static constexpr const char* kTitle = "Confirm Selection";
  static constexpr const char* kHint = "Choose your option and click OK, or Cancel to select again.";
  static constexpr const char* kHowToSelect = "How to select ?";
  static constexpr const char* kOptionStatus = "Choose select option";
  static constexpr const char* kLinkStatus = "Click for help about selecting methods.";

  // The five situations, named need first, then what is selected.
  enum Group { OneZeroOpn, OneTwoOpn, TwoZeroOpn, TwoOneOpn, ThreeZeroOpn, kGroupCount };

  struct OptionGroup {
    std::vector<std::string> Captions;
    std::vector<bool> Values;  // exactly one is set
    bool Visible = false;
    // The first chosen option in index order (the last one when none is set).
    int32_t Chosen() const;
  };

  SelConfModel();

  std::string Caption;          // the window's own caption
  int32_t SelectNeed = 0;       // 1 one point, 2 a range, 3 either
  int32_t SelectAvailable = 0;  // 0 nothing, 1 one point, 2 a range
  bool OkClicked = false;
  std::string NeedLbl;
  std::string AvailLbl;
  std::array<OptionGroup, kGroupCount> Groups;

  // Sets the two texts for SelectNeed and SelectAvailable and shows exactly the group of the
  // situation (none for a pair the dialog never asks about).
  void UpdateForm();
  // The visible group, or -1.
  int32_t VisibleGroup() const;
  // A click on option Index of Group: it becomes the group's one choice. (The one-option group
  // stays chosen.)
  void OptionClick(int32_t group, int32_t index);
  void OkBtnClick() { OkClicked = true; }
  void CancelBtnClick() { OkClicked = false; }
  // Help and the "How to select ?" link: the dialog's help page.
  void HelpBtnClick();
  // The status guide line over an option, over the link, and over the rest of the dialog.
  void MouseOverOption();
  void MouseOverLink();
  void MouseOverBackground();
};

// The process's dialog state, made on first use and kept for the run.
SelConfModel& SelConf();
// Forgets it (a new run; tests).
void ResetSelConf();

// Shows the dialog modally over its model; returns when it is hidden.
class SelConfPresenter {
 public:
  virtual ~SelConfPresenter() = default;
  virtual void ShowModal(SelConfModel& model) = 0;
  // Without a window: cancelled.
  static std::unique_ptr<SelConfPresenter> MakeDefault();
};
using SelConfPresenters = platform::ui::Service<SelConfPresenter>;

// The selection the current slot's command is to act on. Need: 0 whatever is selected, 1 one
// point, 2 a range, 3 either. When the selection doesn't meet the need the dialog asks how to
// complete it, and the completed selection is written back to the slot. False when there is no
// current file, it is empty, nothing is selected for need 0, or the dialog was cancelled.
// ChannelCode: 0 both channels, 1 left (always for mono), 2 right. Every call on a non-empty file
// notes SelStart, SelEnd and OperationName in the settings' Debug section.
bool ConfirmSelection(int32_t& SelStart, int32_t& SelEnd, int32_t& ChannelCode, int32_t Need,
                      const std::string& OperationName);

}  // namespace editor::core
