#include "editor/recording/ui/RecorderWindows.h"

#include <QGuiApplication>
#include <QPointer>

#include "editor/core/Recorders.h"
#include "editor/recording/ui/RecdDx9_Frm.h"
#include "editor/recording/ui/RecdOpnFrm.h"
#include "platform/ui/widgets/WidgetServices.h"

namespace editor::recording::ui {
namespace {

// The main window as the recorders leave it: shown when hidden, restored when minimised.
void ReturnMainWindow() {
  QWidget* main = platform::ui::OwnerWindow();
  if (!main) return;
  if (main->isMinimized()) main->showNormal();
  if (main->isHidden()) main->show();
}

class CurrentRecorder final : public editor::core::RecorderWindow {
 public:
  CurrentRecorder() {
    // The session ends: capture released and settings written, nothing else.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
      commit_ = QObject::connect(app, &QGuiApplication::commitDataRequest, [this] {
        if (Loaded()) frm_->Model().QueryUnload(2);
      });
  }
  ~CurrentRecorder() override {
    QObject::disconnect(commit_);
    if (frm_) delete frm_.data();
  }
  bool Visible() override { return Loaded() && frm_->isVisible(); }
  void Show() override {
    RecdDx9_Frm& f = Load();
    f.show();
    f.raise();
    f.activateWindow();
  }
  void SetFocus() override {
    if (!Loaded()) return;
    frm_->raise();
    frm_->activateWindow();
  }
  bool InitilizeForm() override { return Load().Model().InitilizeForm(); }
  bool InitilizeDriver() override { return Load().Model().InitilizeDriver(); }
  void Unload() override {
    if (Loaded()) frm_->UnloadWindow();
  }

 private:
  bool Loaded() const { return frm_ && !frm_->Model().Unloaded; }
  RecdDx9_Frm& Load() {
    if (!Loaded()) {
      frm_ = new RecdDx9_Frm;
      RecdDx9_Frm* f = frm_.data();
      f->Model().hooks.ReturnMainWindow = ReturnMainWindow;
      f->Model().hooks.ShowMoreOptions = [f](RecdOpnModel& m) { RecdOpnFrm::ShowModal(m, f); };
    }
    return *frm_;
  }
  QPointer<RecdDx9_Frm> frm_;
  QMetaObject::Connection commit_;
};

class RecorderSet final : public editor::core::RecorderWindowSet {
 public:
  editor::core::RecorderWindow& Recd_Frm() override { return standIns_->Recd_Frm(); }
  editor::core::RecorderWindow& RecdDx9_Frm() override { return current_; }
  void EnterRecordMode() override {
    if (editor::core::RecordModeLock().Enter) editor::core::RecordModeLock().Enter();
  }
  void LeaveRecordMode() override {
    if (editor::core::RecordModeLock().Leave) editor::core::RecordModeLock().Leave();
  }

 private:
  std::unique_ptr<editor::core::RecorderWindowSet> standIns_ = editor::core::RecorderWindowSet::MakeDefault();
  CurrentRecorder current_;
};

}  // namespace

void InstallRecorderWindows() { editor::core::RecorderWindows::Install(std::make_unique<RecorderSet>()); }

void ReleaseRecorderWindows() { editor::core::RecorderWindows::Install(nullptr); }

}  // namespace editor::recording::ui
