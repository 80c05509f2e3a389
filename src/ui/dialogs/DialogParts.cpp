/*
 * Sets up the frame, key filter, settings access and radio groups that dialogs are built from.
 * Readings are checked against the setting's range and writes need an existing key. A RadioGroup
 * gives each button its item index as id, so the checked id is the selected index.
 */
#include "dialogs/DialogParts.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGridLayout>
#include <QRadioButton>

#include "store/Settings.h"

namespace tarvik::ui {

void MakeFixedDialog(QDialog* dialog, int clientWidth, int clientHeight) {
  // With CustomizeWindowHint the title bar gets only the parts named here, so no minimise or
  // maximise button.
  dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint);
  QFont font = dialog->font();
  font.setPixelSize(11);
  dialog->setFont(font);
  dialog->setFixedSize(clientWidth, clientHeight);
}

void InstallKeyPreview(QDialog* dialog, QObject* filter) {
  dialog->installEventFilter(filter);
  for (QWidget* w : dialog->findChildren<QWidget*>()) w->installEventFilter(filter);
}

int32_t ShownSetting(SettingsStore& store, const char* name) {
  const SettingInfo* info = FindSetting(name);
  if (!info) return 0;
  int32_t value = 0;
  if (store.Read(name, &value) && value >= info->Min && value <= info->Max) return value;
  return info->FirstRun;
}

bool StoreIfKeyExists(SettingsStore& store, const char* name, int32_t value) {
  return store.Exists() && store.Write(name, value);
}

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(8, 2, 4, 2);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(0);
  // Rounded up, so the last column may be shorter: 7 items in 2 columns give 4 per column, and
  // item 5 lands in row 1 of column 1.
  const int perColumn = (static_cast<int>(items.size()) + columns - 1) / columns;
  for (int i = 0; i < items.size(); ++i) {
    auto* item = new QRadioButton(items[i], this);
    group_->addButton(item, i);
    items_.push_back(item);
    grid->addWidget(item, i % perColumn, i / perColumn);
  }
  for (int c = 0; c < columns; ++c) grid->setColumnStretch(c, 1);
  // Checked before the connection below, so building the group emits no Changed.
  if (!items_.isEmpty()) items_[0]->setChecked(true);
  KeepTabOnChecked();
  connect(group_, &QButtonGroup::idToggled, this, [this](int, bool on) {
    // One change toggles two items, the old one off and the new one on; only the second counts.
    if (!on) return;
    KeepTabOnChecked();
    emit Changed();
  });
}

// Tab enters the group on its selected item, so a screen reader says the value first; the
// arrows go on choosing among all of them.
void RadioGroup::KeepTabOnChecked() {
  for (QRadioButton* item : items_)
    item->setFocusPolicy(item->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

int RadioGroup::ItemIndex() const { return group_->checkedId(); }

void RadioGroup::SetItemIndex(int index) {
  // An index outside the items gives null and leaves the selection alone; the current index emits
  // nothing.
  if (QRadioButton* item = Item(index)) item->setChecked(true);
}

}  // namespace tarvik::ui
