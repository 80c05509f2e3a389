#pragma once
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QAccessibleEvent;

namespace tarvik {
struct GameState;
}

namespace tarvik::ui {

// What the table surface needs from its owner: the pixels to show and where
// to send the pointer. Coordinates are the table's own (the client area below
// the menu bar), the ones every layout value is in.
class TableHost {
 public:
  virtual ~TableHost() = default;
  // A repaint the platform asked for (an expose). The host may compose the
  // table first; the widget then copies the rectangle from FrameImage().
  virtual void PaintTable() = 0;
  virtual const QImage& FrameImage() const = 0;
  virtual void TableMouseMove(int x, int y) = 0;
  virtual void TableMouseUp(int button, int x, int y) = 0;  // 1 right, 0 any other
};

// The client area: shows rectangles of the frame image and reports the mouse.
// It never draws the table itself; the frame image always holds what it shows.
class TableWidget : public QWidget {
  Q_OBJECT
 public:
  TableWidget(TableHost& host, QWidget* parent = nullptr);

  // Shows a rectangle of the frame image now (a synchronous repaint, no
  // composing). Every drawing step and animation frame goes through here.
  void Blit(const QRect& r);
  void BlitAll();
  // Shows a rectangle of another image, for an animation's picture that is
  // not in the frame image (a card stretched while it turns over).
  void BlitFrom(const QImage& image, const QRect& r);

  // The table magnified: a table pixel covers `scale` widget pixels each
  // way, and the frame image carries that much more density. 1 shows the
  // table pixel for pixel.
  void SetScale(qreal scale);
  qreal Scale() const { return scale_; }
  // The table pixel under a widget point.
  QPoint ToTable(const QPointF& widgetPoint) const;
  // The widget point in the middle of a table pixel (ToTable gives it back).
  QPoint ToWidget(const QPoint& tablePoint) const;
  // The widget pixels a table rectangle covers, partly covered ones included.
  QRect ToWidget(const QRect& tableRect) const;

  // --- What a screen reader is told (table/TableAccessible.cpp)
  // The game the accessible tree reads; unset, the table tells nothing but its name.
  void SetGameState(const GameState* state) { state_ = state; }
  const GameState* State() const { return state_; }
  // The language of the table's name while no game is read (the larger table speaks for itself).
  void SetNameLanguage(int language) { nameLanguage_ = language; }
  int NameLanguage() const;
  // The prompt line as a live status.
  void SetStatusText(const QString& text);
  const QString& StatusText() const { return status_; }
  // A sentence for the screen reader (a move of either side, a hint): remembered as the last
  // announcement and spoken.
  void Announce(const QString& text);
  const QString& LastAnnouncement() const { return announcement_; }
  // Spoken only (the prompt after the moves that led to it); the same text twice running is
  // spoken once.
  void Say(const QString& text);
  // The position in sentences for the ear: the trump, both hands, the table, the stock.
  QStringList PositionSummary() const;
  // What the player asks to hear: his hand by suit (trumps last), the table's cards (each
  // attack card with its cover; the Czech pile's top), or the state (trump, counts, whose move,
  // the prompt).
  enum class SummaryOf { Hand, Table, State };
  QStringList Summary(SummaryOf what) const;
  // The table's card that holds the accessible focus after Tab (an index of its list), or -1.
  int TableFocus() const;
  // After a change of the cards or the selection: the accessible focus follows the keyboard's
  // card and the lists are told they changed.
  void SyncAccessible();
  // The rectangle of a card of the player's hand, in the widget's pixels.
  QRect HandCardRect(int slot) const;
  // Sees every accessibility event the table raises, when set (tests: Qt drops events
  // before any handler while no screen reader is active, as on the offscreen platform).
  static std::function<void(QAccessibleEvent* event)> AccessibleEventHook;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  bool focusNextPrevChild(bool next) override;
  void focusInEvent(QFocusEvent* e) override;

 private:
  TableHost& host_;
  bool blitting_ = false;
  const QImage* source_ = nullptr;
  qreal scale_ = 1.0;
  void RepaintNow(const QRect& widgetRect);
  void TellListLength(int part, int& seen, int now);
  int TableStops() const;
  void FocusTableCard(int stop);
  const GameState* state_ = nullptr;
  int nameLanguage_ = 0;
  QString status_, announcement_, lastSaid_;
  int focusedCard_ = -1;
  int tableFocus_ = -1;  // the Tab stop among the table's cards, -1 none
  unsigned cardsSeen_ = 0;
  int handSeen_ = 0, tableSeen_ = 0;  // the lists' lengths the reader was last told
};

}  // namespace tarvik::ui
