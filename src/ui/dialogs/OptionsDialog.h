#pragma once
#include <QDialog>
#include <functional>

#include "model/TextIds.h"
#include "ports/SettingsStore.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QSlider;
class QTabWidget;

namespace tarvik::ui {

class RadioGroup;

// The options dialog: nearly every setting on five pages. OK writes them all
// and has the game reload them; Cancel keeps only the page shown.
class OptionsDialog : public QDialog {
  Q_OBJECT

 public:
  // language: the stored number (model/Catalogue.h). applySettings is the game's reload after OK.
  OptionsDialog(SettingsStore& store, int language, std::function<void()> applySettings,
                 QWidget* parent = nullptr);

  enum Page { GamePage = 0, CardsPage, SoundPage, StatisticsPage, CommonPage, TablePage };

  QTabWidget* Pages;
  // Game
  RadioGroup* StyleGameRadioGroup;
  RadioGroup* LevelRadioGroup;
  QCheckBox* CheckingSharperCheckBox;
  RadioGroup* LevelSharperRadioGroup;
  // Cards
  RadioGroup* TrumpLeftOrRightRadioGroup;
  RadioGroup* TrumpSuitOrOldRadioGroup;
  QGroupBox* AnimationGroupBox;
  QSlider* AnimationSpeedTrackBar;
  QLabel* SlowLabel;
  QLabel* FastLabel;
  QCheckBox* AnimationCheckBox;
  // Sound
  RadioGroup* EffectRadioGroup;
  RadioGroup* VoiceOldRadioGroup;
  RadioGroup* VoiceSexRadioGroup;
  // Statistics
  QGroupBox* SightGroupBox;
  QCheckBox* StatisticaCheckBox;
  QCheckBox* ClearStatCheckBox;
  RadioGroup* NumberOrPercentRadioGroup;
  RadioGroup* StatisticaSeparateRadioGroup;
  // Common
  QCheckBox* SizeWindowGameCheckBox;
  QCheckBox* SaveGameCheckBox;
  QCheckBox* StBarCheckBox;
  QCheckBox* CallNewGameCheckBox;
  QLabel* CallNewGameLabel;
  QCheckBox* CardScaleCheckBox;
  // Table: the plain kind's table of three to six
  QComboBox* SeatsComboBox;  // 2 .. 6 players
  QComboBox* DeckComboBox;   // 24, 36, 52 cards
  RadioGroup* ThrowersRadioGroup;
  QCheckBox* FirstBoutFiveCheckBox;
  // Below the pages
  QPushButton* DefaultsButton;  // sets every control to its first-run value
  QPushButton* OKButton;
  QPushButton* CancelButton;

  // Handlers
  void DefaultsButtonClick();
  void OKButtonClick();
  void CancelButtonClick();
  bool FormKeyDown(QKeyEvent* key);
  void StyleGameRadioGroupClick();
  void EffectRadioGroupClick();
  void AnimationSpeedTrackBarChange();

  // Sets the controls from the store, as the dialog opens.
  void FillOptions();
  void AcceptOptions();
  void CancelOptions();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void BuildGamePage(QWidget* page);
  void BuildCardsPage(QWidget* page);
  void BuildSoundPage(QWidget* page);
  void BuildStatisticsPage(QWidget* page);
  void BuildCommonPage(QWidget* page);
  void BuildTablePage(QWidget* page);
  void SeatsChanged();  // 24 cards only for two or three players
  QString Text(TextId id) const;
  QStringList Texts(std::initializer_list<TextId> ids) const;

  SettingsStore& store_;
  const int language_;
  std::function<void()> applySettings_;
  bool filling_ = false;  // the slider set at opening shows the store; nothing to store
  // A deck never chosen follows the players (52 at six); one chosen here or before is kept.
  bool deckChosen_ = false;
  bool deckTouched_ = false;  // chosen in this dialog: OK stores it
};

}  // namespace tarvik::ui
