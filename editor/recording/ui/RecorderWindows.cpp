#include "editor/recording/ui/RecorderWindows.h"

#include <QGuiApplication>
#include <QPointer>

#include "editor/core/Recorders.h"
#include "editor/recording/ui/RecdDx9_Frm.h"
#include "editor/recording/ui/RecdOpnFrm.h"
#include "editor/recording/ui/Recd_Frm.h"
#include "platform/ui/widgets/WidgetServices.h"
#include "platform/ui/widgets/WindowPlace.h"

namespace editor::recording::ui {

void ReturnMainWindow() {
  QWidget* main = platform::ui::OwnerWindow();
  if (!main) return;
  if (main->isMinimized()) main->showNormal();
  if (main->isHidden()) main->show();
}

namespace {

// A recorder window loaded on demand, one at a time (Frm has Model().Unloaded and UnloadWindow);
// at the session's end it runs EndSession (capture released and settings written, nothing else).
template <class Frm>
class OnDemandRecorder : public editor::core::RecorderWindow {
 public:
  OnDemandRecorder() {
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
      commit_ = QObject::connect(app, &QGuiApplication::commitDataRequest, [this] {
        if (Loaded()) EndSession(*frm_);
      });
  }
  ~OnDemandRecorder() override {
    QObject::disconnect(commit_);
    if (frm_) delete frm_.data();
  }
  bool Visible() override { return Loaded() && frm_->isVisible(); }
  // A window that is not showing opens centred over the main window, on the screen; placed again
  // once shown, when its frame is known.
  void Show() override {
    Frm& f = Load();
    const bool opening = !f.isVisible();
    if (opening) platform::ui::CentreOver(f, platform::ui::OwnerWindow());
    f.show();
    if (opening) platform::ui::CentreOver(f, platform::ui::OwnerWindow());
    f.raise();
    f.activateWindow();
  }
  void SetFocus() override {
    if (!Loaded()) return;
    frm_->raise();
    frm_->activateWindow();
  }
  void Unload() override {
    if (Loaded()) frm_->UnloadWindow();
  }

 protected:
  virtual void Made(Frm&) {}
  virtual void EndSession(Frm& f) = 0;
  bool Loaded() const { return frm_ && !frm_->Model().Unloaded; }
  Frm& Load() {
    if (!Loaded()) {
      frm_ = new Frm;
      Made(*frm_);
    }
    return *frm_;
  }
  QPointer<Frm> frm_;

 private:
  QMetaObject::Connection commit_;
};

class CurrentRecorder final : public OnDemandRecorder<RecdDx9_Frm> {
 public:
  bool InitilizeForm() override { return Load().Model().InitilizeForm(); }
  bool InitilizeDriver() override { return Load().Model().InitilizeDriver(); }

 private:
  void Made(RecdDx9_Frm& f) override {
    f.Model().hooks.ReturnMainWindow = ReturnMainWindow;
    f.Model().hooks.ShowMoreOptions = [&f](RecdOpnModel& m) { RecdOpnFrm::ShowModal(m, &f); };
  }
  void EndSession(RecdDx9_Frm& f) override { f.Model().QueryUnload(2); }
};

// The older recorder; after a cancelled set-up it stays loaded and hidden.
class OlderRecorder final : public OnDemandRecorder<ui::Recd_Frm> {
 public:
  // The program ends with the window loaded (the main window closed without a take in it):
  // capture released and settings written.
  ~OlderRecorder() override {
    if (Loaded()) frm_->EndSession();
  }
  bool InitilizeForm() override { return Load().Model().InitilizeForm(); }
  bool InitilizeDriver() override {
    int32_t which = 0;
    Load().Engines().InitilizeDriver(which);
    return Load().Model().ActiveEngine != 0;
  }
  bool QueryUserClose() override { return !Loaded() || !frm_->Model().UserCloseRefused(); }
  void EnableRecApiTimer() {
    if (Loaded()) frm_->Engines().EnableRecApiTimer();
  }

 private:
  void EndSession(ui::Recd_Frm& f) override { f.EndSession(); }
};

class RecorderSet final : public editor::core::RecorderWindowSet {
 public:
  editor::core::RecorderWindow& Recd_Frm() override { return older_; }
  editor::core::RecorderWindow& RecdDx9_Frm() override { return current_; }
  void EnableRecApiTimer() override { older_.EnableRecApiTimer(); }
  void EnterRecordMode() override {
    if (editor::core::RecordModeLock().Enter) editor::core::RecordModeLock().Enter();
  }
  void LeaveRecordMode() override {
    if (editor::core::RecordModeLock().Leave) editor::core::RecordModeLock().Leave();
  }

 private:
  OlderRecorder older_;
  CurrentRecorder current_;
};

}  // namespace

void InstallRecorderWindows() { editor::core::RecorderWindows::Install(std::make_unique<RecorderSet>()); }

void ReleaseRecorderWindows() { editor::core::RecorderWindows::Install(nullptr); }

}  // namespace editor::recording::ui
