#pragma once
// Pieces the game's dialogs share: the fixed frame, reading and writing the
// settings store, and a titled group of radio items.
#include <QGroupBox>
#include <QStringList>
#include <QVector>
#include <cstdint>

#include "ports/SettingsStore.h"

class QButtonGroup;
class QDialog;
class QRadioButton;

namespace tarvik::ui {

// A dialog of a fixed client size with a close box only, in the dialogs' font.
void MakeFixedDialog(QDialog* dialog, int clientWidth, int clientHeight);

// Lets `filter` see the keys of the dialog and of every control in it before
// the control does. Call after the controls are made.
void InstallKeyPreview(QDialog* dialog, QObject* filter);

// A value as a dialog shows it: missing or out of its range (a store damaged
// from outside) it reads as its first-run value. Nothing is written, so a
// dialog closed without a choice leaves the store as it found it.
int32_t ShownSetting(SettingsStore& store, const char* name);

// Writes one value into the key only when the key exists: a key removed while
// the game runs is never recreated half full.
bool StoreIfKeyExists(SettingsStore& store, const char* name, int32_t value);

// A group box of radio items filled down the columns, one always selected.
// Changed() follows every change of the selection, by the player or by code.
class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent);

  int ItemIndex() const;
  void SetItemIndex(int index);
  int Count() const { return static_cast<int>(items_.size()); }
  QRadioButton* Item(int index) const { return items_.value(index); }

 signals:
  void Changed();

 private:
  void KeepTabOnChecked();

  QButtonGroup* group_;
  QVector<QRadioButton*> items_;
};

}  // namespace tarvik::ui
