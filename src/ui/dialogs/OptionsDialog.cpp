/*
 * Shows the game's settings on six tabs, filled from the settings store when the dialog is built
 * and written back in one batch on OK. The constructor makes the controls, connects the handlers
 * and only then fills, so a handler that runs during filling finds its controls in place. The
 * style, effects and seats handlers only adjust other controls, while the speed slider writes to
 * the store at once. deckChosen_ and deckTouched_ carry the state of the deck choice between the
 * deck list, SeatsChanged and AcceptOptions.
 */
#include "dialogs/OptionsDialog.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QStandardItemModel>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include "dialogs/DialogParts.h"
#include "model/Codes.h"
#include "model/Styles.h"
#include "session/TableSession.h"
#include "store/Settings.h"
#include "table/Words.h"

namespace tarvik::ui {

namespace {

using T = TextId;

// The first-run value of a setting: what "Reset all to defaults" shows.
int32_t Default(const char* name) {
  // A name without a setting gives 0 rather than a null access.
  const SettingInfo* info = FindSetting(name);
  return info ? info->FirstRun : 0;
}

int32_t Flag(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

}  // namespace

OptionsDialog::OptionsDialog(SettingsStore& store, int language,
                             std::function<void()> applySettings, QWidget* parent)
    : QDialog(parent),
      store_(store),
      language_(language),
      applySettings_(std::move(applySettings)) {
  // The controls are placed by hand inside 402 by 232 pixels: the tabs end at y 192, and the
  // button row runs from 201 to 201 + 23 = 224. A change of the size means moving these too.
  MakeFixedDialog(this, 402, 232);
  setWindowTitle(Text(T::Options_Title));

  Pages = new QTabWidget(this);
  Pages->setGeometry(1, 0, 401, 192);
  Pages->tabBar()->setAttribute(Qt::WA_Hover);
  // The captions go by position and the Build calls below by page constant, so the two orders must
  // agree. The tab's position is also what PropertiesPage stores; moving a tab would make a stored
  // number open another page.
  const T tabs[6] = {T::Options_GameTab,       T::Options_CardsTab,   T::Options_SoundTab,
                     T::Options_StatisticsTab, T::Options_GeneralTab, T::Options_TableTab};
  QWidget* pages[6];
  for (int i = 0; i < 6; ++i) {
    pages[i] = new QWidget;
    Pages->addTab(pages[i], Text(tabs[i]));
  }
  BuildGamePage(pages[GamePage]);
  BuildCardsPage(pages[CardsPage]);
  BuildSoundPage(pages[SoundPage]);
  BuildStatisticsPage(pages[StatisticsPage]);
  BuildCommonPage(pages[CommonPage]);
  BuildTablePage(pages[TablePage]);

  DefaultsButton = new QPushButton(Text(T::Options_Defaults), this);
  DefaultsButton->setGeometry(8, 201, 180, 23);
  OKButton = new QPushButton(Text(T::Options_OK), this);
  OKButton->setGeometry(234, 201, 75, 23);
  CancelButton = new QPushButton(Text(T::Options_Cancel), this);
  CancelButton->setGeometry(320, 201, 75, 23);
  // Enter and Esc are the dialog's own keys, whatever has the focus.
  OKButton->setAutoDefault(false);
  CancelButton->setAutoDefault(false);

  DefaultsButton->setAutoDefault(false);
  connect(DefaultsButton, &QPushButton::clicked, this, &OptionsDialog::DefaultsButtonClick);
  connect(OKButton, &QPushButton::clicked, this, &OptionsDialog::OKButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &OptionsDialog::CancelButtonClick);
  connect(StyleGameRadioGroup, &RadioGroup::Changed, this,
          &OptionsDialog::StyleGameRadioGroupClick);
  connect(EffectRadioGroup, &RadioGroup::Changed, this, &OptionsDialog::EffectRadioGroupClick);
  connect(AnimationSpeedTrackBar, &QSlider::valueChanged, this,
          &OptionsDialog::AnimationSpeedTrackBarChange);

  // Runs after the connections, so changes made while filling reach the handlers as well; filling_
  // holds back the one handler that writes.
  FillOptions();
  // The filter goes only on controls that exist at this moment, so this has to follow the building
  // of the pages.
  InstallKeyPreview(this, this);
  CancelButton->setFocus();
}

QString OptionsDialog::Text(TextId id) const { return Tr(language_, id); }

QStringList OptionsDialog::Texts(std::initializer_list<TextId> ids) const {
  QStringList out;
  for (const TextId id : ids) out << Text(id);
  return out;
}

// --- The pages. Places are in the page's own pixels.

void OptionsDialog::BuildGamePage(QWidget* page) {
  QStringList styles;
  // The items follow kStyles, and the item's index is what StyleOf receives and the StyleGame
  // setting stores. Reordering kStyles would therefore change the meaning of stored numbers.
  for (const Style& style : kStyles) styles << Text(style.option);
  StyleGameRadioGroup = new RadioGroup(Text(T::Options_Style), styles, 2, page);
  StyleGameRadioGroup->setGeometry(6, 4, 236, 100);
  LevelRadioGroup =
      new RadioGroup(Text(T::Options_Level),
                     Texts({T::Options_CheatLevel_Low, T::Options_Level_Medium, T::Options_CheatLevel_High}), 1, page);
  LevelRadioGroup->setGeometry(250, 4, 138, 84);
  CheckingSharperCheckBox =
      new QCheckBox(Text(T::Options_CheckSharper), page);
  CheckingSharperCheckBox->setGeometry(14, 112, 228, 17);
  LevelSharperRadioGroup = new RadioGroup(Text(T::Options_CheatLevel),
                                          Texts({T::Options_CheatLevel_Low, T::Options_CheatLevel_High}), 1, page);
  LevelSharperRadioGroup->setGeometry(250, 94, 138, 62);
}

void OptionsDialog::BuildCardsPage(QWidget* page) {
  TrumpLeftOrRightRadioGroup = new RadioGroup(
      Text(T::Options_Trumps),
      Texts({T::Options_Trumps_Left, T::Options_Trumps_Right}), 1, page);
  TrumpLeftOrRightRadioGroup->setGeometry(6, 4, 186, 62);
  TrumpSuitOrOldRadioGroup =
      new RadioGroup(Text(T::Options_Sort),
                     Texts({T::Options_Sort_Suit, T::Options_Sort_Rank}), 1, page);
  TrumpSuitOrOldRadioGroup->setGeometry(200, 4, 188, 62);

  AnimationGroupBox = new QGroupBox(Text(T::Options_Movement), page);
  AnimationGroupBox->setGeometry(6, 72, 382, 88);
  AnimationSpeedTrackBar = new QSlider(Qt::Horizontal, AnimationGroupBox);
  // The slider forces any value it is given into 10 to 90, so a setting outside these ends would
  // show as the nearer one.
  AnimationSpeedTrackBar->setRange(10, 90);
  AnimationSpeedTrackBar->setSingleStep(1);
  AnimationSpeedTrackBar->setPageStep(10);
  AnimationSpeedTrackBar->setTickPosition(QSlider::TicksBelow);
  AnimationSpeedTrackBar->setTickInterval(5);
  AnimationSpeedTrackBar->setGeometry(8, 16, 366, 26);
  SlowLabel = new QLabel(Text(T::Options_Slow), AnimationGroupBox);
  // Children of the group box are placed from its corner, not the page's: the slider ends at 16 +
  // 26 = 42, and both labels start just below it at 43.
  SlowLabel->setGeometry(10, 43, 120, 14);
  FastLabel = new QLabel(Text(T::Options_Fast), AnimationGroupBox);
  FastLabel->setGeometry(252, 43, 120, 14);
  FastLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  AnimationCheckBox =
      new QCheckBox(Text(T::Options_Animate), AnimationGroupBox);
  AnimationCheckBox->setGeometry(10, 63, 360, 17);
}

void OptionsDialog::BuildSoundPage(QWidget* page) {
  // The order of the items is the stored number of the Sound setting, and EffectRadioGroupClick
  // compares the index with VoiceOnly and EffectsAndVoice, so it must keep step with those
  // constants.
  EffectRadioGroup = new RadioGroup(Text(T::Options_Effects),
                                    Texts({T::Options_Effects_None, T::Options_Effects_Sounds, T::Options_Effects_Voice, T::Options_Effects_Both}),
                                    1, page);
  EffectRadioGroup->setGeometry(6, 4, 186, 152);
  VoiceOldRadioGroup = new RadioGroup(Text(T::Options_Voice),
                                      Texts({T::Options_Voice_Adult, T::Options_Voice_Child}), 1, page);
  VoiceOldRadioGroup->setGeometry(200, 4, 188, 72);
  VoiceSexRadioGroup = new RadioGroup(Text(T::Options_Gender),
                                      Texts({T::Options_Gender_Male, T::Options_Gender_Female}), 1, page);
  VoiceSexRadioGroup->setGeometry(200, 84, 188, 72);
}

void OptionsDialog::BuildStatisticsPage(QWidget* page) {
  SightGroupBox = new QGroupBox(Text(T::Options_Display), page);
  SightGroupBox->setGeometry(6, 4, 186, 62);
  StatisticaCheckBox =
      new QCheckBox(Text(T::Options_ShowStatistics), SightGroupBox);
  StatisticaCheckBox->setGeometry(8, 20, 174, 17);
  // An order for OK, not a setting: FillOptions never ticks it, and ticking it changes nothing
  // until AcceptOptions reads it.
  ClearStatCheckBox = new QCheckBox(Text(T::Options_ClearStatistics), SightGroupBox);
  ClearStatCheckBox->setGeometry(8, 40, 174, 17);
  NumberOrPercentRadioGroup =
      new RadioGroup(Text(T::Options_ShowAs),
                     Texts({T::Options_ShowAs_Numbers, T::Options_ShowAs_Percentages}), 1, page);
  NumberOrPercentRadioGroup->setGeometry(200, 4, 188, 62);
  StatisticaSeparateRadioGroup =
      new RadioGroup(Text(T::Options_Statistics),
                     Texts({T::Options_Statistics_Combined, T::Options_Statistics_Separate}),
                     1, page);
  StatisticaSeparateRadioGroup->setGeometry(6, 72, 382, 84);
}

void OptionsDialog::BuildCommonPage(QWidget* page) {
  SizeWindowGameCheckBox =
      new QCheckBox(Text(T::Options_WindowSize), page);
  SizeWindowGameCheckBox->setGeometry(16, 14, 360, 17);
  SaveGameCheckBox =
      new QCheckBox(Text(T::Options_SaveOnExit), page);
  SaveGameCheckBox->setGeometry(16, 42, 360, 17);
  StBarCheckBox = new QCheckBox(Text(T::Options_StatusBar), page);
  StBarCheckBox->setGeometry(16, 70, 360, 17);
  CallNewGameCheckBox = new QCheckBox(
      Text(T::Options_NewDeal), page);
  CallNewGameCheckBox->setGeometry(16, 98, 360, 17);
  // The second line of the box's caption sits under its text.
  const int indent =
      style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, CallNewGameCheckBox) +
      style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, CallNewGameCheckBox);
  CallNewGameLabel = new QLabel(Text(T::Options_NewDeal_Second), page);
  CallNewGameLabel->setGeometry(16 + indent, 115, 340, 15);
  // The caption's two lines are one sentence: the box is named by both.
  CallNewGameCheckBox->setAccessibleName(CallNewGameCheckBox->text() + u' ' +
                                         CallNewGameLabel->text());
  CardScaleCheckBox =
      new QCheckBox(Text(T::Options_ScaleCards), page);
  CardScaleCheckBox->setGeometry(16, 138, 360, 17);
}

// In the order of the deck list, so a list index is an index here too. SeatsChanged relies on 24
// being first when it disables item 0, and DefaultsButtonClick on 36 being at index 1.
constexpr int kDeckSizes[3] = {24, 36, 52};

void OptionsDialog::BuildTablePage(QWidget* page) {
  auto* box = new QGroupBox(Text(T::Options_LargerTable), page);
  box->setGeometry(6, 4, 382, 152);
  auto* seatsLabel = new QLabel(Text(T::Options_Seats), box);
  seatsLabel->setGeometry(10, 22, 170, 20);
  SeatsComboBox = new QComboBox(box);
  SeatsComboBox->setGeometry(184, 20, 120, 22);
  // The list starts at 2 players, so index and number differ by 2 wherever this box is read or
  // set: index 0 is 2 players, index 4 is 6.
  for (int n = 2; n <= 6; ++n)
    SeatsComboBox->addItem(QString::asprintf(PluralText(language_, T::Menu_SeatsCount, n), n));
  // The buddy ties the caption to the box, so a shortcut in the caption moves the focus there and
  // a screen reader can name the box by it.
  seatsLabel->setBuddy(SeatsComboBox);
  auto* deckLabel = new QLabel(Text(T::Options_Deck), box);
  deckLabel->setGeometry(10, 48, 170, 20);
  DeckComboBox = new QComboBox(box);
  DeckComboBox->setGeometry(184, 46, 120, 22);
  for (const int cards : kDeckSizes)
    DeckComboBox->addItem(QString::asprintf(PluralText(language_, T::Menu_DeckCards, cards), cards));
  deckLabel->setBuddy(DeckComboBox);
  ThrowersRadioGroup = new RadioGroup(
      Text(T::Options_Throwers), Texts({T::Options_ThrowersAll, T::Options_ThrowersNeighbours}), 1, box);
  ThrowersRadioGroup->setGeometry(8, 72, 366, 54);
  FirstBoutFiveCheckBox = new QCheckBox(Text(T::Options_FirstBoutFive), box);
  FirstBoutFiveCheckBox->setGeometry(10, 128, 364, 18);
  // This signal also comes when code changes the index, so filling the dialog and resetting it
  // pass through SeatsChanged. Connected after the items are added, it stays silent while the list
  // is built.
  connect(SeatsComboBox, &QComboBox::currentIndexChanged, this, [this] { SeatsChanged(); });
  // Unlike currentIndexChanged, activated comes only from the player, so a deck that SeatsChanged
  // sets by itself does not count as chosen.
  connect(DeckComboBox, &QComboBox::activated, this, [this] { deckChosen_ = deckTouched_ = true; });
}

// Brings the deck list into line with the number of players: it greys out the 24 card deck where
// that is too small, then keeps the shown deck if it was chosen and still fits, or takes the
// default for that number. A deck replaced here is not remembered, so going back to fewer players
// does not bring it back.
void OptionsDialog::SeatsChanged() {
  auto* items = qobject_cast<QStandardItemModel*>(DeckComboBox->model());
  const int seats = SeatsComboBox->currentIndex() + 2;
  const bool fits = session::DeckFits(24, seats);
  if (items && items->item(0)) items->item(0)->setEnabled(fits);
  // An empty selection has index -1; the clamp makes it 0, so the array is never read outside its
  // three entries.
  const int shown = kDeckSizes[std::clamp(DeckComboBox->currentIndex(), 0, 2)];
  const int deck = deckChosen_ && session::DeckFits(shown, seats) ? shown : session::DefaultDeck(seats);
  // A size found in the array gives its own index, 36 giving 1. One that is not there gives 3, the
  // end, and 3 % 3 = 0 selects the first entry instead of an index past the list.
  DeckComboBox->setCurrentIndex(int(std::find(std::begin(kDeckSizes), std::end(kDeckSizes), deck) -
                                    std::begin(kDeckSizes)) % 3);
}

// --- Filling and the enabling rules

void OptionsDialog::FillOptions() {
  auto shown = [this](const char* name) { return ShownSetting(store_, name); };

  EffectRadioGroup->SetItemIndex(shown("Sound"));
  VoiceOldRadioGroup->SetItemIndex(shown("VoiceOld"));
  VoiceSexRadioGroup->SetItemIndex(shown("VoiceSex"));
  // Called directly because a group emits Changed only when its selection moves: a stored 0
  // matches the item checked at building, and the voice groups would stay enabled. The style
  // handler below is called for the same reason.
  EffectRadioGroupClick();

  Pages->setCurrentIndex(shown("PropertiesPage"));

  SizeWindowGameCheckBox->setChecked(shown("SizeWindowGame") != 0);
  StBarCheckBox->setChecked(shown("StBar") != 0);
  SaveGameCheckBox->setChecked(shown("SaveGame") != 0);
  CallNewGameCheckBox->setChecked(shown("CallNewGame") != 0);
  CardScaleCheckBox->setChecked(shown("CardScale") != 0);
  StatisticaCheckBox->setChecked(shown("Statistica") != 0);
  NumberOrPercentRadioGroup->SetItemIndex(shown("NumberOrPercent"));
  StatisticaSeparateRadioGroup->SetItemIndex(shown("StatisticaSeparate"));

  StyleGameRadioGroup->SetItemIndex(shown("StyleGame"));
  LevelRadioGroup->SetItemIndex(shown("Level"));
  StyleGameRadioGroupClick();

  LevelSharperRadioGroup->SetItemIndex(shown("LevelSharper"));
  CheckingSharperCheckBox->setChecked(shown("CheckingSharper") != 0);
  TrumpLeftOrRightRadioGroup->SetItemIndex(shown("TrumpLeftOrRight"));
  TrumpSuitOrOldRadioGroup->SetItemIndex(shown("TrumpSuitOrOld"));
  AnimationCheckBox->setChecked(shown("Animation") != 0);
  // The result of FindSetting is used without a check, so this may be given only names that exist
  // as settings.
  auto table = [this](const char* name) { return ReadTableSetting(store_, *FindSetting(name)); };
  // Read as the table reads them, writing nothing: the deck it plays is the chosen one where
  // that fits the players, else theirs.
  int32_t stored = 0;
  // True only if the store holds a deck of its own. Without one SeatsChanged ignores the deck
  // shown and takes the default for the number of players.
  deckChosen_ = store_.Read("DeckCards", &stored);
  const int seats = table("Seats");
  // This may already run SeatsChanged, while the deck list still shows its first entry; the deck
  // is therefore set afterwards.
  SeatsComboBox->setCurrentIndex(seats - 2);
  DeckComboBox->setCurrentIndex(int(std::find(std::begin(kDeckSizes), std::end(kDeckSizes), table("DeckCards")) -
                                    std::begin(kDeckSizes)) % 3);
  // Needed even if the seats signal came: that was before the deck was set. With 2 players the
  // index stays 0 and no signal comes at all, so this call is what settles the 24 card entry.
  SeatsChanged();
  ThrowersRadioGroup->SetItemIndex(table("ThrowInNeighbours"));
  FirstBoutFiveCheckBox->setChecked(table("FirstBoutFive") != 0);
  // setValue emits valueChanged, and its handler writes to the store. The flag keeps merely
  // opening the dialog from writing a speed.
  filling_ = true;
  AnimationSpeedTrackBar->setValue(shown("AnimationSpeed"));
  filling_ = false;
}

// Greys out what the chosen style has no use for: the level needs more than one to choose from,
// and the two cheating controls need a style that cheats. Disabled controls keep their values, and
// OK still writes them.
void OptionsDialog::StyleGameRadioGroupClick() {
  const Style& style = StyleOf(StyleGameRadioGroup->ItemIndex());
  LevelRadioGroup->setEnabled(style.levels > 1);
  CheckingSharperCheckBox->setEnabled(style.cheats);
  LevelSharperRadioGroup->setEnabled(style.cheats);
}

// The two voice groups matter only for the choices that include a voice; with none or sounds alone
// they are disabled but keep their selection.
void OptionsDialog::EffectRadioGroupClick() {
  const int effects = EffectRadioGroup->ItemIndex();
  const bool voice = effects == VoiceOnly || effects == EffectsAndVoice;
  VoiceOldRadioGroup->setEnabled(voice);
  VoiceSexRadioGroup->setEnabled(voice);
}

// Each movement of the slider is stored here, without waiting for OK, and Cancel does not bring
// the earlier speed back.
void OptionsDialog::AnimationSpeedTrackBarChange() {
  if (filling_) return;
  StoreIfKeyExists(store_, "AnimationSpeed", AnimationSpeedTrackBar->value());
}

// The controls show the defaults; like any change, they are written by OK and
// forgotten by Cancel (the slider stores its speed at once, as always). The page
// and the clear box are no settings and stay.
void OptionsDialog::DefaultsButtonClick() {
  StyleGameRadioGroup->SetItemIndex(Default("StyleGame"));
  LevelRadioGroup->SetItemIndex(Default("Level"));
  LevelSharperRadioGroup->SetItemIndex(Default("LevelSharper"));
  CheckingSharperCheckBox->setChecked(Default("CheckingSharper") != 0);
  TrumpLeftOrRightRadioGroup->SetItemIndex(Default("TrumpLeftOrRight"));
  TrumpSuitOrOldRadioGroup->SetItemIndex(Default("TrumpSuitOrOld"));
  AnimationSpeedTrackBar->setValue(Default("AnimationSpeed"));
  AnimationCheckBox->setChecked(Default("Animation") != 0);
  StatisticaCheckBox->setChecked(Default("Statistica") != 0);
  NumberOrPercentRadioGroup->SetItemIndex(Default("NumberOrPercent"));
  StatisticaSeparateRadioGroup->SetItemIndex(Default("StatisticaSeparate"));
  SizeWindowGameCheckBox->setChecked(Default("SizeWindowGame") != 0);
  SaveGameCheckBox->setChecked(Default("SaveGame") != 0);
  StBarCheckBox->setChecked(Default("StBar") != 0);
  EffectRadioGroup->SetItemIndex(Default("Sound"));
  VoiceOldRadioGroup->SetItemIndex(Default("VoiceOld"));
  VoiceSexRadioGroup->SetItemIndex(Default("VoiceSex"));
  CallNewGameCheckBox->setChecked(Default("CallNewGame") != 0);
  CardScaleCheckBox->setChecked(Default("CardScale") != 0);
  // The list index is the number of players less 2, as in FillOptions.
  SeatsComboBox->setCurrentIndex(SettingNamed("Seats").FirstRun - 2);
  DeckComboBox->setCurrentIndex(1);
  SeatsChanged();
  ThrowersRadioGroup->SetItemIndex(SettingNamed("ThrowInNeighbours").FirstRun);
  FirstBoutFiveCheckBox->setChecked(SettingNamed("FirstBoutFive").FirstRun != 0);
  StyleGameRadioGroupClick();
  EffectRadioGroupClick();
}

// --- Closing

void OptionsDialog::AcceptOptions() {
  // One write into a key that exists; a key removed from outside gets nothing.
  if (store_.Exists()) {
    // Two lists in step: the name at a position belongs to the value at the same position, so they
    // are filled only through put. The names are bare pointers and must stay valid until
    // WriteMany; string literals do, and what CounterName returns has to as well.
    std::vector<const char*> names;
    std::vector<int32_t> values;
    auto put = [&](const char* name, int32_t value) {
      names.push_back(name);
      values.push_back(value);
    };
    // The open tab is stored here and in CancelOptions, so the dialog comes back on it after
    // either button.
    put("PropertiesPage", Pages->currentIndex());
    put("StyleGame", StyleGameRadioGroup->ItemIndex());
    put("Level", LevelRadioGroup->ItemIndex());
    put("LevelSharper", LevelSharperRadioGroup->ItemIndex());
    put("CheckingSharper", Flag(CheckingSharperCheckBox));
    put("TrumpLeftOrRight", TrumpLeftOrRightRadioGroup->ItemIndex());
    put("TrumpSuitOrOld", TrumpSuitOrOldRadioGroup->ItemIndex());
    put("Animation", Flag(AnimationCheckBox));
    put("Statistica", Flag(StatisticaCheckBox));
    // Sets three counters for each kind to 0 in the same batch as the settings. Without the tick
    // the counters are not part of the write at all.
    if (ClearStatCheckBox->isChecked())
      for (int kind = 0; kind < kKindCount; ++kind)
        for (int column = 0; column < 3; ++column) put(CounterName(kind, column), 0);
    put("NumberOrPercent", NumberOrPercentRadioGroup->ItemIndex());
    put("StatisticaSeparate", StatisticaSeparateRadioGroup->ItemIndex());
    put("SizeWindowGame", Flag(SizeWindowGameCheckBox));
    put("SaveGame", Flag(SaveGameCheckBox));
    put("StBar", Flag(StBarCheckBox));
    put("Sound", EffectRadioGroup->ItemIndex());
    put("VoiceOld", VoiceOldRadioGroup->ItemIndex());
    put("VoiceSex", VoiceSexRadioGroup->ItemIndex());
    put("CallNewGame", Flag(CallNewGameCheckBox));
    put("CardScale", Flag(CardScaleCheckBox));
    // The table's settings only once they differ from what they read as: a store that never
    // saw a larger table stays without them.
    auto table = [&](const char* name, int32_t value) {
      // The comparison is with the store as it stands before this batch. If Seats reads as 4 and
      // the list is at index 2, then 2 + 2 = 4 and nothing is added; index 3 adds a 5.
      if (value != ReadTableSetting(store_, *FindSetting(name))) put(name, value);
    };
    table("Seats", SeatsComboBox->currentIndex() + 2);
    const int32_t deck = kDeckSizes[std::clamp(DeckComboBox->currentIndex(), 0, 2)];
    // deckTouched_ is set when the player picks from the deck list, so a deck that merely followed
    // the number of players is not written.
    if (deckTouched_) put("DeckCards", deck);
    table("ThrowInNeighbours", ThrowersRadioGroup->ItemIndex());
    table("FirstBoutFive", Flag(FirstBoutFiveCheckBox));
    store_.WriteMany(names.data(), values.data(), static_cast<int>(names.size()));
  }
  // The order matters: the batch has been written and the dialog hidden before the callback runs,
  // so it can read the new values. It is called even when the key was gone and nothing was
  // written, and may be empty.
  accept();
  if (applySettings_) applySettings_();
}

// Only the open tab is stored; every other control is simply dropped with the dialog.
// StoreIfKeyExists keeps this from creating a key that was removed.
void OptionsDialog::CancelOptions() {
  StoreIfKeyExists(store_, "PropertiesPage", Pages->currentIndex());
  reject();
}

void OptionsDialog::OKButtonClick() { AcceptOptions(); }
void OptionsDialog::CancelButtonClick() { CancelOptions(); }

// Returns true for a key it has used up, so that eventFilter can stop it. Qt reports the main
// Enter key and the one on the number pad as different codes, hence the two cases.
bool OptionsDialog::FormKeyDown(QKeyEvent* key) {
  switch (key->key()) {
    case Qt::Key_Escape:
      CancelOptions();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      AcceptOptions();
      return true;
    default:
      return false;
  }
}

// The dialog filters its own events and its controls', so Enter on a focused button or list
// accepts the dialog before the control sees the key. The visibility test keeps a key that arrives
// after closing from accepting or cancelling a second time.
bool OptionsDialog::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::KeyPress && isVisible() && FormKeyDown(static_cast<QKeyEvent*>(e)))
    return true;
  return QDialog::eventFilter(watched, e);
}

}  // namespace tarvik::ui
