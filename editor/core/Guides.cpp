/*
 * Decides whether a tip is shown, runs it through the presenter and stores what the user chose.
 * ShowUserGuide fills a model, ShowModal lets the window edit it, and the ticks are read back once
 * that call returns, so a presenter must block until the tip is closed. Acknowledged keys go to
 * the user guide's own ini file, while the tips switch and window position go to the general
 * settings.
 */
#include "editor/core/Guides.h"

#include <cmath>

#include "editor/core/MainWindowState.h"
#include "editor/core/base/Numbers.h"
#include "editor/core/base/Settings.h"

namespace editor::core {

int32_t GuideAckCount = 0;

void ShowStatusGuide(const std::string& Text) {
  MainWindowState& w = MainWindow();
  // An unchanged text returns before Changed, so repeated mouse moves over a window cause no
  // repaints.
  if (w.StatusGuidsLbl == Text) return;
  w.StatusGuidsLbl = Text;
  w.Changed();
}

namespace {

constexpr size_t kKeyChars = 50;

// The first Count characters (UTF-8) of Text, or Text when it is not longer.
std::string FirstChars(const std::string& text, size_t count) {
  size_t chars = 0;
  // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut falls just
  // before a lead byte and never splits a character.
  for (size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (chars == count) return text.substr(0, i);
      ++chars;
    }
  return text;
}

// The parts of a stored position: each the number at its start, rounded; missing parts read 0.
std::pair<int32_t, int32_t> StoredPosition(const std::string& text) {
  const size_t comma = text.find(',');
  const std::string first = text.substr(0, comma);
  const std::string second = comma == std::string::npos ? "" : text.substr(comma + 1);
  const size_t third = second.find(',');
  auto value = [](const std::string& part) { return ToInt32HalfEven(LeadingNumber(part).value); };
  return {value(first), value(second.substr(0, third))};
}

int32_t Coordinate(int32_t stored, double mainInner, double mainStart, double mainSize, double screen,
                   double own) {
  // With -1 stored, an inner width of 9000 and an own width of 6375 give 2625, against the main
  // window's far edge. A stored 8000 on a 12000 wide screen exceeds 12000 - 6375 = 5625, so the
  // window is centred on the main window instead. Negative results become 0.
  double v = stored == -1 ? std::nearbyint(mainInner - own) : stored;
  if (screen - own < v) v = std::nearbyint(mainStart + mainSize / 2 - own / 2);
  return v < 0 ? 0 : static_cast<int32_t>(v);
}

class NoGuideWindows final : public UserGuidePresenter {
 public:
  // The model comes back as it was filled, so a tip not yet known counts as closed unticked.
  void ShowModal(UserGuideModel&) override {}
};

}  // namespace

std::unique_ptr<UserGuidePresenter> UserGuidePresenter::MakeDefault() {
  return std::make_unique<NoGuideWindows>();
}

UserGuideModel::Place UserGuideModel::PlaceTextWindow(const GuideGeometry& g) {
  const auto [left, top] = StoredPosition(GetIniValue("GuideWindow", "Position", "-1,-1"));
  return {Coordinate(left, g.mainInnerWidth, g.mainLeft, g.mainWidth, g.screenWidth, kTextWidth),
          Coordinate(top, g.mainInnerHeight, g.mainTop, g.mainHeight, g.screenHeight, kTextHeight)};
}

void UserGuideModel::CloseRoutine() {
  const bool wanted = !DontShowChecked;
  if (Settings().ShowNewUserGuide == wanted) return;
  Settings().ShowNewUserGuide = wanted;
  SetIniValue("General", "ShowNewUserGuide", wanted ? "1" : "0");
}

void UserGuideModel::UnloadRequest(int32_t leftTwips, int32_t topTwips) {
  SetIniValue("GuideWindow", "Position", std::to_string(leftTwips) + "," + std::to_string(topTwips));
  CloseRoutine();
}

void UserGuideModel::MouseOverTextWindow() {
  if (MainWindowReady) ShowStatusGuide(kStatusText);
}

void ShowUserGuide(const std::string& Message, std::string& ShortKey, bool Forced, bool PictureForm) {
  if (!Settings().ShowNewUserGuide) return;
  // The key must be settled before the lookup, as the same key is written when the tip is
  // acknowledged.
  if (ShortKey.empty()) ShortKey = FirstChars(Message, kKeyChars);
  const bool known = GetIniFileValue("I Know", ShortKey, "No", UserGuideIni()) == "Yes";
  if (!Forced && known) return;

  UserGuideModel model;
  model.PictureForm = PictureForm;
  if (PictureForm) {
    model.ImageTag = Message;
  } else {
    model.GuideLbl = Message;
    model.ShortText1 = ShortKey;
  }
  model.IKnowChecked = known;
  model.IKnowEnabled = !known;
  UserGuidePresenters::Get().ShowModal(model);

  if (model.IKnowChecked) {
    ++GuideAckCount;
    SetIniFileValue("I Know", ShortKey, "Yes", UserGuideIni());
  } else {
    GuideAckCount = 0;
  }
  // The nested call has its own key and may return at once if that tip is known. Ticking it raises
  // the count to 6, so this test does not fire again; closing it unticked resets the count to 0.
  if (GuideAckCount == 5) ShowUserGuide(kGuidesOffTip);
}

}  // namespace editor::core
