#include "editor/editwindow/ui/ChosFldrFrm.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <memory>

#include "platform/ui/ModalPresenter.h"
#include "platform/ui/widgets/ModalDialog.h"
#include "platform/ui/widgets/WidgetServices.h"
#include "platform/ui/widgets/StandInForms.h"

namespace editor::editwindow::ui {

namespace {

class ChosFldrPresenter final : public platform::ui::ModalPresenter<ChosFldrModel> {
 public:
  void Show(ChosFldrModel& model) override {
    ChosFldrFrm form(model, platform::ui::OwnerWindow());
    platform::ui::RunModal(form);
  }
};

}  // namespace

ChosFldrFrm::ChosFldrFrm(ChosFldrModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName("ChosFldrFrm");
  setWindowTitle(QString::fromStdString(model_.Caption));
  resize(640, 400);
  auto* layout = new QVBoxLayout(this);
  auto* lists = new QHBoxLayout;
  folders_ = new QFileSystemModel(this);
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  folders_->setRootPath(QString::fromStdString(model_.Drive));
  FolderLst = new QTreeView(this);
  FolderLst->setObjectName("FolderLst");
  FolderLst->setModel(folders_);
  for (int column = 1; column < folders_->columnCount(); ++column) FolderLst->hideColumn(column);
  FolderLst->header()->hide();
  FolderLst->setRootIndex(folders_->index(QString::fromStdString(model_.Drive)));
  lists->addWidget(FolderLst, 1);
  auto* right = new QVBoxLayout;
  FolderLbl = new QLabel(this);
  FolderLbl->setObjectName("FolderLbl");
  right->addWidget(FolderLbl);
  FileLst = new QListWidget(this);
  FileLst->setObjectName("FileLst");
  FileLst->setSelectionMode(QAbstractItemView::MultiSelection);
  right->addWidget(FileLst, 1);
  lists->addLayout(right, 1);
  layout->addLayout(lists, 1);
  layout->addLayout(platform::ui::OkCancelRow(this, model_, OkBtn, CancelBtn, [] {}, QStringLiteral("OK")));

  const QModelIndex start = folders_->index(QString::fromStdString(model_.FolderLst));
  FolderLst->setCurrentIndex(start);
  FolderLst->scrollTo(start);
  ShowFiles();

  connect(FolderLst->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
    model_.SetFolder(folders_->filePath(index).toStdString());
    ShowFiles();
  });
  connect(FileLst, &QListWidget::itemSelectionChanged, this, [this] {
    for (int i = 0; i < FileLst->count() && i < static_cast<int>(model_.FileLst.size()); ++i)
      model_.FileLst[static_cast<size_t>(i)].Selected = FileLst->item(i)->isSelected();
  });
}

void ChosFldrFrm::ShowFiles() {
  const QSignalBlocker block(FileLst);
  FolderLbl->setText(QString::fromStdString(model_.FolderLst));
  FileLst->clear();
  for (const auto& row : model_.FileLst) {
    auto* item = new QListWidgetItem(QString::fromStdString(row.Name), FileLst);
    item->setSelected(row.Selected);
  }
}

void InstallChosFldrFrm() {
  platform::ui::ModalPresenters<ChosFldrModel>::Install(std::make_unique<ChosFldrPresenter>());
}

}  // namespace editor::editwindow::ui
